/*
 * Describes the thrower with the shooter as its base, adding no fields of its own.
 */
#include "kits/fp/vp_FPWeaponThrower.h"

#include "engine/core/TypeInfo.h"

namespace kits::fp {

void vp_FPWeaponThrower::describe(engine::TypeInfo<vp_FPWeaponThrower>& t) {
  t.base<vp_FPWeaponShooter>();
}

KORVANE_REGISTER(vp_FPWeaponThrower)

}  // namespace kits::fp
