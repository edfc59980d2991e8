/*
 * Registers the crosshair with the engine, describing its colour and sprite name as fields and its
 * two recolouring methods as named operations.
 */
#include "kits/fp/vp_FPCrosshair.h"

#include "engine/core/TypeInfo.h"

namespace kits::fp {

void vp_FPCrosshair::describe(engine::TypeInfo<vp_FPCrosshair>& t) {
  t.field("Color", &vp_FPCrosshair::Color)
      .field("Sprite", &vp_FPCrosshair::Sprite)
      .operation("RedColorOfCursor", &vp_FPCrosshair::RedColorOfCursor)
      .operation("WhiteColorOfCursor", &vp_FPCrosshair::WhiteColorOfCursor);
}

KORVANE_REGISTER(vp_FPCrosshair)

}  // namespace kits::fp
