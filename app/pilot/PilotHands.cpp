/*
 * Turns a PilotAction into engine input: axes and buttons are rewritten on each apply, while a
 * weapon swipe outlives the action that asked for it and advances one touch per call. Its line is
 * worked out once, from the visible part of the swipe zone, and kept in swipe_ until the finger
 * lifts. So apply must go on being called, or release must end the gesture; otherwise the finger
 * stays down.
 */
#include "app/pilot/PilotHands.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/combat/GunSwipeTouchScript.h"
#include "game/combat/WeaponSwipeZone.h"

namespace app::pilot {
// The halves are whole pixels: a screen 1365 wide gives a zone 682 wide.
SwipeArea rightHandedSwipeArea(glm::vec2 screen) {
  return {{weapon_swipe_zone::kCornerX, weapon_swipe_zone::kCornerY},
          {static_cast<float>(static_cast<int>(screen.x) / 2),
           static_cast<float>(static_cast<int>(screen.y) / 2)}};
}

// On a 1920 by 1080 screen with the right-handed zone, the visible part runs from (1300, 810) to
// (1919, 1079), 619 by 269. The length is max(40, 154.75), y is 810 + 67.25 and the inset is 60,
// so a right swipe goes from x 1360 to 1514.75 at y 877.25. At 1280 by 720 the visible width comes
// out at -21 and there is no line.
std::optional<SwipeLine> swipeLine(glm::vec2 screen, const SwipeArea& zone, Swipe direction) {
  if (direction == Swipe::None) return std::nullopt;
  const float left = std::max(zone.min.x, 0.0f);
  const float bottom = std::max(zone.min.y, 0.0f);
  const float right = std::min(zone.min.x + zone.size.x, screen.x - 1);
  const float top = std::min(zone.min.y + zone.size.y, screen.y - 1);
  const float visibleWidth = right - left;
  const float visibleHeight = top - bottom;
  // A swipe shorter than a hundredth of the screen's height is a tap.
  const float tapLimit = static_cast<float>(static_cast<int>(screen.y) / 100);
  const float length = std::max(tapLimit * 4, visibleWidth * 0.25f);
  // The 4 spare pixels keep the inset at 2 or more, so both ends stay inside the visible part.
  if (visibleHeight < 2 || visibleWidth < length + 4) return std::nullopt;
  // Low in the zone, clear of the buttons along the screen's top edge, and near the zone's
  // inner side: its left in the right-handed layout, its right where the zone runs off the
  // screen's left edge (the mirrored layout), so that the line mirrors too.
  const float y = bottom + std::min(70.0f, visibleHeight * 0.25f);
  const float inset = std::min(60.0f, (visibleWidth - length) / 2);
  const bool offLeftEdge = zone.min.x < 0;
  const float x0 = offLeftEdge ? right - inset - length : left + inset;
  SwipeLine line{{x0, y}, {x0 + length, y}};
  if (direction == Swipe::Left) std::swap(line.from, line.to);
  return line;
}

std::optional<SwipeLine> swipeLine(glm::vec2 screen, Swipe direction) {
  return swipeLine(screen, rightHandedSwipeArea(screen), direction);
}

SwipeArea PilotHands::swipeArea(const engine::World& world) {
  const auto* control = world.findObjectOfType<GunSwipeTouchScript>();
  if (!control || !control->isActiveAndEnabled()) return rightHandedSwipeArea(world.screenSize());
  const SwipeZone zone = control->zone();
  return {{zone.x, zone.y}, {zone.width, zone.height}};
}

bool PilotHands::apply(const PilotAction& action, engine::World& world) {
  engine::Input& input = world.input();
  input.setAxis(ControlNames::kMoveX, action.moveX);
  input.setAxis(ControlNames::kMoveY, action.moveY);
  input.setAxis(ControlNames::kLookX, action.lookX);
  input.setAxis(ControlNames::kLookY, action.lookY);
  input.setButton(ControlNames::kFire, action.fire);
  input.setButton(ControlNames::kGrenade, action.grenade);
  holding_ = true;

  bool done = true;
  if (swipe_) {
    // A swipe asked for while one is under way is ignored, and done stays true.
    stepSwipe(input);
  } else if (action.swipe != Swipe::None) {
    if (const std::optional<SwipeLine> line =
            swipeLine(world.screenSize(), swipeArea(world), action.swipe)) {
      swipe_ = Gesture{*line, 0};
      input.queueTouch(kSwipeFinger, engine::TouchPhase::Began, line->from);
    } else {
      done = tapWeaponButton(world, action.swipe);
    }
  }
  return done;
}

void PilotHands::stepSwipe(engine::Input& input) {
  Gesture& g = *swipe_;
  ++g.step;
  if (g.step == 1) {
    input.queueTouch(kSwipeFinger, engine::TouchPhase::Moved, (g.line.from + g.line.to) * 0.5f);
  } else {
    input.queueTouch(kSwipeFinger, engine::TouchPhase::Ended, g.line.to);
    swipe_.reset();
  }
}

bool PilotHands::tapWeaponButton(engine::World& world, Swipe direction) {
  const std::string operation = direction == Swipe::Left ? "LeftWeaponChange" : "RightWeaponChange";
  // The first button bound to the operation settles it: its click result is returned and the
  // search ends.
  for (engine::SceneObject* g : world.objectsInOrder(false))
    if (auto* button = g->getComponent<engine::ui::Button>())
      for (const engine::ui::Binding& b : button->onClick)
        if (b.operation == operation) return button->click();
  return false;
}

void PilotHands::release(engine::Input& input) {
  if (swipe_) {
    input.queueTouch(kSwipeFinger, engine::TouchPhase::Ended, swipe_->line.to);
    swipe_.reset();
  }
  // After the first release, further calls, one a frame while the controls are not live, leave the
  // axes and buttons alone.
  if (!holding_) return;
  holding_ = false;
  for (const char* axis :
       {ControlNames::kMoveX, ControlNames::kMoveY, ControlNames::kLookX, ControlNames::kLookY})
    input.setAxis(axis, 0);
  input.setButton(ControlNames::kFire, false);
  input.setButton(ControlNames::kGrenade, false);
}

}  // namespace app::pilot
