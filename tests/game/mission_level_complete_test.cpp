#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/mission/Korvane_GameLevelCompleteScript.h"
#include "game/state/Korvane_GameConstants.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "mission_test_support.h"

namespace {

using engine::Prefs;
using engine::SceneObject;

// The level-complete panel with its six goal marks and the reward text.
struct CompletePanel {
  CompletePanel() {
    mission_test::resetSavedState();
    SceneObject* panel = world.createObject("LevelComplete");
    tally = panel->addComponent<Korvane_GameLevelCompleteScript>();
    tally->AccuracyUnComplete = mark("AccuracyUnComplete", panel);
    tally->AccuracyComplete = mark("AccuracyComplete", panel);
    tally->HeadUnComplete = mark("HeadUnComplete", panel);
    tally->HeadComplete = mark("HeadComplete", panel);
    tally->OrbsUnComplete = mark("OrbsUnComplete", panel);
    tally->OrbsComplete = mark("OrbsComplete", panel);
    text = world.createObject("Reward", &panel->transform())->addComponent<engine::ui::Text>();
    tally->LevelRewardMoneyText = text;
    world.step();
  }
  ~CompletePanel() { mission_test::resetSavedState(); }

  SceneObject* mark(const std::string& name, SceneObject* panel) {
    SceneObject* g = world.createObject(name, &panel->transform());
    g->setActive(name.find("Un") == std::string::npos);  // scene state must not matter
    return g;
  }

  engine::World world;
  Korvane_GameLevelCompleteScript* tally = nullptr;
  engine::ui::Text* text = nullptr;
};

// One row of input and expected outcome. The progress counts from 0, so progress 2 reads table row
// 3, and panelPrice matters only for chapters that have no table.
struct TallyCase {
  const char* name;
  int chapter;
  const char* progressKey;
  int progress;
  int headShots;
  int orbs;
  int panelPrice;
  int reward;
  bool headMet;
  bool orbsMet;
};

class MissionTally : public ::testing::TestWithParam<TallyCase> {};

TEST_P(MissionTally, RewardComesFromTheTableRowOfTheChapterIndex) {
  const TallyCase& c = GetParam();
  CompletePanel panel;
  Prefs::setInt("chapter", c.chapter);
  Prefs::setInt("w", c.chapter);
  // Progress of every other chapter is far from the one the table is read with.
  for (const char* key : {"RainLevel", "DesertLevel", "SnowLevel", "CityLevel"})
    Prefs::setInt(key, 5);
  Prefs::setInt(c.progressKey, c.progress);
  Korvane_GameScoreManagerScript::HeadShoot = c.headShots;
  Korvane_GameScoreManagerScript::OrbsCollected = c.orbs;
  Korvane_GameConstants::setCash(1000);
  panel.tally->LevelPrice = c.panelPrice;

  panel.tally->SetLevelComplete(300);

  EXPECT_EQ(panel.tally->score, c.reward);
  EXPECT_EQ(Korvane_GameConstants::getCash(), 1000 + c.reward);  // paid at once
  EXPECT_FALSE(panel.tally->AccuracyUnComplete->activeSelf());
  EXPECT_TRUE(panel.tally->AccuracyComplete->activeSelf());
  EXPECT_EQ(panel.tally->HeadComplete->activeSelf(), c.headMet);
  EXPECT_EQ(panel.tally->HeadUnComplete->activeSelf(), !c.headMet);
  EXPECT_EQ(panel.tally->OrbsComplete->activeSelf(), c.orbsMet);
  EXPECT_EQ(panel.tally->OrbsUnComplete->activeSelf(), !c.orbsMet);
}

// Worked sums: Desert row 3 pays 350 + 20 = 370 with heads met and orbs short, Rain pays 100 + 40
// = 140, and City past its last row pays 400 + 40 = 440.
INSTANTIATE_TEST_SUITE_P(
    Rows, MissionTally,
    ::testing::Values(
        // Desert row 3 (6 orbs, 5 heads, 350): heads met, orbs short.
        TallyCase{"DesertProgress2", 1, "DesertLevel", 2, 10, 3, 0, 370, true, false},
        // Rain reads the Snow table with the snow progress: row 1 (1, 1, 100).
        TallyCase{"RainReadsSnowRow1", 0, "SnowLevel", 0, 1, 1, 0, 140, true, true},
        // Snow reads the City table with the city progress: row 1 (2, 2, 200).
        TallyCase{"SnowReadsCityRow1", 2, "CityLevel", 0, 1, 2, 0, 220, false, true},
        // Other chapters keep the panel's own values: goals 0 are met.
        TallyCase{"Chapter3PanelPrice", 3, "CityLevel", 0, 0, 0, 0, 40, true, true},
        TallyCase{"TeamDeathmatchPanelPrice", 5, "TDMLevel", 9, 0, 0, 250, 290, true, true},
        // Past the table: its last row (Desert 7: 8, 5, 350; City 7: 8, 5, 400).
        TallyCase{"DesertProgressPastTable", 1, "DesertLevel", 7, 4, 7, 0, 350, false, false},
        TallyCase{"CityProgressFarPastTable", 2, "CityLevel", 40, 5, 8, 0, 440, true, true},
        TallyCase{"SnowProgressPastTable", 0, "SnowLevel", 12, 3, 5, 0, 390, true, true},
        // A corrupt negative progress value reads the first row.
        TallyCase{"NegativeProgress", 1, "DesertLevel", -2, 0, 0, 0, 150, false, false}),
    [](const ::testing::TestParamInfo<TallyCase>& info) { return info.param.name; });

TEST(MissionTallyCount, CountsUpByFiftyPerSecondOfGameTime) {
  CompletePanel panel;
  Prefs::setInt("chapter", 4);
  panel.tally->LevelPrice = 360;  // + 20 + 20 = 400
  const double started = panel.world.time();
  panel.tally->SetLevelComplete(0);
  EXPECT_EQ(panel.text->text, "1");  // the first step runs at once
  EXPECT_EQ(Korvane_GameConstants::getCash(), 400);

  auto runTo = [&](double t) {
    while (panel.world.time() + 1e-6 < started + t) panel.world.step();
  };
  runTo(1);
  EXPECT_EQ(panel.text->text, "51");
  runTo(7.96);
  EXPECT_EQ(panel.text->text, "399");
  runTo(7.98);
  EXPECT_EQ(panel.text->text, "400");
  EXPECT_EQ(panel.tally->displayScore, 400);
  runTo(12);
  EXPECT_EQ(panel.text->text, "400");
}

TEST(MissionTallyCount, SlowMotionStretchesTheCount) {
  CompletePanel panel;
  Prefs::setInt("chapter", 4);
  panel.tally->LevelPrice = 60;
  panel.world.setTimeScale(0.5f);
  panel.tally->SetLevelComplete(0);
  panel.world.runFor(1);  // half a second of game time
  EXPECT_EQ(panel.text->text, "26");
}

TEST(MissionTallyCount, ZeroRewardNeverWritesTheText) {
  CompletePanel panel;
  Prefs::setInt("chapter", 4);
  panel.tally->HeadShotToCollectTotal = 1;
  panel.tally->OrbsToCollectTotal = 1;
  panel.text->text = "-";
  panel.tally->SetLevelComplete(0);
  panel.world.runFor(2);
  EXPECT_EQ(panel.text->text, "-");
  EXPECT_EQ(Korvane_GameConstants::getCash(), 0);
}

TEST(MissionTallyCount, SecondTallyRestartsTheCountInsteadOfRunningTwo) {
  CompletePanel panel;
  Prefs::setInt("chapter", 1);
  panel.tally->SetLevelComplete(0);  // Desert row 1: 150, goals unmet
  panel.world.runFor(1);
  panel.tally->SetLevelComplete(0);
  EXPECT_EQ(panel.text->text, "1");
  panel.world.runFor(1);
  EXPECT_EQ(panel.text->text, "51");
}

}  // namespace

namespace {

// Each goal's row shows the player's figure against the goal, met or not: head shots and
// orbs as "COUNT / GOAL", accuracy as hits over shots fired.
TEST(MissionTallyFigures, EachRowShowsThePlayersFigureAgainstTheGoal) {
  CompletePanel panel;
  auto figure = [&](const char* name) {
    auto* t = panel.world.createObject(name)->addComponent<engine::ui::Text>();
    return t;
  };
  engine::ui::Text* accuracy = figure("Accuracy");
  engine::ui::Text* heads = figure("Heads");
  engine::ui::Text* orbs = figure("Orbs");
  panel.tally->AccuracyFigureText = accuracy;
  panel.tally->HeadFigureText = heads;
  panel.tally->OrbsFigureText = orbs;
  Prefs::setInt("chapter", 1);
  Prefs::setInt("DesertLevel", 2);  // row 3: orbs 6, head shots 5
  Korvane_GameScoreManagerScript::HeadShoot = 5;
  Korvane_GameScoreManagerScript::BodyShot = 12;
  Korvane_GameScoreManagerScript::OrbsCollected = 3;
  Korvane_GameScoreManagerScript::BulletsFired = 25;
  panel.tally->SetLevelComplete(0);
  EXPECT_EQ(heads->text, "5 / 5");  // met
  EXPECT_EQ(orbs->text, "3 / 6");   // not met
  EXPECT_EQ(accuracy->text, "68 %");
}

TEST(MissionTallyFigures, AccuracyIsAWholePercentageAtMostAHundred) {
  EXPECT_EQ(Korvane_GameLevelCompleteScript::accuracyFigure(0, 0), "0 %");
  EXPECT_EQ(Korvane_GameLevelCompleteScript::accuracyFigure(2, 3), "67 %");
  EXPECT_EQ(Korvane_GameLevelCompleteScript::accuracyFigure(9, 4), "100 %");
  EXPECT_EQ(Korvane_GameLevelCompleteScript::countFigure(0, 3), "0 / 3");
}

}  // namespace
