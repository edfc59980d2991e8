// The window keeps game time with the clock: however long a frame takes to draw, the game
// steps as much as real time has passed (up to a quarter second a frame), so the loading
// screen's 5 s wait lasts 5 s of real time with slow frames as with quick ones.
#include <gtest/gtest.h>

#include "app/frontend/FramePacer.h"

namespace {

using app::frontend::FramePacer;

// Game seconds run until `realSeconds` of frames that each take `frameSeconds` to draw.
double gameTimeAfter(double realSeconds, double frameSeconds, double step = 1.0 / 60) {
  FramePacer pacer(step);
  double now = 0, game = 0;
  while (now < realSeconds - 1e-9) {
    game += pacer.stepsAt(now) * step;
    // The frame takes its time; a quick one waits for the next step.
    now = std::max(now + frameSeconds, pacer.nextDue());
  }
  return game;
}

TEST(FramePacer, GameTimeFollowsRealTimeWhateverAFrameTakes) {
  struct Case {
    double frameSeconds;
    double expectedGame;  // after 5 s of real time
  };
  const Case cases[] = {
      {0.001, 5.0},  // quicker than a step: it waits
      {1.0 / 60, 5.0},
      {0.040, 5.0},                                          // software rendering of a busy screen
      {0.130, 5.0},                                          // slower still, within the catch-up
      {1.0, 1.0 / 60 + 4 * FramePacer::kMaxCatchUpSeconds},  // a stall is not made up
  };
  for (const Case& c : cases)
    EXPECT_NEAR(gameTimeAfter(5, c.frameSeconds), c.expectedGame, 0.14)
        << "frames of " << c.frameSeconds << " s";
}

TEST(FramePacer, EachFrameRunsAtLeastOneStepAndAStallAtMostTheCatchUp) {
  FramePacer pacer(0.05);
  EXPECT_EQ(pacer.stepsAt(0), 1);
  EXPECT_EQ(pacer.stepsAt(0.02), 1);  // early: still one step, the next due a step later
  EXPECT_DOUBLE_EQ(pacer.nextDue(), 0.1);
  EXPECT_EQ(pacer.stepsAt(0.23), 3);  // 0.1, 0.15 and 0.2 have come
  EXPECT_DOUBLE_EQ(pacer.nextDue(), 0.25);
  EXPECT_EQ(pacer.stepsAt(10), 5);  // 0.25 s of catch-up at most
  EXPECT_DOUBLE_EQ(pacer.nextDue(), 10.05);
}

}  // namespace
