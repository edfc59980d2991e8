#include "kits/fp/vp_FPWeapon.h"

namespace kits::fp {

KORVANE_REGISTER(vp_FPWeapon)

}  // namespace kits::fp
