// Vibration: a hit taken asks the platform for a pulse, stronger for bigger hits; without a
// platform rumble nothing happens.
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Haptics, AHitPulsesThroughTheInstalledRumbleStrongerForBiggerHits) {
  std::vector<float> strengths;
  engine::haptics::setRumble([&](float strength, double seconds) {
    strengths.push_back(strength);
    EXPECT_GT(seconds, 0);
  });
  const int before = engine::haptics::pulses();
  engine::haptics::hitTaken(3);
  engine::haptics::hitTaken(40);
  engine::haptics::hitTaken(0);  // no hit, no pulse
  ASSERT_EQ(strengths.size(), 2u);
  EXPECT_LT(strengths[0], strengths[1]);
  EXPECT_FLOAT_EQ(strengths[1], 1);
  EXPECT_EQ(engine::haptics::pulses(), before + 2);
  engine::haptics::setRumble(nullptr);
  engine::haptics::hitTaken(10);  // no platform rumble: counted, nothing called
  EXPECT_EQ(strengths.size(), 2u);
}

}  // namespace
