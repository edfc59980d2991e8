#include "kits/fp/vp_FPInteractManager.h"

namespace kits::fp {

KORVANE_REGISTER(vp_FPInteractManager)

}  // namespace kits::fp
