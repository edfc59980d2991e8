#include "kits/hovercraft/SoundRolloff.h"

namespace kits::hovercraft {

KORVANE_REGISTER(SoundRolloff)

}  // namespace kits::hovercraft
