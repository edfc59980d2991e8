#include "kits/touch/TouchPad.h"

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace kits::touch {

void TouchPad::describe(engine::TypeInfo<TouchPad>& t) {
  t.base<TouchAxisPair>().field("PixelsPerUnit", &TouchPad::PixelsPerUnit);
}

KORVANE_REGISTER(TouchPad)

glm::vec2 TouchPad::valueOf(const engine::Touch& touch, const engine::ui::UiRect::Rect*) {
  // PixelsPerUnit holds at the reference density; a denser screen takes more pixels for the
  // same travel of the finger.
  const float pixels =
      PixelsPerUnit * world().pixelsPerInch() / engine::World::kReferencePixelsPerInch;
  const float scale = pixels > 0 ? 1.0f / pixels : 0.0f;
  const glm::vec2 travel = touch.deltaPosition * scale;
  return {std::isfinite(travel.x) ? travel.x : 0.0f, std::isfinite(travel.y) ? travel.y : 0.0f};
}

}  // namespace kits::touch
