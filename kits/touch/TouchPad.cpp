#include "kits/touch/TouchPad.h"

namespace kits::touch {

KORVANE_REGISTER(TouchPad)

void TouchPad::reset() {
  finger_.release();
  value_ = {0, 0};
}

void TouchPad::read(const engine::Input& input, const engine::ui::RectTransform::Rect* area) {
  const engine::Touch* touch = finger_.follow(input, area);
  touchedNow_ = touch != nullptr;
  heldNow_ = touch && touch->phase != engine::TouchPhase::Ended;
  if (!touch) {
    value_ = {clampAxis(input.axis(HorizontalAxis)), clampAxis(input.axis(VerticalAxis))};
    return;
  }
  const float scale = PixelsPerUnit > 0 ? 1.0f / PixelsPerUnit : 0.0f;
  value_ = {clampAxis(touch->deltaPosition.x * scale), clampAxis(touch->deltaPosition.y * scale)};
}

float TouchPad::axisValue(const std::string& name) const {
  if (name == HorizontalAxis) return value_.x;
  if (name == VerticalAxis) return value_.y;
  return 0;
}

}  // namespace kits::touch
