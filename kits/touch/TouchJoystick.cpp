#include "kits/touch/TouchJoystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/TypeInfo.h"

namespace kits::touch {

void TouchJoystick::describe(engine::TypeInfo<TouchJoystick>& t) {
  t.base<TouchAxisPair>()
      .field("Radius", &TouchJoystick::Radius)
      .field("DeadZone", &TouchJoystick::DeadZone)
      .field("Floating", &TouchJoystick::Floating);
}

KORVANE_REGISTER(TouchJoystick)

glm::vec2 TouchJoystick::valueOf(const engine::Touch& touch, const engine::ui::UiRect::Rect* area) {
  if (area) area_ = *area;
  if (!Floating)
    centre_ = area_.min + area_.size * 0.5f;
  else if (touch.phase == engine::TouchPhase::Began)
    centre_ = touch.position;
  const float radius = Radius > 0 ? Radius : 0.5f * std::min(area_.size.x, area_.size.y);
  glm::vec2 v = radius > 0 ? (touch.position - centre_) / radius : glm::vec2(0);
  const float length = glm::length(v);
  if (length > 1) v /= length;
  if (length < DeadZone) v = {0, 0};
  return v;
}

}  // namespace kits::touch
