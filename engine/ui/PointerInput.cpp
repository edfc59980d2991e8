/*
 * Turns touches into widget actions and keeps the clock of the press animation. A touch that
 * begins ties its finger to the widget widgetAt finds; later phases use that entry in held_, not
 * whatever lies under the finger, so a slider follows a finger that has strayed off it, while
 * buttons and toggles act on lifting. After the touches, fixedStep compares the held button with
 * sunk_ and stamps the two times from which pressDepth works out the depth.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {
namespace {

template <class W>
bool usable(const W& w) {
  return w.isActiveAndEnabled() && w.interactable;
}

bool inside(const Component& widget, glm::vec2 p) {
  const auto* rect = widget.sceneObject()->getComponent<UiRect>();
  return rect && rect->screenRect().contains(p);
}

void slide(Slider& slider, glm::vec2 p) {
  const auto* rect = slider.sceneObject()->getComponent<UiRect>();
  const UiRect::Rect r = rect->screenRect();
  // A slider 200 wide starting at x = 100 and touched at 150 gives t = 0.25, so a range of 0 to 10
  // is set to 2.5 before any rounding. Zero width gives the minimum.
  const float t = r.size.x > 0 ? std::clamp((p.x - r.min.x) / r.size.x, 0.0f, 1.0f) : 0;
  slider.setValue(slider.minValue + t * (slider.maxValue - slider.minValue));
}

}  // namespace

Component* widgetAt(World& world, glm::vec2 p) {
  Component* found = nullptr;
  for (SceneObject* g : world.objectsInOrder(false)) {
    if (!g->activeInHierarchy()) continue;
    // Drops what was found on earlier objects; widgets on the panel's own object and later ones
    // can still be found.
    if (isModal(*g)) found = nullptr;
    // If one object carries several widgets under the point, the later line wins: slider over
    // toggle over button.
    if (auto* b = g->getComponent<Button>(); b && usable(*b) && inside(*b, p)) found = b;
    if (auto* t = g->getComponent<Toggle>(); t && usable(*t) && inside(*t, p)) found = t;
    if (auto* s = g->getComponent<Slider>(); s && usable(*s) && inside(*s, p)) found = s;
  }
  return found;
}

void PointerInput::fixedStep(double) {
  for (const Touch& touch : world_.input().touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        if (Component* w = widgetAt(world_, touch.position)) {
          held_[touch.fingerId] = Ref<Component>(w);
          if (auto* s = dynamic_cast<Slider*>(w)) {
            slide(*s, touch.position);
            ++actions_;
          }
        } else {
          // Clears any entry left under this finger id, so that lifting cannot act on an older
          // widget.
          held_.erase(touch.fingerId);
        }
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (auto it = held_.find(touch.fingerId); it != held_.end() && it->second)
          if (auto* s = dynamic_cast<Slider*>(it->second.get()); s && usable(*s))
            slide(*s, touch.position);
        break;
      case TouchPhase::Ended: {
        auto it = held_.find(touch.fingerId);
        if (it == held_.end()) break;
        Ref<Component> widget = it->second;
        // Removed before the tests below, so the finger lets go of its widget even when it lifts
        // outside, which cancels the press.
        held_.erase(it);
        if (!widget || !inside(*widget, touch.position)) break;
        if (auto* b = dynamic_cast<Button*>(widget.get()); b && usable(*b)) {
          b->click();
          ++actions_;
        } else if (auto* t = dynamic_cast<Toggle*>(widget.get()); t && usable(*t)) {
          t->setIsOn(!t->isOn());
          ++actions_;
        }
        break;
      }
    }
  }
  // The press animation's clock: when the held button changed.
  const double now = world_.unscaledTime();
  const Button* held = pressedButton();
  const Button* sunk = sunk_ ? dynamic_cast<const Button*>(sunk_.get()) : nullptr;
  // A press starts when another button is held, or when the same one is held again after a
  // release.
  if (held && (held != sunk || releasedAt_ >= sunkAt_)) {
    sunk_ = Ref<Component>(const_cast<Button*>(held));
    sunkAt_ = now;
    releasedAt_ = -1;
  } else if (!held && sunk && releasedAt_ < sunkAt_) {
    releasedAt_ = now;
  }
}

const Button* PointerInput::sunkButton() const {
  const Button* b = sunk_ ? dynamic_cast<const Button*>(sunk_.get()) : nullptr;
  return b && pressDepth(b) > 0 ? b : nullptr;
}

float PointerInput::pressDepth(const Button* button) const {
  if (!button || !sunk_ || sunk_.get() != button) return 0;
  const double now = world_.unscaledTime();
  const double in = std::clamp((now - sunkAt_) / kPressIn, 0.0, 1.0);
  // The floor of 0.01 keeps the depth above 0 in the very step of the press, so sunkButton reports
  // the button at once.
  if (releasedAt_ < sunkAt_) return float(std::max(in, 0.01));
  // Back out from the depth reached when released, whatever it was.
  const double reached = std::clamp((releasedAt_ - sunkAt_) / kPressIn, 0.0, 1.0);
  // Released after 0.03 s, the button had reached 0.03 / 0.06 = 0.5; 0.075 s later, half of
  // kPressOut, the depth is 0.25.
  return float(std::max(0.0, reached * (1 - (now - releasedAt_) / kPressOut)));
}

const Button* PointerInput::pressedButton() const {
  // The map runs in order of finger id, so with several buttons held the lowest id decides.
  for (const auto& [finger, widget] : held_)
    if (widget)
      if (auto* b = dynamic_cast<const Button*>(widget.get())) return b;
  return nullptr;
}

Button* PointerInput::focusedButton() const {
  return focus_ ? dynamic_cast<Button*>(focus_.get()) : nullptr;
}

void PointerInput::setFocus(Button* button) {
  focus_ = button ? Ref<Component>(button) : Ref<Component>();
}

}  // namespace engine::ui
