#pragma once
// Pictures of real scenes for the front-end tests: a session on a scratch store with the UI
// screen of the picture's shape, the scene loaded from the build order and run a while,
// and a picture drawn offscreen. Pixel reading helpers for structural checks.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "app/frontend/GameFrame.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/FrameBuilder.h"
#include "tests/support/ShippedScenes.h"
#include "tests/support/TempFolder.h"

namespace korvane_test {

inline app::AppOptions sceneOptions(const TempFolder& folder, glm::ivec2 target,
                                    double step = 1.0 / 30) {
  app::AppOptions o = shippedSceneOptions(folder);
  o.screen = engine::render::logicalScreenFor(target);
  o.step = step;
  return o;
}

struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb pixel(const app::frontend::Picture& p, glm::vec2 at) {
  // `at` is in target pixels, origin bottom left; the picture's rows run top first.
  const int x = std::clamp(int(at.x), 0, p.width - 1);
  const int y = std::clamp(p.height - 1 - int(at.y), 0, p.height - 1);
  const unsigned char* c = &p.rgba[(std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4];
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f};
}

inline float distance(Rgb a, const engine::Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline std::string describe(Rgb a) {
  std::ostringstream s;
  s << "(" << a.r << ", " << a.g << ", " << a.b << ")";
  return s.str();
}

}  // namespace korvane_test
