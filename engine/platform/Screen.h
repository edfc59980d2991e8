#pragma once
// The screen size in pixels, from the current world (set with --screen WxH), and its density.
#include <glm/vec2.hpp>

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // The current world's screen pixels per inch of the physical screen.
  static float pixelsPerInch();

  // The world's screen pixels per inch for a drawing area of `devicePixels` shown at
  // `devicePixelsPerInch` and holding a screen of `screen` pixels (the UI's reference screen
  // stretched over it). A density that is not known, or not believable (below 50 or above
  // 2000 per inch), is taken as `fallback`.
  static float pixelsPerInchFor(float devicePixelsPerInch, glm::vec2 devicePixels, glm::vec2 screen,
                                float fallback);
};

}  // namespace engine
