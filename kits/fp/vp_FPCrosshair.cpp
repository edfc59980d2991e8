#include "kits/fp/vp_FPCrosshair.h"

namespace kits::fp {

KORVANE_REGISTER(vp_FPCrosshair)

}  // namespace kits::fp
