// The 3D view's scale follows the measured frame times: slow frames bring it down toward
// the budget (never below the floor), fast ones let it climb back to full size, and one
// slow frame among fast ones changes nothing.
#include <gtest/gtest.h>

#include "app/frontend/ViewScaler.h"

namespace {

using app::frontend::ViewScaler;

float after(std::initializer_list<std::pair<int, double>> runs) {
  ViewScaler scaler;
  for (const auto& [frames, ms] : runs)
    for (int i = 0; i < frames; ++i) scaler.frameTook(ms);
  return scaler.scale();
}

TEST(ViewScaler, FollowsTheFrameTimes) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<int, double>> runs;
    float low, high;
  } cases[] = {
      {"fast frames keep full size", {{100, 5}}, 1, 1},
      {"frames twice the budget drop the scale", {{40, 33}}, ViewScaler::kMinScale, 0.8f},
      {"very slow frames stop at the floor",
       {{200, 200}},
       ViewScaler::kMinScale,
       ViewScaler::kMinScale},
      {"one slow frame among fast ones", {{20, 5}, {1, 40}, {20, 5}}, 1, 1},
      {"fast frames after slow ones climb back", {{40, 40}, {200, 4}}, 1, 1},
  };
  for (const Case& c : cases) {
    const float scale = after(c.runs);
    EXPECT_GE(scale, c.low) << c.what;
    EXPECT_LE(scale, c.high) << c.what;
  }
}

}  // namespace
