#pragma once
// The screen size in pixels, from the current world (set with --screen WxH).
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace engine
