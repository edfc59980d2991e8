#include "kits/ai/Actor.h"

namespace kits::ai {

KORVANE_REGISTER(Actor)

}  // namespace kits::ai
