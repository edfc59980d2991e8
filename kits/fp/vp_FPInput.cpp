#include "kits/fp/vp_FPInput.h"

namespace kits::fp {

KORVANE_REGISTER(vp_FPInput)

}  // namespace kits::fp
