/*
 * Gathers window events between frames and turns them into touches, axes, buttons and keys once
 * per frame. The event methods only change stored state: held keys, new presses, pending touches,
 * look motion and the latest pad. apply then reads that state, compares it with the previous
 * frame's pad and button names to find what changed, and writes the result to the world's input.
 * Touches it cannot deliver yet stay queued for the next call. The window size must be set before
 * finger events and apply, as both convert positions with it.
 */
#include "engine/platform/DesktopControls.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/ButtonFocus.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiRect.h"

namespace engine::platform {
namespace {

// The mouse is finger 0 and screen fingers count up from 1, so key taps start far above both.
constexpr int kKeyTapFinger = 90;  // fingers of taps made for keys

// These names stay down as long as a key is held; two keys may share one, as g and 3 do.
const std::map<std::string, std::string>& keyButtons() {
  static const std::map<std::string, std::string> m = {
      {"space", "Assault Crouch"}, {"c", "Interact"},       {"r", "ReloadSniper"},
      {"f", "ShootSniper"},        {"g", "GButtonHandler"}, {"3", "GButtonHandler"},
      {"z", "SniperZoom"}};
  return m;
}

// These act once per press, on the first name in the list that is shown.
const std::map<std::string, std::vector<std::string>>& keyTaps() {
  static const std::map<std::string, std::vector<std::string>> m = {
      {"1", {"WeaponLeft"}},
      {"2", {"WeaponRight"}},
      {"escape", {"ResumeButton", "BackButton", "Back", "PauseButton"}}};
  return m;
}

// The middle of the shown object of that name, in UI pixels.
bool shownCentre(World& world, const std::string& name, glm::vec2& centre) {
  // Objects that share the name but are inactive or have no rectangle are passed over. When none
  // fits, centre is left untouched.
  for (SceneObject* g : world.objectsInOrder(false))
    if (g->name == name && g->activeInHierarchy())
      if (const auto* rect = g->getComponent<ui::UiRect>()) {
        const ui::UiRect::Rect r = rect->screenRect();
        centre = r.min + r.size * 0.5f;
        return true;
      }
  return false;
}

}  // namespace

void DesktopControls::keyDown(const std::string& key) {
  // Key repeat sends further downs for a held key; the set lets only the first count as a press.
  if (held_.insert(key).second) pressed_.push_back(key);
}

void DesktopControls::keyUp(const std::string& key) {
  held_.erase(key);
}

void DesktopControls::mouseButton(int button, bool down, glm::vec2 windowPixel) {
  if (button == 3) rightDown_ = down;
  // A repeated state is dropped, so Began and Ended alternate for finger 0.
  if (button != 1 || down == leftDown_) return;
  leftDown_ = down;
  touches_.push_back({0, down ? TouchPhase::Began : TouchPhase::Ended, windowPixel});
}

void DesktopControls::mouseMotion(glm::vec2 windowPixel, glm::vec2 windowDelta) {
  // Window y grows downward and look y upward, hence the sign: a motion of (10, 5) adds (1.2,
  // -0.6).
  if (rightDown_) look_ += windowDelta * glm::vec2{1, -1} * kMouseLook;
  if (leftDown_) touches_.push_back({0, TouchPhase::Moved, windowPixel});
}

void DesktopControls::finger(long long id, TouchPhase phase, glm::vec2 normalised) {
  int finger = 0;
  if (auto it = fingers_.find(id); it != fingers_.end()) {
    finger = it->second;
  } else {
    // A finger that was let go by releaseAll may still send moves; without a new Began they are
    // ignored.
    if (phase != TouchPhase::Began) return;
    finger = 1;
    // Finds the lowest free number. Each clash calls for another scan, because a number already
    // passed may match the raised one: with 2 then 1 in use, the first scan reaches 2, the second
    // 3, and the third confirms it.
    for (bool used = true; used;) {
      used = false;
      for (const auto& [other, f] : fingers_)
        if (f == finger) {
          used = true;
          ++finger;
        }
    }
    fingers_[id] = finger;
  }
  if (phase == TouchPhase::Ended) fingers_.erase(id);
  touches_.push_back({finger, phase, normalised * window_});
}

void DesktopControls::releaseAll() {
  held_.clear();
  pad_ = {};
  rightDown_ = false;
  // Goes through mouseButton so that the game gets the matching Ended. Held button names are
  // released by the next apply, which finds them gone.
  if (leftDown_) mouseButton(1, false, {0, 0});
  for (const auto& [id, finger] : fingers_) touches_.push_back({finger, TouchPhase::Ended, {0, 0}});
  fingers_.clear();
}

// The window's pixels that show the game (all of them, or a letterboxed band).
namespace {
struct Area {
  glm::vec2 origin, size;
};
Area viewOf(glm::vec2 window) {
  const render::ViewArea view = render::letterboxFor(glm::ivec2(glm::round(window)));
  // At least one pixel each way, because toScreen divides by this size.
  return {glm::vec2(view.origin), glm::max(glm::vec2(view.size), glm::vec2{1, 1})};
}
}  // namespace

glm::vec2 DesktopControls::toScreen(World& world, glm::vec2 windowPixel) const {
  const glm::vec2 screen = world.screenSize();
  const Area view = viewOf(window_);
  // Positions are taken relative to the shown area and y is flipped. With an area at (0,50) of
  // size 800 by 500 and a 400 by 250 screen, pixel (400,50) gives p = (0.5, 0) and lands on
  // (200,250).
  const glm::vec2 p = (windowPixel - view.origin) / view.size;
  return {p.x * screen.x, (1 - p.y) * screen.y};
}

glm::vec2 DesktopControls::fromScreen(World& world, glm::vec2 screenPixel) const {
  const glm::vec2 screen = glm::max(world.screenSize(), glm::vec2{1, 1});
  const Area view = viewOf(window_);
  return view.origin +
         glm::vec2{screenPixel.x / screen.x, 1 - screenPixel.y / screen.y} * view.size;
}

void DesktopControls::apply(World& world) {
  Input& input = world.input();
  // The input keeps one touch per finger and frame: a finger's further changes (a click
  // that came down and went up between two frames) wait for the next frame, while moves in
  // a row collapse into the last one.
  std::map<int, std::size_t> queued;  // finger -> index in `now`
  std::vector<PendingTouch> now, later;
  for (const PendingTouch& t : touches_) {
    auto it = queued.find(t.finger);
    // Once one change of a finger waits, its later ones must wait too, or they would overtake it.
    // Down, move and up within one frame are thus delivered over three frames.
    const bool blocked = std::any_of(later.begin(), later.end(),
                                     [&](const PendingTouch& l) { return l.finger == t.finger; });
    if (blocked) {
      later.push_back(t);
    } else if (it == queued.end()) {
      queued[t.finger] = now.size();
      now.push_back(t);
    } else if (t.phase == TouchPhase::Moved && now[it->second].phase == TouchPhase::Moved) {
      now[it->second] = t;
    } else {
      later.push_back(t);
    }
  }
  for (const PendingTouch& t : now)
    input.queueTouch(t.finger, t.phase, toScreen(world, t.windowPixel));
  touches_ = std::move(later);

  auto axis = [&](const char* minus, const char* plus) {
    // Opposite keys held together cancel to 0.
    return float(held_.count(plus)) - float(held_.count(minus));
  };
  // A pad that is gone reads as all released, so whatever it held is let go below.
  const GamepadState pad = pad_.connected ? pad_ : GamepadState{};
  auto stick = [](float v) { return std::fabs(v) < kStickDeadZone ? 0.0f : v; };
  auto clampAxis = [](float v) { return std::clamp(v, -1.0f, 1.0f); };
  input.setAxis("JoystickHorizontal", clampAxis(axis("a", "d") + stick(pad.leftStick.x)));
  input.setAxis("JoystickVertical", clampAxis(axis("s", "w") + stick(pad.leftStick.y)));
  input.setAxis("HorizontalTouch", look_.x + stick(pad.rightStick.x) * kPadLook);
  input.setAxis("VerticalTouch", look_.y + stick(pad.rightStick.y) * kPadLook);
  // Mouse motion counts for one frame; left in place it would keep turning the view.
  look_ = {0, 0};

  // The d-pad moves the menu focus; A clicks the focused button, on the frame it goes down.
  if (stick(pad.leftStick.x) != 0 || stick(pad.leftStick.y) != 0)
    world.system<ui::PointerInput>().setFocus(nullptr);
  const std::pair<bool GamepadState::*, glm::vec2> dpad[] = {{&GamepadState::up, {0, 1}},
                                                             {&GamepadState::down, {0, -1}},
                                                             {&GamepadState::left, {-1, 0}},
                                                             {&GamepadState::right, {1, 0}}};
  // Comparing with the previous pad moves the focus once per press, however long it is held.
  for (const auto& [member, dir] : dpad)
    if (pad.*member && !(lastPad_.*member)) ui::moveFocus(world, dir);
  bool aClicked = false;
  if (pad.a && !lastPad_.a) aClicked = ui::clickFocus(world);
  // A held after clicking a button is no jump until it is let go.
  aClicksHeld_ = pad.a && (aClicked || aClicksHeld_);

  std::set<std::string> buttons;
  for (const auto& [key, name] : keyButtons())
    if (held_.count(key)) buttons.insert(name);
  if (pad.rightTrigger > kTriggerDown) buttons.insert("ShootSniper");
  if (pad.leftTrigger > kTriggerDown) buttons.insert("SniperZoom");
  if (pad.a && !aClicksHeld_) buttons.insert("Assault Crouch");
  if (pad.b) buttons.insert("Interact");
  if (pad.x) buttons.insert("ReloadSniper");
  if (pad.rightShoulder) buttons.insert("GButtonHandler");
  // Pad buttons that tap as keys do, on the frame they go down.
  if (pad.y && !lastPad_.y) pressed_.push_back("2");
  if (pad.leftShoulder && !lastPad_.leftShoulder) pressed_.push_back("1");
  if (pad.start && !lastPad_.start) pressed_.push_back("escape");
  // Must follow every comparison with the previous pad above, or no press would be noticed.
  lastPad_ = pad;
  // Names are merged across keys and pad first, so letting go of one source does not release a
  // button another still holds.
  for (const std::string& name : lastButtons_)
    if (!buttons.count(name)) input.setButton(name, false);
  for (const std::string& name : buttons) input.setButton(name, true);
  lastButtons_ = buttons;

  // Each tap of this frame takes the next number, so that two keys pressed together do not share a
  // finger.
  int tapFinger = kKeyTapFinger;
  for (const std::string& key : pressed_) {
    input.queueKey(key);
    if (auto it = keyTaps().find(key); it != keyTaps().end())
      for (const std::string& name : it->second) {
        glm::vec2 centre;
        if (!shownCentre(world, name, centre)) continue;
        // A tap lifts in the next frame, as a finger would.
        input.queueTouch(tapFinger, TouchPhase::Began, centre);
        // Added after the queue was rebuilt above, so it goes out with the next apply. That call
        // converts from window pixels, hence the way back through fromScreen.
        touches_.push_back({tapFinger, TouchPhase::Ended, fromScreen(world, centre)});
        ++tapFinger;
        break;
      }
  }
  pressed_.clear();
}

}  // namespace engine::platform
