// Hunting level flow: spawning, the countdown, kills, completion against failure, coins,
// progress per mode, the sniper's health and blood steps, pause.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "kits/effects/BloodOverlay.h"
#include "tests/game/hunting_test_support.h"

namespace {

using engine::SceneObject;
using hunting_test::HuntScene;

// The spawn test expects 0 before the first spawn, so this search must not find the scene's own
// target templates.
int targetsAlive(engine::World& world) {
  return static_cast<int>(world.findObjectsOfType<HuntingEnemyAI>().size());
}

// The level moves the rig to its spawner when it starts, so the spawner is placed before play and
// one step is run before the checks.
TEST(HuntingLevelFlow, StartPlacesTheRigShowsTheControlsAndTheTargetsLeft) {
  HuntScene s;
  s.sniperLevel->gameSpawners->transform().setPosition({4, 0, 2});
  s.play(0);
  s.world.step();
  EXPECT_TRUE(s.sniper->activeSelf());
  EXPECT_EQ(s.sniper->transform().position(), glm::vec3(4, 0, 2));
  EXPECT_TRUE(s.controls->activeSelf());
  EXPECT_EQ(s.sniperLevel->LevelEnemyCounterText->text, "3");
  EXPECT_FALSE(s.assaultLevel->sceneObject()->activeSelf());
}

// The upper bound of a pause is exclusive. The slow range of 5 to 10 gives 5 to 9, and once half
// the targets are out the sniper level draws 2 to 5 and the assault level 4 to 8.
TEST(HuntingLevelFlow, SpawnPausesAreWholeSecondsFromFiveToNineAndShortenOnceHalfAreOut) {
  HuntScene s;
  struct Case {
    HuntingLevelScript* level;
    int fastMin, fastMaxExcluded;
  };
  for (const Case c : {Case{s.sniperLevel, 2, 6}, Case{s.assaultLevel, 4, 9}}) {
    c.level->enemycount = 4;
    std::set<int> slow, fast;
    // With five equally likely values, 200 draws leave practically no chance of missing one, so
    // the whole set can be compared.
    for (int i = 0; i < 200; ++i) slow.insert(c.level->nextSpawnPause());
    EXPECT_EQ(slow, (std::set<int>{5, 6, 7, 8, 9}));
    // One of four is below half, so the flag stays true. It turns false when the range is
    // shortened.
    c.level->counter = 1;
    c.level->nextSpawnPause();
    EXPECT_TRUE(c.level->enemystatecheck);
    c.level->counter = 2;  // half of four
    for (int i = 0; i < 200; ++i) fast.insert(c.level->nextSpawnPause());
    EXPECT_FALSE(c.level->enemystatecheck);
    EXPECT_EQ(*fast.begin(), c.fastMin);
    EXPECT_EQ(*fast.rbegin(), c.fastMaxExcluded - 1);
  }
  // With the wave check set the range must stay as it is, although half the targets are still out.
  // The flag and the slow bounds are put back first, so that a shortening would show.
  s.sniperLevel->WaveEnemySpawnerCheck = true;
  s.sniperLevel->enemystatecheck = true;
  s.sniperLevel->spawnMax = 10;
  s.sniperLevel->spawnmin = 5;
  s.sniperLevel->nextSpawnPause();
  EXPECT_EQ(s.sniperLevel->spawnMax, 10);
}

TEST(HuntingLevelFlow, TargetsComeOneAtATimeUnderASpawnPointWithMarkersAimedAtTheRig) {
  HuntScene s;
  s.play(0);
  // Just short of the shortest first pause of 5 s.
  s.world.runFor(4.99);
  EXPECT_EQ(targetsAlive(s.world), 0);
  // Three pauses of at most 9 s add up to 27 s, so all three targets are out by now whatever was
  // drawn.
  s.world.runFor(30);
  EXPECT_EQ(s.sniperLevel->counter, 3);
  SceneObject* spawn = s.sniperLevel->EnemySpawnpoint[0].get();
  ASSERT_EQ(spawn->transform().childCount(), 3u);
  auto* ai = spawn->transform().child(0)->sceneObject()->getComponent<HuntingEnemyAI>();
  EXPECT_EQ(ai->target.get(), s.sniper);
  EXPECT_EQ(ai->sLS.get(), s.sniperLevel);
  // Two markers for each of the three targets.
  EXPECT_EQ(s.indicators->transform().childCount(), 6u);
}

TEST(HuntingLevelFlow, TheCountdownFailsTheLevelOneSecondAfterZeroIsShown) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    HuntScene s;
    (mode == 0 ? static_cast<HuntingLevelScript*>(s.sniperLevel) : s.assaultLevel)->enemycount = 0;
    // With no targets to hunt, nothing but the clock can end the level. The objective text
    // therefore ends in 0.
    s.play(mode);
    s.world.step();
    const double start = s.world.time();
    s.world.runFor(100.02);
    EXPECT_EQ(s.current()->timerText->text, "0");
    // Measured from the recorded start, so that the rounding of earlier runs to whole frames does
    // not add up. The failure is due at 101 s and is checked 0.05 s either side.
    s.world.runFor(start + 100.95 - s.world.time());
    EXPECT_FALSE(s.manager->LevelFail->activeSelf());
    s.world.runFor(0.1);
    EXPECT_TRUE(s.manager->LevelFail->activeSelf());
    EXPECT_FALSE(s.controls->activeSelf());
    EXPECT_EQ(s.manager->LevelFailObjectiveText->text, " HUNT TARGET 0");
    EXPECT_TRUE(s.manager->FailCharacter->activeSelf());
    // The figure's height depends on the mode, 0 for the sniper and 1 for the assault level.
    EXPECT_EQ(s.manager->FailCharacter->transform().position().y, mode == 0 ? 0.0f : 1.0f);
  }
}

// Kills every target of the running level as its shots would.
void killAll(HuntScene& s, int count) {
  // Only the reports are made, no target has to exist. The count must match the level's enemycount
  // to complete it.
  for (int k = 0; k < count; ++k) s.current()->levelEnemyHit();
}

// The outcome settles 2 s after the last kill, so the cash is read at 1.9 s and at 2.1 s. Cash is
// whole, so 100 + 250.75 becomes 350, while the texts keep the fraction.
TEST(HuntingLevelFlow, KillsCountDownAndTheLastPaysTheCoinsTruncatedAndShowsThemInFull) {
  HuntScene s;
  GameConstants::setCash(100);
  s.play(0);
  s.world.step();
  s.current()->levelEnemyHit();
  EXPECT_EQ(s.current()->LevelEnemyCounterText->text, "2");
  s.current()->levelEnemyHit();
  s.current()->levelEnemyHit();
  EXPECT_EQ(s.current()->LevelEnemyCounterText->text, "0");
  EXPECT_FALSE(s.controls->activeSelf());
  s.world.runFor(1.9);
  EXPECT_EQ(GameConstants::getCash(), 100);
  s.world.runFor(0.2);
  EXPECT_EQ(GameConstants::getCash(), 350);
  EXPECT_EQ(s.manager->LevelCompleteObjectiveText->text, "Brakkas Hunted 3");
  EXPECT_EQ(s.manager->LevelCompleteResultText->text, "Coins Earned 250.75");
  EXPECT_EQ(s.manager->LevelCompleteCoinsText->text, "250.75");
  EXPECT_TRUE(s.manager->CompleteCharacter->activeSelf());
  EXPECT_FALSE(s.sniper->activeSelf());
  // The result figure is shown first; the panel follows within the next 7 s.
  EXPECT_FALSE(s.manager->LevelComplete->activeSelf());
  s.world.runFor(7);
  EXPECT_TRUE(s.manager->LevelComplete->activeSelf());
  EXPECT_EQ(gameLevelManagerScript::coinsText(500), "500");
  EXPECT_EQ(gameLevelManagerScript::coinsText(62.5f), "62.5");
}

// The last kill does not decide the level until its 2 s are over. A failure at 1.5 s takes the
// outcome, and the pending completion may then pay no coins and advance no progress.
TEST(HuntingLevelFlow, AFailureInsideTheTwoSecondsWinsAndTheCompletionChangesNothing) {
  HuntScene s;
  GameConstants::setCash(100);
  s.play(0);
  s.world.step();
  killAll(s, 3);
  s.world.runFor(1.5);
  s.manager->LevelFailActivator();
  s.world.runFor(10);
  EXPECT_TRUE(s.manager->LevelFail->activeSelf());
  EXPECT_FALSE(s.manager->LevelComplete->activeSelf());
  EXPECT_EQ(GameConstants::getCash(), 100);
  EXPECT_EQ(GameConstants::getSniperLevel(), 0);
}

TEST(HuntingLevelFlow, AFailureAfterTheCompletionSettledChangesNothing) {
  HuntScene s;
  s.play(0);
  s.world.step();
  killAll(s, 3);
  s.world.runFor(2.1);
  const int cash = GameConstants::getCash();
  // More than the full health of 100, so this blow would fail a level still running.
  s.sniperHealth->DecreaseHealth(150);  // a late blow
  s.world.runFor(120);                  // and the countdown runs out
  EXPECT_FALSE(s.manager->LevelFail->activeSelf());
  EXPECT_TRUE(s.manager->LevelComplete->activeSelf());
  EXPECT_EQ(GameConstants::getCash(), cash);
  EXPECT_EQ(GameConstants::getSniperLevel(), 1);
}

TEST(HuntingLevelFlow, ASettledLevelSpawnsNothingMoreKeepsItsRigHiddenAndStopsItsClock) {
  struct Case {
    const char* name;
    bool complete;  // settled by the last kill (else by a failure)
  };
  for (const Case c : {Case{"failed", false}, Case{"complete", true}}) {
    SCOPED_TRACE(c.name);
    HuntScene s;
    // Five targets leave some unspawned after 10 s, as even the shortest pauses allow two at most.
    // Without them the check for further spawns would prove nothing.
    s.sniperLevel->enemycount = 5;
    s.play(0);
    s.world.runFor(10);  // one or two targets out
    const int created = s.sniperLevel->counter;
    ASSERT_GE(created, 1);
    if (c.complete) {
      killAll(s, 5);
      s.world.runFor(2.1);
    } else {
      // A failure settles at once, so no time is run here.
      s.manager->LevelFailActivator();
    }
    ASSERT_FALSE(s.manager->levelendcheck);
    ASSERT_FALSE(s.sniper->activeSelf());
    const std::string clock = s.sniperLevel->timerText->text;
    // Longer than three of the longest pauses, so a spawner still running would have raised the
    // counter.
    s.world.runFor(30);
    EXPECT_EQ(s.sniperLevel->counter, created) << "a target spawned after the outcome";
    EXPECT_FALSE(s.sniper->activeSelf()) << "the rig came back beside the result figure";
    EXPECT_EQ(s.sniperLevel->timerText->text, clock) << "the countdown ran on";
  }
}

TEST(HuntingLevelFlow, ProgressAdvancesForTheNewestLevelOfTheModePlayedOnly) {
  struct Case {
    int mode, level, progress, expected;
  };
  // Progress moves only when the level played equals the stored progress: level 2 at progress 2
  // gives 3, while replaying level 1 at progress 3 leaves 3.
  for (const Case c : {Case{0, 2, 2, 3}, Case{0, 1, 3, 3}, Case{1, 0, 0, 1}, Case{1, 1, 4, 4}}) {
    SCOPED_TRACE(c.mode * 100 + c.level);
    HuntScene s;
    // Both kinds need a level object at the index played.
    while (static_cast<int>(s.manager->leveObjSniper.size()) <= c.level) {
      s.manager->leveObjSniper.emplace_back(s.sniperLevel->sceneObject());
      s.manager->leveObjAssault.emplace_back(s.assaultLevel->sceneObject());
    }
    // The mode not played holds 7, a value no case expects, so a write to the wrong mode is
    // noticed.
    GameConstants::setSniperLevel(c.mode == 0 ? c.progress : 7);
    GameConstants::setAssaultLevel(c.mode == 1 ? c.progress : 7);
    s.play(c.mode, c.level);
    s.world.step();
    killAll(s, 3);
    s.world.runFor(2.1);
    EXPECT_EQ(c.mode == 0 ? GameConstants::getSniperLevel() : GameConstants::getAssaultLevel(),
              c.expected);
    EXPECT_EQ(c.mode == 0 ? GameConstants::getAssaultLevel() : GameConstants::getSniperLevel(), 7);
  }
}

// The blood grows by 0.1 for each ten points begun below 100 and is held between 0 and 1. Health
// 90 is one step, 0.1, and 89.9 has begun the second, 0.2.
TEST(HuntingLevelFlow, BloodStepsCoverTheBoundariesAndTheBarFollowsHealth) {
  struct Case {
    float health, blood;
  };
  for (const Case c :
       {Case{150, 0}, Case{100, 0}, Case{99.5f, 0.1f}, Case{90, 0.1f}, Case{89.9f, 0.2f},
        Case{50, 0.5f}, Case{20, 0.8f}, Case{10, 0.9f}, Case{9.9f, 1}, Case{0, 1}, Case{-10, 1}})
    EXPECT_NEAR(playerDamageHandlerScript::bloodFor(c.health), c.blood, 1e-6) << c.health;

  HuntScene s;
  auto* blood = s.sniper->addComponent<kits::effects::BloodOverlay>();
  s.sniperHealth->EffectBlood = blood;
  s.play(0);
  s.world.step();
  // Health goes 100, 70, 80, 0 and then -0.5. The level fails only below 0, so the blow that lands
  // on exactly 0 must leave it running.
  s.sniperHealth->DecreaseHealth(30);
  EXPECT_FLOAT_EQ(s.sniperHealth->HealthSlider->fillAmount(), 0.7f);
  EXPECT_NEAR(blood->intensity(), 0.3f, 1e-6);
  s.sniperHealth->IncreaseHealth(10);
  EXPECT_NEAR(blood->intensity(), 0.2f, 1e-6);
  s.sniperHealth->DecreaseHealth(80);
  EXPECT_FALSE(s.manager->LevelFail->activeSelf());  // exactly 0
  s.sniperHealth->DecreaseHealth(0.5f);
  EXPECT_TRUE(s.manager->LevelFail->activeSelf());
}

// The clock starts at 100 and shows 97 after three seconds. Pausing sets the global time scale to
// 0, so five more seconds of running must not count, and resuming has to put the scale back to 1.
TEST(HuntingLevelFlow, PauseStopsTheCountdownAndResumeGivesBackTheControls) {
  HuntScene s;
  s.play(0);
  s.world.runFor(3.01);
  EXPECT_EQ(s.current()->LevelTimer, 97);
  s.manager->ActivatePause();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(s.manager->LevelPause->activeSelf());
  EXPECT_FALSE(s.controls->activeSelf());
  s.world.runFor(5);
  EXPECT_EQ(s.current()->LevelTimer, 97);
  s.manager->DeActivatePause();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(s.controls->activeSelf());
  EXPECT_FALSE(s.manager->LevelPause->activeSelf());
}

}  // namespace
