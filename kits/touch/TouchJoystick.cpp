/*
 * Turns a finger's offset from a centre into two axis values. For a floating stick, a touch that
 * begins sets that centre, and moveTo carries the rectangle there after keeping its resting
 * position. update and disabled both undo the move through backToRest.
 */
#include "kits/touch/TouchJoystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace kits::touch {

void TouchJoystick::describe(engine::TypeInfo<TouchJoystick>& t) {
  t.base<TouchAxisPair>()
      .field("Radius", &TouchJoystick::Radius)
      .field("DeadZone", &TouchJoystick::DeadZone)
      .field("Floating", &TouchJoystick::Floating)
      .field("LandingArea", &TouchJoystick::LandingArea)
      .field("LandingOnRight", &TouchJoystick::LandingOnRight);
}

KORVANE_REGISTER(TouchJoystick)

glm::vec2 TouchJoystick::valueOf(const engine::Touch& touch, const engine::ui::UiRect::Rect* area) {
  // Without a rectangle this frame, the last one seen goes on serving for the centre and the
  // radius.
  if (area) area_ = *area;
  if (!Floating)
    centre_ = area_.min + area_.size * 0.5f;
  else if (touch.phase == engine::TouchPhase::Began) {
    centre_ = touch.position;
    moveTo(centre_);
  }
  const float radius = Radius > 0 ? Radius : 0.5f * std::min(area_.size.x, area_.size.y);
  glm::vec2 v = radius > 0 ? (touch.position - centre_) / radius : glm::vec2(0);
  const float length = glm::length(v);
  // With Radius 100, a finger 150 pixels to the right gives 1.5 and is cut to 1; one 4 pixels away
  // gives 0.04, which the default DeadZone turns into 0.
  if (length > 1) v /= length;
  if (length < DeadZone) v = {0, 0};
  return v;
}

engine::ui::UiRect::Rect TouchJoystick::touchArea(const engine::ui::UiRect::Rect& own) const {
  if (!Floating || LandingArea.x <= 0 || LandingArea.y <= 0) return own;
  const engine::Transform* parent = transform()->parent();
  const auto* parentRect =
      parent ? parent->sceneObject()->getComponent<engine::ui::UiRect>() : nullptr;
  if (!parentRect) return {{0, 0}, LandingArea};
  const engine::ui::UiRect::Rect p = parentRect->screenRect();
  const float x = LandingOnRight ? p.min.x + p.size.x - LandingArea.x : p.min.x;
  return {{x, p.min.y}, LandingArea};
}

void TouchJoystick::moveTo(glm::vec2 middle) {
  auto* rect = getComponent<engine::ui::UiRect>();
  if (!rect) return;
  // Saved for the first move only; a second touch before the return would otherwise store a thumb
  // position as the resting place.
  if (!moved_) rest_ = rect->position;
  moved_ = true;
  const engine::ui::UiRect::Rect r = rect->screenRect();
  rect->position += middle - (r.min + r.size * 0.5f);
}

void TouchJoystick::backToRest() {
  if (!moved_) return;
  moved_ = false;
  if (auto* rect = getComponent<engine::ui::UiRect>()) rect->position = rest_;
}

void TouchJoystick::update() {
  if (moved_ && !touched()) backToRest();
}

void TouchJoystick::disabled() {
  backToRest();
  TouchAxisPair::disabled();
}

}  // namespace kits::touch
