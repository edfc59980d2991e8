#include <gtest/gtest.h>

#include <vector>

#include "combat_input_test_support.h"
#include "mission_test_support.h"

namespace {

using combat_input_test::MissionPlayer;

// A running mission (its first stage spawned two enemies) and a Mission player beside it.
class GrenadeButton : public ::testing::Test {
 protected:
  void SetUp() override {
    mission.addLevel({2});
    mission.begin();
    player.activate();
    mission.runUntil(1.5);
    stage = mission.stage(0, 0);
    ASSERT_EQ(stage->EnemySpawn.size(), 2u);
  }

  // Hides the stage's enemies; ResetEnemy shows them again.
  void hideEnemies() {
    for (auto& e : stage->EnemySpawn) e->setActive(false);
  }
  bool enemiesShown() const {
    for (const auto& e : stage->EnemySpawn)
      if (!e->activeSelf()) return false;
    return true;
  }

  mission_test::MissionScene mission;
  MissionPlayer player{mission.world};
  levelTriggerObjectScript* stage = nullptr;
};

TEST_F(GrenadeButton, ResetsTheEnemiesEveryFrameHeldAndOnceMoreAFifthOfASecondLater) {
  engine::World& world = mission.world;
  const double step = world.frameStep();
  world.setTimeScale(0.3f);
  world.input().setButton("GButtonHandler", true);
  std::vector<double> heldAt;
  for (int frame = 0; frame < 3; ++frame) {
    hideEnemies();
    world.step();
    heldAt.push_back(world.unscaledTime());
    EXPECT_TRUE(enemiesShown()) << "held frame " << frame;
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_EQ(player.hub->CurrentWeaponIndex(), vp_FPInput::kGrenadeSlot);
  }
  world.input().setButton("GButtonHandler", false);

  // Each held frame's follow-up comes 0.2 s of real time after it, even in slow motion.
  world.setTimeScale(0.1f);
  for (double at : heldAt) {
    hideEnemies();
    while (world.unscaledTime() + step < at + vp_FPInput::kLooperDelay - 1e-6) world.step();
    EXPECT_FALSE(enemiesShown()) << "not before " << at + 0.2;
    world.step();
    EXPECT_TRUE(enemiesShown()) << "at " << at + 0.2;
    EXPECT_EQ(world.timeScale(), 1);
  }
  hideEnemies();
  world.runFor(1);
  EXPECT_FALSE(enemiesShown()) << "nothing more once released";
}

}  // namespace
