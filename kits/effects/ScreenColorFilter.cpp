#include "kits/effects/ScreenColorFilter.h"

namespace kits::effects {

KORVANE_REGISTER(ScreenColorFilter)

}  // namespace kits::effects
