#include "engine/render/Visual.h"

namespace engine {

KORVANE_REGISTER(Visual)

}  // namespace engine
