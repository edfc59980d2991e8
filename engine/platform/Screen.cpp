/*
 * Width, height and density come from the current world, with 0, 0 and the world's reference
 * density standing in while there is none; pixelsPerInchFor works from its arguments alone.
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

float Screen::pixelsPerInch() {
  return World::hasCurrent() ? World::current().pixelsPerInch() : World::kReferencePixelsPerInch;
}

float Screen::pixelsPerInchFor(float devicePixelsPerInch, glm::vec2 devicePixels, glm::vec2 screen,
                               float fallback) {
  const bool believable = devicePixelsPerInch >= 50 && devicePixelsPerInch <= 2000;
  const float density = believable ? devicePixelsPerInch : fallback;
  // The screen is stretched over the drawing area alike in both directions.
  if (!(devicePixels.x > 0) || !(screen.x > 0)) return density;
  // At 400 device pixels per inch, a 1280 wide screen stretched over 2560 device pixels has 200 of
  // its own per inch.
  return density * screen.x / devicePixels.x;
}

}  // namespace engine
