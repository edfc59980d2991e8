/*
 * Chooses each frame between the captured finger and the two named input axes, and stores the
 * resulting pair for axisValue() to look up by name.
 */
#include "kits/touch/TouchAxisPair.h"

#include "engine/core/TypeInfo.h"

namespace kits::touch {

void TouchAxisPair::reset() {
  finger_.release();
  value_ = {0, 0};
}

void TouchAxisPair::read(const engine::Input& input, const engine::ui::UiRect::Rect* area) {
  const engine::Touch* touch = finger_.follow(input, area);
  // Dropping the touch here makes the named axes below apply in this same frame.
  if (touch && touch->phase == engine::TouchPhase::Ended && !keepsLiftingFinger()) touch = nullptr;
  touchedNow_ = touch != nullptr;
  // In a lifting frame that is kept, touched is true but held is false, so the release shows while
  // the finger's values still count.
  heldNow_ = touch && touch->phase != engine::TouchPhase::Ended;
  value_ =
      touch ? valueOf(*touch, area)
            : glm::vec2(clampAxis(input.axis(HorizontalAxis)), clampAxis(input.axis(VerticalAxis)));
}

float TouchAxisPair::axisValue(const std::string& name) const {
  if (name == HorizontalAxis) return value_.x;
  if (name == VerticalAxis) return value_.y;
  return 0;
}

}  // namespace kits::touch

namespace kits::touch {

void TouchAxisPair::describe(engine::TypeInfo<TouchAxisPair>& t) {
  t.base<TouchControl>()
      .field("HorizontalAxis", &TouchAxisPair::HorizontalAxis)
      .field("VerticalAxis", &TouchAxisPair::VerticalAxis);
}

}  // namespace kits::touch
