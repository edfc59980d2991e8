#include "kits/touch/TouchPad.h"

#include <cmath>

#include "engine/core/TypeInfo.h"

namespace kits::touch {

void TouchPad::describe(engine::TypeInfo<TouchPad>& t) {
  t.base<TouchAxisPair>().field("PixelsPerUnit", &TouchPad::PixelsPerUnit);
}

KORVANE_REGISTER(TouchPad)

glm::vec2 TouchPad::valueOf(const engine::Touch& touch, const engine::ui::UiRect::Rect*) {
  const float scale = PixelsPerUnit > 0 ? 1.0f / PixelsPerUnit : 0.0f;
  const glm::vec2 travel = touch.deltaPosition * scale;
  return {std::isfinite(travel.x) ? travel.x : 0.0f, std::isfinite(travel.y) ? travel.y : 0.0f};
}

}  // namespace kits::touch
