#pragma once
// A weapon the player can hold, an object under the player's weapon holder. Its slot is its
// place among the player's weapons (1 = first); its magazine is the inventory's unit bank of
// the same item name.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::fp {

class vp_FPWeapon : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPWeapon>& t);

  std::string ItemName;
};

}  // namespace kits::fp
