/*
 * Reads the current world's screen size, rounded to whole pixels, and gives 0 when there is no
 * world.
 */
#include "engine/platform/Screen.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

int Screen::width() {
  return World::hasCurrent() ? static_cast<int>(std::lround(World::current().screenSize().x)) : 0;
}

int Screen::height() {
  return World::hasCurrent() ? static_cast<int>(std::lround(World::current().screenSize().y)) : 0;
}

}  // namespace engine
