#pragma once
// The player's input reader. For now only its enabled flag matters: the level switches it
// on and off with the rest of the player's controls; the touch-driven reading comes later.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"

namespace kits::fp {

class vp_FPInput : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPInput>&) {}
};

}  // namespace kits::fp
