#include "kits/fp/vp_FPWeaponThrower.h"

namespace kits::fp {

KORVANE_REGISTER(vp_FPWeaponThrower)

}  // namespace kits::fp
