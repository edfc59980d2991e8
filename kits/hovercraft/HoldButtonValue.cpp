/*
 * Moves the button value once per update, through a static function that depends only on its
 * arguments.
 */
#include "kits/hovercraft/HoldButtonValue.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace kits::hovercraft {

void HoldButtonValue::describe(engine::TypeInfo<HoldButtonValue>& t) {
  t.field("input", &HoldButtonValue::input)
      .field("sensitivity", &HoldButtonValue::sensitivity)
      .field("pressing", &HoldButtonValue::pressing);
}

KORVANE_REGISTER(HoldButtonValue)

float HoldButtonValue::ramp(float value, bool held, float perSecond, float deltaTime) {
  const float step = deltaTime * perSecond;
  // At 3 per second a 0.1 s frame moves the value by 0.3, so a held button at 0.9 stops at 1 and
  // not 1.2.
  return std::clamp(held ? value + step : value - step, 0.0f, 1.0f);
}

void HoldButtonValue::update() {
  input = ramp(input, pressing, sensitivity, static_cast<float>(world().deltaTime()));
}

}  // namespace kits::hovercraft
