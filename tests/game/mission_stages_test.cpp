/*
 * Plays whole missions in a test scene and checks what happens at which second. A level starts its
 * first stage at one second; the stage spawns its enemies and shows its objective, then brings
 * markers and counter after four seconds and the ammunition read-out after seven. Deaths count the
 * stage down, and the last one starts the next stage at once or, after the final stage, shows the
 * complete panel three seconds later. Pause, resume and player death act through the manager on
 * the enemies of the current stage. Times count from the level's start, so a stage's delays are
 * added to the second it began.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "kits/ai/SoldierAI.h"
#include "mission_test_support.h"

namespace {

using engine::SceneObject;
using mission_test::MissionScene;

// Timed events are checked one frame before they are due and again when due, which pins them to a
// single frame.
constexpr double kFrame = 1.0 / 60.0;

// Reads the label from the first child of each OnScreenMarker, in child order. Off-screen images
// and the objective dialog sit in the same container and are skipped by name, so a marker pair
// yields one label.
std::vector<std::string> childLabels(const SceneObject& container) {
  std::vector<std::string> labels;
  for (engine::Transform* child : container.transform().children()) {
    const auto* text = child->childCount() > 0
                           ? child->child(0)->sceneObject()->getComponent<engine::ui::Text>()
                           : nullptr;
    if (text && child->sceneObject()->name == "OnScreenMarker") labels.push_back(text->text);
  }
  return labels;
}

enemyNaviagtorScript* markersOf(const engine::Ref<SceneObject>& enemy) {
  return enemy->getComponent<enemyNaviagtorScript>();
}

TEST(MissionStages, LevelStartShowsStageAtOneSecondAndControlsAtSix) {
  MissionScene scene;
  ForestLevelScript* level = scene.addLevel({2});
  scene.begin();
  SceneObject* stageObject = level->LevelTriggers[0].get();

  EXPECT_TRUE(level->sceneObject()->activeSelf());
  EXPECT_EQ(scene.player->transform().position(), glm::vec3(0, 0, -5));
  EXPECT_FALSE(scene.input->isEnabled());

  scene.runUntil(1 - kFrame);
  EXPECT_FALSE(stageObject->activeSelf());
  // The stage has no enemies at all until it starts; they are spawned then, not merely shown.
  EXPECT_TRUE(scene.stage(0, 0)->EnemySpawn.empty());
  scene.runUntil(1);
  EXPECT_TRUE(stageObject->activeSelf());
  // The counter is the number of stages started so far, which also makes it the index of the next
  // one.
  EXPECT_EQ(level->LevelTriggerCounter, 1);
  ASSERT_EQ(scene.stage(0, 0)->EnemySpawn.size(), 2u);

  scene.runUntil(6 - kFrame);
  EXPECT_FALSE(scene.touchControls->activeSelf());
  EXPECT_FALSE(scene.input->isEnabled());
  EXPECT_FALSE(scene.interaction->isEnabled());
  scene.runUntil(6);
  EXPECT_TRUE(scene.touchControls->activeSelf());
  EXPECT_TRUE(scene.input->isEnabled());
  EXPECT_TRUE(scene.crosshair->isEnabled());
  EXPECT_TRUE(scene.interaction->isEnabled());
}

TEST(MissionStages, StageSpawnsEnemiesAtSlotsWithRoutesAndShowsObjective) {
  MissionScene scene;
  scene.addLevel({2});
  scene.begin();
  scene.runUntil(1);
  levelTriggerObjectScript* stage = scene.stage(0, 0);

  for (std::size_t k = 0; k < 2; ++k) {
    const engine::Ref<SceneObject>& enemy = stage->EnemySpawn[k];
    EXPECT_TRUE(enemy->activeInHierarchy());
    EXPECT_EQ(enemy->name, "Soldier");
    // Slot k lies at x = 2k, so the two soldiers stand at x = 0 and x = 2. Their routes end at x =
    // k, which would expose an enemy given its neighbour's route.
    EXPECT_EQ(enemy->transform().position(), glm::vec3(float(k) * 2, 0, 10));
    auto* analyzer = enemy->getComponent<EnemyHealthAnalyzerScript>();
    EXPECT_EQ(analyzer->LTOS.get(), stage);
    EXPECT_EQ(analyzer->target.get(), scene.player);
    const auto* follower = enemy->getComponent<kits::ai::WaypointFollower>();
    ASSERT_EQ(follower->Waypoints.size(), 1u);
    EXPECT_EQ(follower->Waypoints[0].Position, glm::vec3(float(k), 0, 20));
    EXPECT_FALSE(markersOf(enemy)->isEnabled());
  }

  // The dialog is a copy placed under the indicators. It is hidden after its four seconds, not
  // destroyed, so this pointer stays usable for the later checks.
  engine::Transform* dialog = scene.indicators->transform().find("ObjectiveDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->sceneObject()->activeSelf());
  EXPECT_TRUE(glm::all(glm::epsilonEqual(dialog->localPosition(), glm::vec3(0, 132.4f, 0), 1e-4f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(dialog->localScale(), glm::vec3(1.3f), 1e-6f)));
  EXPECT_EQ(dialog->sceneObject()->getComponent<LevelObjectScript>()->ObjectiveText->text,
            "Objective 0");
  EXPECT_FALSE(scene.objective->activeSelf());  // the template stays hidden

  scene.runUntil(5 - kFrame);
  EXPECT_TRUE(dialog->sceneObject()->activeSelf());
  scene.runUntil(5);
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
}

TEST(MissionStages, MarkersAndCounterComeFourSecondsAfterStageStart) {
  MissionScene scene;
  scene.addLevel({2});
  scene.begin();
  // The stage began at 1, so its markers are due at 1 + 4 = 5.
  scene.runUntil(5 - kFrame);
  levelTriggerObjectScript* stage = scene.stage(0, 0);
  EXPECT_FALSE(scene.counterPanel->activeSelf());
  EXPECT_FALSE(markersOf(stage->EnemySpawn[0])->isEnabled());
  EXPECT_TRUE(childLabels(*scene.indicators).empty());

  scene.runUntil(5);
  EXPECT_TRUE(scene.counterPanel->activeSelf());
  EXPECT_EQ(scene.counterText->text, "2");
  for (const auto& enemy : stage->EnemySpawn) {
    enemyNaviagtorScript* markers = markersOf(enemy);
    EXPECT_TRUE(markers->isEnabled());
    ASSERT_TRUE(markers->OnScreenSprite);
    ASSERT_TRUE(markers->OffScreenSprite);
    EXPECT_EQ(markers->CC.get(), scene.camera);
    EXPECT_EQ(markers->OnScreenSprite->transform()->parent(), &scene.indicators->transform());
  }
  // Two enemy markers, then the stage pointer with its own label.
  EXPECT_EQ(childLabels(*scene.indicators),
            (std::vector<std::string>{"ENEMY", "ENEMY", "Target 0"}));
}

TEST(MissionStages, AmmunitionReadOutComesSevenSecondsAfterStageStart) {
  MissionScene scene;
  scene.addLevel({1});
  scene.begin();
  // The read-out is due at 1 + 7 = 8.
  scene.runUntil(8 - kFrame);
  EXPECT_FALSE(scene.ammoDisplay->isEnabled());
  scene.runUntil(8);
  EXPECT_TRUE(scene.ammoDisplay->isEnabled());
}

TEST(MissionStages, EnemyKilledBeforeMarkersGetsNoneAndIsCounted) {
  MissionScene scene;
  scene.addLevel({2});
  scene.begin();
  scene.runUntil(2);
  levelTriggerObjectScript* stage = scene.stage(0, 0);
  scene.kill(stage->EnemySpawn[0]);
  EXPECT_EQ(stage->levelEnemyCount, 1);

  // The marker pass at 5 seconds skips the dead enemy, although it still has its place in
  // EnemySpawn, and the counter starts from the living ones.
  scene.runUntil(5);
  EXPECT_EQ(scene.counterText->text, "1");
  EXPECT_FALSE(markersOf(stage->EnemySpawn[0])->isEnabled());
  EXPECT_FALSE(markersOf(stage->EnemySpawn[0])->OnScreenSprite);
  EXPECT_TRUE(markersOf(stage->EnemySpawn[1])->isEnabled());
  EXPECT_EQ(childLabels(*scene.indicators), (std::vector<std::string>{"ENEMY", "Target 0"}));
}

TEST(MissionStages, ThreeStagesOfTwoThreeOneCountDownAndCompleteAfterSixthDeath) {
  MissionScene scene;
  ForestLevelScript* level = scene.addLevel({2, 3, 1});
  scene.begin();

  // Collects the counter's texts in order, dropping empty ones and direct repeats. A cleared
  // stage's "0" stays on display until the next stage's markers come, so it appears once between
  // two countdowns.
  std::vector<std::string> shown;
  auto watch = [&] {
    if (scene.counterText->text.empty()) return;
    if (shown.empty() || shown.back() != scene.counterText->text)
      shown.push_back(scene.counterText->text);
  };
  auto runWatching = [&](double seconds) {
    const double until = scene.world.time() + seconds;
    // The small tolerance keeps rounding in the summed frame times from adding an extra step.
    while (scene.world.time() + 1e-6 < until) {
      scene.world.step();
      watch();
    }
  };

  int deaths = 0;
  for (std::size_t s = 0; s < 3; ++s) {
    // The first stage starts one second into the level, later ones at the previous stage's last
    // death. Its markers therefore come at 5 seconds and theirs 4 seconds after that death, so
    // both waits end half a second past them.
    runWatching(s == 0 ? 5.5 : 4.5);  // past the stage's marker sequence
    levelTriggerObjectScript* stage = scene.stage(0, s);
    ASSERT_TRUE(stage->sceneObject()->activeSelf());
    for (const auto& enemy : stage->EnemySpawn) {
      scene.kill(enemy);
      // Looked at after each death, since several enemies die here without a watched run in
      // between and values such as "1" would be missed.
      watch();
      ++deaths;
    }
    if (s < 2) {
      EXPECT_FALSE(stage->sceneObject()->activeSelf()) << "cleared stage " << s << " stays shown";
      EXPECT_TRUE(scene.stage(0, s + 1)->sceneObject()->activeSelf());
      // Clearing stage 0 starts stage 1, which makes two stages started: s + 2.
      EXPECT_EQ(level->LevelTriggerCounter, int(s) + 2);
    }
  }
  EXPECT_EQ(deaths, 6);
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0", "3", "2", "1", "0", "1", "0"}));
  EXPECT_TRUE(scene.stage(0, 2)->sceneObject()->activeSelf());  // the last stage stays shown

  // The panel's three seconds count from the last death, not from the start of the stage.
  const double lastDeath = scene.world.time();
  while (scene.world.time() + 1e-6 < lastDeath + 3 - kFrame) scene.world.step();
  EXPECT_FALSE(scene.completePanel->activeSelf());
  while (scene.world.time() + 1e-6 < lastDeath + 3) scene.world.step();
  EXPECT_TRUE(scene.completePanel->activeSelf());
}

TEST(MissionStages, NextStageStartsAtOnceAndClearedStageMarkerSequenceStops) {
  MissionScene scene;
  scene.addLevel({1, 1});
  scene.begin();
  scene.runUntil(2);
  // The kill at 2 seconds starts the second stage at 2, with markers due at 6. The first stage's
  // markers were due at 5, so the empty check just before 6 also shows that its sequence was
  // stopped.
  scene.kill(scene.stage(0, 0)->EnemySpawn[0]);  // cleared before its markers
  const double second = scene.world.time();
  levelTriggerObjectScript* next = scene.stage(0, 1);
  ASSERT_EQ(next->EnemySpawn.size(), 1u);

  // Only the second stage's pointer appears, four seconds after it started.
  while (scene.world.time() + 1e-6 < second + 4 - kFrame) scene.world.step();
  EXPECT_TRUE(childLabels(*scene.indicators).empty());
  while (scene.world.time() + 1e-6 < second + 4) scene.world.step();
  EXPECT_EQ(childLabels(*scene.indicators), (std::vector<std::string>{"ENEMY", "Target 1"}));
  EXPECT_EQ(scene.counterText->text, "1");
}

TEST(MissionStages, AClearedStageTakesItsMarkerPairsAndObjectiveDialogAlong) {
  MissionScene scene;
  scene.addLevel({2, 1});
  scene.begin();
  scene.runUntil(6);
  // Two enemy pairs, the stage pointer pair and the (hidden) objective dialog.
  EXPECT_EQ(scene.indicators->transform().childCount(), 7u);
  // Two images for each of the two enemies, two for the stage pointer and one dialog make 7. The
  // stage keeps all of them in its own list, which lets it remove them when it ends.
  EXPECT_EQ(scene.stage(0, 0)->copies().size(), 7u);
  scene.kill(scene.stage(0, 0)->EnemySpawn[0]);
  scene.kill(scene.stage(0, 0)->EnemySpawn[1]);
  scene.world.step();
  EXPECT_TRUE(scene.stage(0, 0)->ended());
  EXPECT_TRUE(scene.stage(0, 0)->copies().empty());
  ASSERT_EQ(scene.indicators->transform().childCount(), 1u) << "the next stage's dialog only";
  EXPECT_EQ(scene.indicators->transform().child(0)->sceneObject()->name, "ObjectiveDialog");

  // The last stage, cleared before its markers were due, stays shown but places none.
  scene.kill(scene.stage(0, 1)->EnemySpawn[0]);
  scene.world.step();
  EXPECT_EQ(scene.indicators->transform().childCount(), 0u);
  // Long enough for both delays of the second stage, which began at about 6 seconds: markers would
  // be due near 10 and the read-out near 13.
  scene.runUntil(20);
  EXPECT_EQ(scene.indicators->transform().childCount(), 0u);
  EXPECT_TRUE(scene.ammoDisplay->isEnabled()) << "the read-out still comes on";
}

TEST(MissionStages, SoldiersHoldFireWhileThePlayersControlsAreOff) {
  MissionScene scene;
  // Added to the template before the level begins, so that the spawned soldiers carry it too. The
  // player stands about 15 units from where they appear, well within the sight range of 40.
  auto* ai = scene.soldier->addComponent<kits::ai::SoldierAI>();
  ai->FireInterval = 0.5f;
  ai->SightRange = 40;
  scene.addLevel({2});
  scene.begin();
  // Gathered anew on each call, because EnemySpawn is empty until the stage starts.
  auto soldiers = [&] {
    std::vector<kits::ai::SoldierAI*> all;
    for (const auto& enemy : scene.stage(0, 0)->EnemySpawn)
      all.push_back(enemy->getComponent<kits::ai::SoldierAI>());
    return all;
  };
  auto shots = [&] {
    int n = 0;
    for (kits::ai::SoldierAI* s : soldiers()) n += s->ShotsFired;
    return n;
  };
  scene.runUntil(6 - kFrame);
  for (kits::ai::SoldierAI* s : soldiers()) {
    EXPECT_TRUE(s->SeesTarget) << "they watch the player from the start";
    EXPECT_TRUE(s->HoldFire);
  }
  EXPECT_EQ(shots(), 0);
  scene.runUntil(6);
  for (kits::ai::SoldierAI* s : soldiers()) EXPECT_FALSE(s->HoldFire);
  // The controls come at 6 and the interval is 0.5, so the first shots fall at 6.5, one from each
  // of the two soldiers. Time spent holding fire does not count toward the interval.
  scene.runUntil(6.5 - kFrame);
  EXPECT_EQ(shots(), 0) << "the first shot comes one fire interval after the controls";
  scene.runUntil(6.5);
  EXPECT_EQ(shots(), 2);

  struct Step {
    const char* what;
    void (ForestLevelManagerScript::*operation)();
    bool hold;
  };
  // The steps build on one another in a single scene: resume has to undo the hold that pause set,
  // and failure has to set it again.
  const Step steps[] = {{"pause", &ForestLevelManagerScript::LevelPauseFunction, true},
                        {"resume", &ForestLevelManagerScript::resume, false},
                        {"failure", &ForestLevelManagerScript::PlayerKilled, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    (scene.manager->*step.operation)();
    for (kits::ai::SoldierAI* s : soldiers()) EXPECT_EQ(s->HoldFire, step.hold);
  }
  // Shown again behind the failed panel, they still do not fire.
  const int before = shots();
  // Showing the enemies again must not lift the hold, or they would shoot at a dead player behind
  // the panel.
  scene.manager->ResetEnemy();
  scene.runUntil(10);
  EXPECT_EQ(shots(), before);
}

TEST(MissionStages, PauseHidesAndResumeShowsEveryEnemyOfTheStageIncludingDead) {
  MissionScene scene;
  scene.addLevel({2});
  scene.begin();
  scene.runUntil(7);
  levelTriggerObjectScript* stage = scene.stage(0, 0);
  // The dead soldier stays in EnemySpawn, so pausing and resuming treat it like the living one and
  // its body returns on resume.
  scene.kill(stage->EnemySpawn[0]);

  scene.manager->LevelPauseFunction();
  for (const auto& enemy : stage->EnemySpawn) EXPECT_FALSE(enemy->activeSelf());
  EXPECT_FALSE(scene.touchControls->activeSelf());
  EXPECT_FALSE(scene.input->isEnabled());
  EXPECT_FALSE(scene.crosshair->isEnabled());

  scene.manager->resume();
  for (const auto& enemy : stage->EnemySpawn) EXPECT_TRUE(enemy->activeSelf());
  EXPECT_TRUE(scene.touchControls->activeSelf());
  EXPECT_TRUE(scene.input->isEnabled());
  EXPECT_TRUE(scene.crosshair->isEnabled());
}

TEST(MissionStages, PlayerDeathRemovesMarkersOfLivingEnemies) {
  MissionScene scene;
  scene.addLevel({2});
  scene.begin();
  scene.runUntil(6);
  levelTriggerObjectScript* stage = scene.stage(0, 0);
  scene.kill(stage->EnemySpawn[0]);
  // Taken while its markers are up, one second after they were placed. The death hides the images
  // but keeps the references, which is why they can still be read afterwards.
  enemyNaviagtorScript* living = markersOf(stage->EnemySpawn[1]);
  ASSERT_TRUE(living->OnScreenSprite);

  scene.manager->PlayerKilled();
  EXPECT_FALSE(living->isEnabled());
  EXPECT_FALSE(living->checkIndicatorActivate);
  EXPECT_FALSE(living->OnScreenSprite->sceneObject()->activeSelf());
  EXPECT_FALSE(living->OffScreenSprite->sceneObject()->activeSelf());
}

// A stage ends once: a death reported again after it was cleared (a late or repeated
// report) neither skips the next stage nor ends the level.
TEST(MissionStages, AClearedStageEndsOnceWhateverReportsFollow) {
  MissionScene scene;
  ForestLevelScript* level = scene.addLevel({1, 1, 1});
  scene.begin();
  scene.runUntil(2);
  levelTriggerObjectScript* first = scene.stage(0, 0);
  scene.kill(first->EnemySpawn[0]);
  ASSERT_TRUE(first->ended());
  ASSERT_EQ(level->LevelTriggerCounter, 2);
  // Counted again, these reports would raise the counter past 2 and show the third stage.
  first->TriggerObjectEnemyKilled();
  first->TriggerObjectEnemyKilled();
  scene.world.step();
  EXPECT_EQ(level->LevelTriggerCounter, 2);
  EXPECT_TRUE(scene.stage(0, 1)->sceneObject()->activeSelf());
  EXPECT_FALSE(scene.stage(0, 2)->sceneObject()->activeSelf());
  // Reaches eight seconds past the kill, well beyond the three-second delay of the complete panel.
  scene.runUntil(10);
  EXPECT_FALSE(scene.completePanel->activeSelf());
}

TEST(MissionStages, StageWithoutSlotsSpawnsNothingAndNeverEnds) {
  MissionScene scene;
  ForestLevelScript* level = scene.addLevel({0, 1});
  scene.begin();
  scene.runUntil(20);
  // A stage ends through a reported death. With no enemies none can come, so the counter shows 0
  // and the second stage stays hidden however long the level runs.
  EXPECT_TRUE(scene.stage(0, 0)->EnemySpawn.empty());
  EXPECT_EQ(scene.counterText->text, "0");
  EXPECT_EQ(level->LevelTriggerCounter, 1);
  EXPECT_FALSE(scene.stage(0, 1)->sceneObject()->activeSelf());
}

TEST(MissionStages, LevelWithoutStagesPlacesPlayerAndStartsNothing) {
  MissionScene scene;
  ForestLevelScript* level = scene.addLevel({});
  scene.begin();
  scene.runUntil(10);
  EXPECT_EQ(level->LevelTriggerCounter, 0);
  // In a level with stages the input would be on from 6 seconds. Here it is still off at 10, so
  // the controls depend on a stage having started.
  EXPECT_FALSE(scene.input->isEnabled());
  scene.manager->LevelPauseFunction();  // no stage: nothing to pause
  EXPECT_EQ(scene.world.timeScale(), 1.0f);
}

}  // namespace
