#include "kits/fp/vp_DamageInfo.h"

namespace kits::fp {

KORVANE_REGISTER(vp_DamageInfo)

}  // namespace kits::fp
