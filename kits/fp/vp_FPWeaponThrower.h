#pragma once
// A thrown weapon (the grenade thrower): a shooter whose projectile, a copy of its grenade
// template, leaves a little in front of the view, one throw per second at most. The grenade
// itself (its push, fuse and blast) is the template's business; it learns who threw it
// through the shooter's projectile observer.
#include "engine/core/TypeInfoFwd.h"
#include "kits/fp/vp_FPWeaponShooter.h"

namespace kits::fp {

class vp_FPWeaponThrower : public vp_FPWeaponShooter {
 public:
  static void describe(engine::TypeInfo<vp_FPWeaponThrower>& t);

  vp_FPWeaponThrower() {
    ProjectileFiringRate = 1;
    ProjectileSpawnOffset = {0, 0, 1};
    ReloadDuration = 1;
  }
};

}  // namespace kits::fp
