#include "kits/fp/vp_UnitBank.h"

namespace kits::fp {

KORVANE_REGISTER(vp_UnitBank)
KORVANE_REGISTER(vp_UnitStore)

}  // namespace kits::fp
