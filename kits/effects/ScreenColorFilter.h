#pragma once
// A full-screen colour filter: while enabled, the whole view is tinted with its colour.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/math/Color.h"

namespace kits::effects {

class ScreenColorFilter : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<ScreenColorFilter>& t);

  engine::Color color = engine::Color::white();
};

}  // namespace kits::effects
