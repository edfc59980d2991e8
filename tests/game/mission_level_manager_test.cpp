/*
 * Plays missions against the level manager and checks how it picks a level, resets the time scale,
 * pauses, fails, completes and leaves the scene. A test writes its saved keys first, then calls
 * begin(), runs the world to a moment in the level and reads panels, controls, cash and progress.
 * The order matters because the level is chosen from the saved keys at the start. The moments
 * follow one timeline: the first stage is up by second 1, the controls are handed over by second
 * 6, and completion pays three seconds after the level is cleared. The restart and menu tests load
 * a small build from JSON files instead, since they need real scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/combat/vp_FPPlayerDamageHandler.h"
#include "game/state/Korvane_GameConstants.h"
#include "mission_test_support.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Prefs;
using engine::SceneObject;
using mission_test::MissionScene;

// One frame in seconds at 60 frames per second; the completion test uses it to look at the scene
// just before the panel is due.
constexpr double kFrame = 1.0 / 60.0;

// Indexed by the chapter number kept in "w", from 0 for rain to 5 for team deathmatch. The order
// is part of the test: the progress check compares the index with w.
const char* const kProgressKeys[] = {"RainLevel", "DesertLevel", "SnowLevel",
                                     "CityLevel", "ScifiLevel",  "TDMLevel"};
// Same order as kProgressKeys, since one loop fills both arrays by the same index.
const char* const kSelectedKeys[] = {"RainLevelSelected",  "DesertLevelSelected",
                                     "SnowLevelSelected",  "CityLevelSelected",
                                     "ScifiLevelSelected", "TDMLevelSelected"};

// ---------------------------------------------------------------- level choice

struct LevelChoice {
  // Stored under "w"; the cases with 6 and -1 name no chapter.
  int w;
  const char* selectedKey;
  // Stored as it stands, so it may lie below 0 or above the last level.
  int selected;
  // Index of the one level that must be active after the start.
  int expectedLevel;
};

class MissionLevelChoice : public ::testing::TestWithParam<LevelChoice> {};

// Checks every level and not just the chosen one, so a second level left active also fails.
TEST_P(MissionLevelChoice, ShowsTheSelectedLevelOfTheChapterInW) {
  const LevelChoice& c = GetParam();
  MissionScene scene;
  // Forty levels give the indices 0 to 39, which is why a selection of 45 must end at 39.
  for (int i = 0; i < 40; ++i) scene.addLevel({1});
  Prefs::setInt("w", c.w);
  // The value differs from w in every case, so a manager that went by "chapter" would look up a
  // selection this test has not set.
  Prefs::setInt("chapter", c.w == 1 ? 3 : 1);  // "chapter" does not choose the level
  Prefs::setInt(c.selectedKey, c.selected);
  scene.begin();

  EXPECT_EQ(scene.manager->levelselectedbyPlayer, c.expectedLevel);
  EXPECT_EQ(scene.manager->a, c.expectedLevel);
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(scene.levels[std::size_t(i)]->sceneObject()->activeSelf(), i == c.expectedLevel)
        << "level " << i;
  // The chosen level must also have been given its reference back to the manager.
  EXPECT_EQ(scene.levels[std::size_t(c.expectedLevel)]->FLMS.get(), scene.manager);
}

// Out-of-range selections go to the nearest end: 45 becomes 39 and -3 becomes 0. For chapters 6
// and -1 the stored 3 is ignored and level 0 is shown.
INSTANTIATE_TEST_SUITE_P(
    Chapters, MissionLevelChoice,
    ::testing::Values(
        LevelChoice{0, "RainLevelSelected", 4, 4}, LevelChoice{1, "DesertLevelSelected", 1, 1},
        LevelChoice{2, "SnowLevelSelected", 3, 3}, LevelChoice{3, "CityLevelSelected", 2, 2},
        LevelChoice{4, "ScifiLevelSelected", 7, 7}, LevelChoice{5, "TDMLevelSelected", 5, 5},
        LevelChoice{1, "DesertLevelSelected", 39, 39},
        LevelChoice{1, "DesertLevelSelected", 45, 39},  // above the last level
        LevelChoice{0, "RainLevelSelected", -3, 0},     // corrupt selection
        LevelChoice{6, "RainLevelSelected", 3, 0},      // unknown chapter
        LevelChoice{-1, "RainLevelSelected", 3, 0}));

TEST(MissionLevelManager, StartSetsSharedInstanceAndWritesNoWeaponOwnership) {
  {
    // The inner block destroys this scene before the next one is built, so the shared instance has
    // to be taken over from a manager that is gone.
    MissionScene scene;
    scene.addLevel({1});
    scene.begin();
    EXPECT_EQ(ForestLevelManagerScript::_instance.get(), scene.manager);
    EXPECT_FALSE(Prefs::hasKey("Assault2"));
  }
  // A later scene's manager takes the place of one whose scene is gone.
  MissionScene scene;
  scene.addLevel({1});
  // Saved before the start and read back after it: a start that wrote its own ownership values
  // could change this 1.
  Korvane_GameConstants::setAssaultUnlock(2, 1);
  scene.begin();
  EXPECT_EQ(ForestLevelManagerScript::_instance.get(), scene.manager);
  EXPECT_EQ(Korvane_GameConstants::getAssaultUnlock(2), 1);
}

// ---------------------------------------------------------------- time scale

TEST(MissionLevelManager, SlowMotionReturnsToNormalWithinHalfASecondOfGameTime) {
  MissionScene scene;
  scene.addLevel({1});
  scene.begin();
  // If the resets fall on half seconds, slowing down just after one leaves nearly the whole
  // interval to wait, the hardest case for the 0.5 limit.
  scene.runUntil(2.01);
  engine::Time::setTimeScale(0.2f);
  // Game time runs at a fifth of its speed here, so half a second of it takes about 150 frames of
  // 1/60. The loop below gives up after 5 game seconds, so a missing reset fails the test instead
  // of hanging it.
  const double slowedAt = scene.world.time();
  while (scene.world.timeScale() != 1.0f && scene.world.time() < slowedAt + 5) scene.world.step();
  EXPECT_EQ(scene.world.timeScale(), 1.0f);
  EXPECT_LE(scene.world.time() - slowedAt, 0.5 + 1e-6);
}

// Slow motion set again after every reset: the resets come every half second of game time,
// at every frame step.
TEST(MissionLevelManager, TimeScaleIsResetEveryHalfSecondOfGameTime) {
  for (double step : {1.0 / 60, 1.0 / 50, 1.0 / 30}) {
    SCOPED_TRACE(::testing::Message() << "frame step " << step);
    MissionScene scene;
    scene.world.setFrameStep(step);
    scene.addLevel({1});
    scene.begin();
    std::vector<double> resets;
    engine::Time::setTimeScale(0.2f);
    // Four resets need about 2 s of game time; the limit of 10 s only ends the loop when resets
    // stay away.
    while (resets.size() < 4 && scene.world.time() < scene.start + 10) {
      scene.world.step();
      // Still slowed, so no reset came in this frame.
      if (scene.world.timeScale() != 1.0f) continue;
      resets.push_back(scene.world.time());
      // Slowing again at once keeps the whole next interval at 0.2, which the tolerance below
      // relies on.
      engine::Time::setTimeScale(0.2f);
    }
    ASSERT_EQ(resets.size(), 4u);
    // At scale 0.2 a frame adds a fifth of its length to game time, so a reset can be off by one
    // such frame: about 0.0067 s at a step of 1/30. The extra microsecond takes up rounding.
    for (std::size_t i = 1; i < resets.size(); ++i)
      EXPECT_NEAR(resets[i] - resets[i - 1], 0.5, 0.2 * step + 1e-6) << "reset " << i;
  }
}

TEST(MissionLevelManager, PauseHoldsUntilResumeOrSecondPress) {
  MissionScene scene;
  scene.addLevel({2});
  scene.begin();
  // Second 7 is past the hand-over at 6, so the pause acts on a level in full play.
  scene.runUntil(7);

  scene.manager->LevelPauseFunction();
  EXPECT_EQ(scene.world.timeScale(), 0.0f);
  EXPECT_TRUE(scene.pausePanel->activeSelf());
  EXPECT_FALSE(scene.counterPanel->activeSelf());
  // Five real seconds would hold ten half-second resets. If the reset counted real time, it would
  // set the scale back to 1 and end the pause.
  scene.world.runFor(5);  // real time: the loop's game-time wait does not advance
  EXPECT_EQ(scene.world.timeScale(), 0.0f);

  scene.manager->resume();
  EXPECT_EQ(scene.world.timeScale(), 1.0f);
  EXPECT_FALSE(scene.pausePanel->activeSelf());
  EXPECT_TRUE(scene.counterPanel->activeSelf());

  scene.manager->LevelPauseFunction();
  scene.manager->LevelPauseFunction();  // the pause control again acts as resume
  EXPECT_EQ(scene.world.timeScale(), 1.0f);
  EXPECT_FALSE(scene.pausePanel->activeSelf());
  EXPECT_TRUE(scene.input->isEnabled());
}

// ---------------------------------------------------------------- before the first stage

TEST(MissionLevelManager, StageOperationsDoNothingBeforeTheFirstStage) {
  MissionScene scene;
  scene.addLevel({1});
  scene.begin();
  // Early enough that no stage has started, so there is nothing to pause and no enemy to switch.
  scene.runUntil(0.5);

  scene.manager->LevelPauseFunction();
  scene.manager->resume();
  scene.manager->ResetEnemy();
  scene.manager->DeactiveEnemy();
  EXPECT_FALSE(scene.pausePanel->activeSelf());
  EXPECT_FALSE(scene.counterPanel->activeSelf());
  EXPECT_FALSE(scene.touchControls->activeSelf());
  // The ignored pause must not have stopped time either, or the level would never reach its first
  // stage.
  EXPECT_EQ(scene.world.timeScale(), 1.0f);

  // Once the stage runs they act again.
  scene.runUntil(1);
  // The same calls as before, now with a spawned enemy: the first hides it and the second brings
  // it back.
  scene.manager->DeactiveEnemy();
  EXPECT_FALSE(scene.stage(0, 0)->EnemySpawn[0]->activeSelf());
  scene.manager->ResetEnemy();
  EXPECT_TRUE(scene.stage(0, 0)->EnemySpawn[0]->activeSelf());
}

TEST(MissionLevelManager, ADeathBeforeTheFirstStageFailsTheLevel) {
  MissionScene scene;
  scene.addLevel({2});
  Prefs::setInt("w", 0);
  Korvane_GameConstants::setCash(500);
  scene.begin();
  scene.runUntil(0.5);

  scene.manager->PlayerKilled();
  EXPECT_TRUE(scene.failPanel->activeSelf());
  scene.manager->PlayerKilled();  // further hits after death change nothing
  // No stage starts behind the failed panel and the controls stay off past the 6 s mark.
  scene.runUntil(8);
  // A counter of 0 and an empty spawn list show that the pending stage start was dropped, not just
  // hidden behind the panel.
  EXPECT_EQ(scene.levels[0]->LevelTriggerCounter, 0);
  EXPECT_TRUE(scene.stage(0, 0)->EnemySpawn.empty());
  EXPECT_FALSE(scene.touchControls->activeSelf());
  EXPECT_FALSE(scene.input->isEnabled());
  EXPECT_TRUE(scene.failPanel->activeSelf());
  EXPECT_EQ(Korvane_GameConstants::getCash(), 500);
}

// ---------------------------------------------------------------- failure

TEST(MissionLevelManager, PlayerDeathFailsTheLevelOnceAndSavesNothing) {
  MissionScene scene;
  scene.addLevel({2});
  Prefs::setInt("w", 0);
  Korvane_GameConstants::setCash(500);
  scene.begin();
  // By now the stage has its enemies and the controls are on, so each check below sees a real
  // change from on to off.
  scene.runUntil(7);
  scene.manager->PlayerKilled();

  EXPECT_TRUE(scene.failPanel->activeSelf());
  EXPECT_FALSE(scene.counterPanel->activeSelf());
  EXPECT_FALSE(scene.touchControls->activeSelf());
  EXPECT_FALSE(scene.input->isEnabled());
  EXPECT_FALSE(scene.crosshair->isEnabled());
  for (const auto& enemy : scene.stage(0, 0)->EnemySpawn) EXPECT_FALSE(enemy->activeSelf());
  // Failing does not freeze the game; the scale stays at 1, unlike in a pause.
  EXPECT_EQ(scene.world.timeScale(), 1.0f);

  // A second report of the same death changes nothing.
  scene.failPanel->setActive(false);
  // The panel was hidden by hand just before, so a second run of the failure would show it again
  // and be caught.
  scene.manager->PlayerKilled();
  EXPECT_FALSE(scene.failPanel->activeSelf());

  // Long enough for a late completion to show up, since that would pay after three seconds.
  scene.runUntil(20);
  EXPECT_EQ(Korvane_GameConstants::getCash(), 500);
  // Asks for the key itself, because reading a number could not tell a stored 0 from nothing
  // stored.
  EXPECT_FALSE(Prefs::hasKey("RainLevel"));
  EXPECT_FALSE(scene.completePanel->activeSelf());
}

TEST(MissionLevelManager, PlayerDamageHandlerReportsTheDeathThatFailsTheLevel) {
  MissionScene scene;
  scene.addLevel({1});
  auto* damage = scene.player->addComponent<vp_FPPlayerDamageHandler>();
  // The manager is made before begin() so that the damage handler already holds it when play
  // starts.
  damage->GLMS = scene.addManager();
  scene.begin();
  scene.runUntil(7);
  // One hit of 60 must leave the player alive, while the second brings the damage to 120 and
  // kills. This shows that the handler reports the death and not every hit.
  damage->Damage(kits::fp::vp_DamageInfo(60, nullptr));
  EXPECT_FALSE(scene.failPanel->activeSelf());
  damage->Damage(kits::fp::vp_DamageInfo(60, nullptr));
  EXPECT_TRUE(scene.failPanel->activeSelf());
  EXPECT_FALSE(scene.input->isEnabled());
}

TEST(MissionLevelManager, DeathDuringLevelStartKeepsControlsOff) {
  MissionScene scene;
  scene.addLevel({2});
  scene.begin();
  // Between the first stage and the hand-over at second 6: the controls are still due to be
  // switched on, and the death has to stop that.
  scene.runUntil(3);
  scene.manager->PlayerKilled();
  scene.runUntil(8);
  EXPECT_FALSE(scene.touchControls->activeSelf());
  EXPECT_FALSE(scene.input->isEnabled());
  EXPECT_FALSE(scene.crosshair->isEnabled());
  EXPECT_FALSE(scene.interaction->isEnabled());
}

TEST(MissionLevelManager, PauseAndResumeDuringLevelStartStillHandControlsOverAtSix) {
  MissionScene scene;
  scene.addLevel({2});
  scene.begin();
  scene.runUntil(3);
  scene.manager->LevelPauseFunction();
  // With time stopped, these two real seconds add no game time. The level is still at second 3
  // when it resumes and has three seconds left until the hand-over.
  scene.world.runFor(2);
  scene.manager->resume();
  scene.runUntil(6);
  EXPECT_TRUE(scene.interaction->isEnabled());
  EXPECT_TRUE(scene.touchControls->activeSelf());
}

// ---------------------------------------------------------------- completion

TEST(MissionLevelManager, CompletionShowsPanelAfterThreeSecondsAndPays) {
  MissionScene scene;
  scene.addLevel({1});
  // "w" picks the chapter whose progress is saved, while "chapter" picks how the reward is worked
  // out; 4 makes the tally use the panel's own price.
  Prefs::setInt("w", 4);
  Prefs::setInt("chapter", 4);
  scene.tally->LevelPrice = 100;
  Korvane_GameConstants::setCash(50);
  scene.begin();
  scene.runUntil(7);
  // The level has one stage with one enemy, so this kill clears it.
  scene.kill(scene.stage(0, 0)->EnemySpawn[0]);
  // The three seconds count from here in game time.
  const double cleared = scene.world.time();

  while (scene.world.time() + 1e-6 < cleared + 3 - kFrame) scene.world.step();
  // One frame before the wait is over: no panel, no money, and the player still has control.
  EXPECT_FALSE(scene.completePanel->activeSelf());
  EXPECT_TRUE(scene.counterPanel->activeSelf());
  EXPECT_TRUE(scene.input->isEnabled());  // play goes on during the wait
  EXPECT_EQ(Korvane_GameConstants::getCash(), 50);

  while (scene.world.time() + 1e-6 < cleared + 3) scene.world.step();
  EXPECT_TRUE(scene.completePanel->activeSelf());
  EXPECT_FALSE(scene.counterPanel->activeSelf());
  EXPECT_FALSE(scene.input->isEnabled());
  EXPECT_FALSE(scene.touchControls->activeSelf());
  EXPECT_EQ(Korvane_GameConstants::getCash(), 50 + 140);  // both goals met at 0
  // Progress and selection both started unset, so the finished level 0 was the newest open one and
  // progress goes from 0 to 1.
  EXPECT_EQ(Korvane_GameConstants::getScifiLevel(), 1);
  EXPECT_EQ(scene.world.timeScale(), 1.0f);
}

struct ProgressCase {
  int w;
  // Stored for all six chapters, not just the one being played.
  int progress;
  int selected;
  // Expected for chapter w alone; the other chapters must keep the starting progress.
  int expected;
};

class MissionProgressSaving : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(MissionProgressSaving, CompletionAdvancesOnlyTheNewestOpenLevelUpToTheCap) {
  const ProgressCase& c = GetParam();
  MissionScene scene;
  // Adds levels 0 to selected, but never more than forty. A selection of 40 therefore points one
  // past the end and is played as level 39.
  for (int i = 0; i <= std::min(c.selected, 39); ++i) scene.addLevel({1});
  Prefs::setInt("w", c.w);
  Prefs::setInt("chapter", 4);  // reward from the panel alone
  // Every chapter gets the same numbers, so an advance written to the wrong chapter's key cannot
  // go unnoticed.
  for (int chapter = 0; chapter < 6; ++chapter) {
    Prefs::setInt(kProgressKeys[chapter], c.progress);
    Prefs::setInt(kSelectedKeys[chapter], c.selected);
  }
  scene.begin();
  // Completes the level directly, with no kills, since only the saving matters here; 3.5 s then
  // covers the three-second wait.
  scene.manager->LevelCompleteFunction();
  scene.runUntil(3.5);

  for (int chapter = 0; chapter < 6; ++chapter)
    EXPECT_EQ(Prefs::getInt(kProgressKeys[chapter]), chapter == c.w ? c.expected : c.progress)
        << kProgressKeys[chapter];
  EXPECT_EQ(Korvane_GameConstants::getCash(), 40);  // the reward is paid in every case
}

// Progress moves by one when the selected level equals it: 5 and 5 give 6, while 5 and 2 stay at
// 5. The cap then holds it, at 39 for snow and 40 for the other chapters, so 38 becomes 39 but
// snow's 39 stays.
INSTANTIATE_TEST_SUITE_P(
    Chapters, MissionProgressSaving,
    ::testing::Values(ProgressCase{0, 5, 5, 6},     // newest open level: next one opens
                      ProgressCase{0, 5, 2, 5},     // replay: progress stays
                      ProgressCase{1, 0, 0, 1},     //
                      ProgressCase{2, 38, 38, 39},  // snow reaches its cap
                      ProgressCase{2, 39, 39, 39},  // and stays there
                      ProgressCase{2, 39, 4, 39},   //
                      ProgressCase{1, 39, 39, 40},  // the other chapters cap at 40
                      ProgressCase{1, 40, 39, 40},  //
                      ProgressCase{3, 40, 40, 40},  //
                      ProgressCase{4, 12, 12, 13},  //
                      ProgressCase{5, 7, 7, 8},     // team deathmatch
                      ProgressCase{5, 40, 40, 40},  //
                      ProgressCase{3, 45, 39, 45},  // beyond the cap: never lowered
                      ProgressCase{7, 3, 3, 3}));   // unknown chapter: nothing stored

TEST(MissionLevelManager, CompletionOfReplayedLevelReadsTallyBeforeProgressMoves) {
  MissionScene scene;
  for (int i = 0; i < 3; ++i) scene.addLevel({1});
  Prefs::setInt("w", 1);
  Prefs::setInt("chapter", 1);
  Korvane_GameConstants::setDesertLevel(2);
  Korvane_GameConstants::setDesertLevelSelected(2);
  // Progress 2 reads Desert row 3, with goals of 5 head shots and 6 orbs. Ten head shots meet
  // theirs and three orbs do not, so the reward is 350 + 20 = 370.
  Korvane_GameScoreManagerScript::HeadShoot = 10;
  Korvane_GameScoreManagerScript::OrbsCollected = 3;
  scene.begin();
  scene.manager->LevelCompleteFunction();
  scene.runUntil(3.5);
  // If the new progress were saved before the tally ran, the reward would come from the row after
  // the one just played.
  EXPECT_EQ(scene.tally->score, 370);  // row of progress 2, not 3
  EXPECT_EQ(Korvane_GameConstants::getDesertLevel(), 3);
}

// ---------------------------------------------------------------- leaving the scene

TEST(MissionLevelManager, AdvertisingPlacementsAreSettings) {
  MissionScene scene;
  scene.addLevel({1});
  // The manager has to exist before its placement can be set.
  scene.addManager();
  scene.manager->interOnModeSelection = "mode-placement";
  scene.begin();
  scene.manager->ads();
  // Compares the whole list, so an extra request fails as well as a wrong name.
  EXPECT_EQ(AdvertisingWrapper::interstitialRequests(),
            (std::vector<std::string>{"mode-placement"}));
  // The test never sets this one, so it must come with a value of its own.
  EXPECT_FALSE(scene.manager->interOnSelectionAdUnitId.empty());
}

// Writes a two-scene build (menu, one chapter) into a temporary folder. The chapter holds a
// manager and two levels, each with a stage of one slot.
std::string writeBuild(const std::filesystem::path& dir) {
  // The order gives the scene indices: 0 is the menu and 1 the chapter. Each stream is a temporary
  // that closes at the end of its statement, so the files are complete before a world reads them.
  std::ofstream(dir / "build.json") << R"({"scenes": [
      {"name": "KorvaneMainMenu", "file": "menu.json"},
      {"name": "rainGame Scene", "file": "rain.json"}]})";
  // The menu needs no objects; the test only checks that it gets loaded.
  std::ofstream(dir / "menu.json") << R"({"name": "KorvaneMainMenu", "objects": []})";
  // Objects refer to each other by "id", while the tests find the levels by "name". Both levels
  // are stored inactive, so a level seen active was switched on by the manager.
  std::ofstream(dir / "rain.json") << R"({"name": "rainGame Scene", "objects": [
    {"id": "player", "name": "Player", "components": [{"type": "vp_FPInput"}]},
    {"id": "soldier", "name": "Soldier", "active": false, "components": [
      {"type": "CharacterHealth"}, {"type": "EnemyHealthAnalyzerScript"},
      {"type": "enemyNaviagtorScript", "enabled": false, "go": "soldier"},
      {"type": "WaypointFollower"}]},
    {"id": "spawn", "name": "Spawn", "transform": {"position": [0, 0, 10]}},
    {"id": "level0", "name": "Level0", "active": false, "components": [
      {"type": "ForestLevelScript", "PlayerObject": "player", "enemy": ["soldier"],
       "LevelTriggers": ["stage0"]}],
     "children": [{"id": "stage0", "name": "Stage", "active": false, "components": [
       {"type": "levelTriggerObjectScript", "CoverAgentSetupObj": [{"spawnPoint": "spawn"}]}]}]},
    {"id": "level1", "name": "Level1", "active": false, "components": [
      {"type": "ForestLevelScript", "PlayerObject": "player", "enemy": ["soldier"],
       "LevelTriggers": ["stage1"]}],
     "children": [{"id": "stage1", "name": "Stage", "active": false, "components": [
       {"type": "levelTriggerObjectScript", "CoverAgentSetupObj": [{"spawnPoint": "spawn"}]}]}]},
    {"name": "LevelManager", "components": [
      {"type": "ForestLevelManagerScript", "GameLevels": ["level0", "level1"]}]}
  ]})";
  return dir.string();
}

// A world with the build on disk that records each scene load. The load callback keeps a pointer
// to this object, so it must stay where it was built.
struct LoadedBuild {
  LoadedBuild() {
    mission_test::resetSavedState();
    world.setScenesFolder(writeBuild(folder.path()));
    // Names, files and order must match what writeBuild() put into the folder.
    world.setBuild({{"KorvaneMainMenu", "menu.json"}, {"rainGame Scene", "rain.json"}});
    world.onSceneLoaded([this](const std::string& name, int index) {
      loads.push_back(name + "#" + std::to_string(index));
      scaleAtLoad = engine::Time::timeScale();
    });
  }
  ~LoadedBuild() { mission_test::resetSavedState(); }

  // Looks the level up anew on each call, because a reload replaces the objects and an old pointer
  // would dangle.
  SceneObject* level(int i) const { return world.find("Level" + std::to_string(i)); }

  // Declared before the world so that it is destroyed after it, and the scene files last as long
  // as the world does.
  korvane_test::TempFolder folder;
  engine::World world;
  std::vector<std::string> loads;
  // Time scale at the latest load; -1 stands for no load yet.
  float scaleAtLoad = -1;
};

TEST(MissionLevelManager, RestartReloadsTheSameSceneAndLevel) {
  LoadedBuild build;
  Prefs::setInt("w", 0);
  Korvane_GameConstants::setRainLevelSelected(1);
  ASSERT_TRUE(build.world.loadSceneNow(1));
  build.world.runFor(2);
  // A Ref turns false once its object is destroyed, which lets the test see that the old manager
  // has gone.
  engine::Ref<ForestLevelManagerScript> first = ForestLevelManagerScript::_instance;
  ASSERT_TRUE(first);
  ASSERT_TRUE(build.level(1)->activeSelf());
  // Drops the record of the first load, so that only the restart's own load is compared.
  build.loads.clear();

  // A slowed game shows that the restart puts the scale back to 1 before the scene loads.
  engine::Time::setTimeScale(0.3f);
  first->RestartLevel();
  build.world.step();
  EXPECT_EQ(build.loads, (std::vector<std::string>{"rainGame Scene#1"}));
  EXPECT_EQ(build.scaleAtLoad, 1.0f);
  EXPECT_FALSE(first);  // the old scene is gone
  // The previous step loaded the scene; this one gives the new manager a frame to start before its
  // choice is read.
  build.world.step();
  ASSERT_TRUE(ForestLevelManagerScript::_instance);
  EXPECT_EQ(ForestLevelManagerScript::_instance->levelselectedbyPlayer, 1);
  EXPECT_TRUE(build.level(1)->activeSelf());
  EXPECT_FALSE(build.level(0)->activeSelf());
}

TEST(MissionLevelManager, BackToMenuWhilePausedRestoresTimeAndAsksForAnAdvertisement) {
  LoadedBuild build;
  ASSERT_TRUE(build.world.loadSceneNow(1));
  build.world.runFor(7);
  ForestLevelManagerScript* manager = ForestLevelManagerScript::_instance.get();
  ASSERT_NE(manager, nullptr);
  manager->interOnSelectionAdUnitId = "menu-placement";
  // Leaving from a pause is the hard case: a scale left at 0 would carry over into the menu.
  manager->LevelPauseFunction();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  build.loads.clear();

  manager->JumpToMainMenu();
  // Already restored when the call returns, one step before the menu loads.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(AdvertisingWrapper::interstitialRequests(),
            (std::vector<std::string>{"menu-placement"}));
  EXPECT_TRUE(build.loads.empty());  // loads at the end of the frame
  build.world.step();
  EXPECT_EQ(build.loads, (std::vector<std::string>{"KorvaneMainMenu#0"}));
  EXPECT_EQ(build.scaleAtLoad, 1.0f);
}

}  // namespace
