#include "kits/touch/TouchJoystick.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace kits::touch {

KORVANE_REGISTER(TouchJoystick)

void TouchJoystick::reset() {
  finger_.release();
  value_ = {0, 0};
}

void TouchJoystick::read(const engine::Input& input, const engine::ui::RectTransform::Rect* area) {
  const engine::Touch* touch = finger_.follow(input, area);
  touchedNow_ = touch && touch->phase != engine::TouchPhase::Ended;
  heldNow_ = touchedNow_;
  if (!touchedNow_) {
    value_ = {clampAxis(input.axis(HorizontalAxis)), clampAxis(input.axis(VerticalAxis))};
    return;
  }
  if (area) area_ = *area;
  const glm::vec2 centre = area_.min + area_.size * 0.5f;
  const float radius = Radius > 0 ? Radius : 0.5f * std::min(area_.size.x, area_.size.y);
  glm::vec2 v = radius > 0 ? (touch->position - centre) / radius : glm::vec2(0);
  const float length = glm::length(v);
  if (length > 1) v /= length;
  if (length < DeadZone) v = {0, 0};
  value_ = v;
}

float TouchJoystick::axisValue(const std::string& name) const {
  if (name == HorizontalAxis) return value_.x;
  if (name == VerticalAxis) return value_.y;
  return 0;
}

}  // namespace kits::touch
