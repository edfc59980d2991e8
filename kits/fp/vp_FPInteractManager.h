#pragma once
// The player's interaction component (using doors, switches and the like). Only its enabled
// flag is used: the level switches it on together with the player's controls.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::fp {

class vp_FPInteractManager : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPInteractManager>&);
};

}  // namespace kits::fp
