#pragma once
// The on-screen crosshair: drawn while enabled, in its draw colour.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/math/Color.h"

namespace kits::fp {

class vp_FPCrosshair : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPCrosshair>& t);

  engine::Color Color = engine::Color::white();
  std::string Sprite = "crosshair";

  void RedColorOfCursor() { Color = engine::Color::red(); }
  void WhiteColorOfCursor() { Color = engine::Color::white(); }
};

}  // namespace kits::fp
