#pragma once
// Fires the weapon on the same object. The firing itself (rate, projectiles, the shot tally)
// is not built yet; the magazine and spare counts it fires from are already the inventory's.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"

namespace kits::fp {

class vp_FPWeapon;
class vp_PlayerInventory;
struct vp_UnitBank;

class vp_FPWeaponShooter : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPWeaponShooter>&) {}

  // Rounds in the weapon's magazine (0 without a magazine).
  int LoadedRounds() const;
  // Spare units of the magazine's ammunition in the player's inventory.
  int SpareRounds() const;

 private:
  vp_UnitBank* magazine() const;
  vp_PlayerInventory* inventory() const;
};

}  // namespace kits::fp
