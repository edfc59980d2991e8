/*
 * Drives one mission from level choice to result. On start it activates the selected level root
 * and passes itself to the root's ForestLevelScript, which reports back through
 * LevelCompleteFunction. Failure, completion and pause show their panels here but rely on that
 * level script to switch off the player's controls and the enemies. Pause and resume work through
 * the global time scale, which a separate endless sequence also writes.
 */
#include "game/mission/ForestLevelManagerScript.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneRefs.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/mission/ChapterProgress.h"
#include "game/mission/ForestLevelScript.h"
#include "game/mission/Korvane_GameLevelCompleteScript.h"
#include "game/services/AdvertisingWrapper.h"

KORVANE_REGISTER(ForestLevelManagerScript)

namespace {
// The chapter the mission runs, as the menu stored it.
int runningChapter() {
  return engine::Prefs::getInt("w");
}

using engine::show;
}  // namespace

void ForestLevelManagerScript::describe(engine::TypeInfo<ForestLevelManagerScript>& t) {
  using M = ForestLevelManagerScript;
  t.field("GameLevels", &M::GameLevels)
      .field("LevelComplete", &M::LevelComplete)
      .required()
      .field("LevelFail", &M::LevelFail)
      .required()
      .field("LevelPause", &M::LevelPause)
      .required()
      .field("levelselectedbyPlayer", &M::levelselectedbyPlayer)
      .field("EnemyCounter", &M::EnemyCounter)
      .field("a", &M::a)
      .field("interOnModeSelection", &M::interOnModeSelection)
      .field("interOnSelectionAdUnitId", &M::interOnSelectionAdUnitId)
      .operation("PlayerKilled", &M::PlayerKilled)
      .operation("LevelFailFunction", &M::LevelFailFunction)
      .operation("LevelCompleteFunction", &M::LevelCompleteFunction)
      .operation("LevelPauseFunction", &M::LevelPauseFunction)
      .operation("resume", &M::resume)
      .operation("RestartLevel", &M::RestartLevel)
      .operation("JumpToMainMenu", &M::JumpToMainMenu)
      .operation("ResetEnemy", &M::ResetEnemy)
      .operation("DeactiveEnemy", &M::DeactiveEnemy)
      .operation("ads", &M::ads);
}

void ForestLevelManagerScript::started() {
  // A manager already registered keeps the slot; the reference is filled only when it is empty.
  if (!_instance) _instance = this;
  InitializeGameLevels();
  startSequence(timescale());
}

void ForestLevelManagerScript::InitializeGameLevels() {
  a = chapter_progress::selectedLevel(runningChapter()).value_or(0);
  // An unknown chapter has already become level 0; here a stored 45 becomes 39 and a negative
  // value 0. The scene may still hold fewer levels, hence the check below.
  a = std::clamp(a, 0, kMaxLevelIndex);
  levelselectedbyPlayer = a;
  const auto index = static_cast<std::size_t>(a);
  if (index >= GameLevels.size() || !GameLevels[index]) {
    engine::log::error(sceneObject()->path() + ": the scene has no level " + std::to_string(a));
    return;
  }
  GameLevels[index]->setActive(true);
  ForestLevelScript* level = currentLevel();
  if (!level) {
    engine::log::error(GameLevels[index]->path() + ": the level root has no ForestLevelScript");
    return;
  }
  level->InitializeGameLevelsForest(this);
}

// Looks the script up on each call. The result is nullptr for a negative or too large number, an
// empty slot or a root without the script, so callers must test it.
ForestLevelScript* ForestLevelManagerScript::currentLevel() const {
  if (levelselectedbyPlayer < 0) return nullptr;
  const auto index = static_cast<std::size_t>(levelselectedbyPlayer);
  if (index >= GameLevels.size() || !GameLevels[index]) return nullptr;
  return GameLevels[index]->getComponent<ForestLevelScript>();
}

ForestLevelScript* ForestLevelManagerScript::levelWithActiveStage() const {
  ForestLevelScript* level = currentLevel();
  return level && level->currentStage() ? level : nullptr;
}

engine::Sequence ForestLevelManagerScript::timescale() {
  while (true) {
    // The wait counts game time, so the loop stands still while a pause holds the scale at 0 and
    // does not undo the pause. Another scale is returned to 1 within 0.5 s of game time, which at
    // scale 0.5 is one real second.
    co_await engine::seconds(kTimeScaleLoopSeconds);
    engine::Time::setTimeScale(1);
  }
}

void ForestLevelManagerScript::PlayerKilled() {
  // A death fails the level also before its first stage has started.
  ForestLevelScript* level = currentLevel();
  if (!level || levelFailed_) return;
  // Set before the calls below, so further death reports do nothing and the failure is handled
  // once.
  levelFailed_ = true;
  level->PlayerKilledSettingFunction();
  LevelFailFunction();
}

void ForestLevelManagerScript::LevelFailFunction() {
  show(EnemyCounter, false);
  show(LevelFail, true);
  if (ForestLevelScript* level = currentLevel()) level->PlayerControllerDeActive();
}

// Returns at once; the panel, the reward and the saved progress follow from the sequence after its
// delay.
void ForestLevelManagerScript::LevelCompleteFunction() {
  startSequence(LevelCompleteCoRoutine());
}

engine::Sequence ForestLevelManagerScript::LevelCompleteCoRoutine() {
  co_await engine::seconds(kCompletionDelaySeconds);
  show(EnemyCounter, false);
  show(LevelComplete, true);
  ForestLevelScript* level = currentLevel();
  if (LevelComplete) {
    // The panel is shown before it receives the reward; if the level cannot be found the reward is
    // 0.
    if (auto* panel = LevelComplete->getComponent<Korvane_GameLevelCompleteScript>())
      panel->SetLevelComplete(level ? level->LevelCASH : 0);
  }
  if (level) level->PlayerControllerDeActive();
  // Progress is stored only here, after the delay, not at the moment the last stage is cleared.
  chapter_progress::saveCompletion(runningChapter());
}

// Works as a toggle: a second call while the pause panel is up resumes the game. Before the first
// stage has started there is no active stage and the call does nothing.
void ForestLevelManagerScript::LevelPauseFunction() {
  ForestLevelScript* level = levelWithActiveStage();
  if (!level) return;
  if (LevelPause && LevelPause->activeSelf()) {
    resume();
    return;
  }
  show(LevelPause, true);
  show(EnemyCounter, false);
  level->PlayerControllerDeActive();
  // Stopping game time also holds the waits of running sequences, such as the level's delayed
  // hand-over of the controls.
  engine::Time::setTimeScale(0);
}

void ForestLevelManagerScript::resume() {
  ForestLevelScript* level = levelWithActiveStage();
  if (!level) return;
  engine::Time::setTimeScale(1);
  show(EnemyCounter, true);
  show(LevelPause, false);
  level->PlayerControllerActive();
}

void ForestLevelManagerScript::RestartLevel() {
  // A restart may come from the pause panel, where the scale is 0. It is global state, so it is
  // put back before the scene is loaded again.
  engine::Time::setTimeScale(1);
  engine::Scenes::loadScene(engine::Scenes::activeSceneBuildIndex());
}

void ForestLevelManagerScript::JumpToMainMenu() {
  engine::Time::setTimeScale(1);
  AdvertisingWrapper::requestInterstitial(interOnSelectionAdUnitId);
  engine::Scenes::loadScene(kMenuScene);
}

// Affects the enemies of the current stage only and does nothing before the first stage;
// DeactiveEnemy is its counterpart.
void ForestLevelManagerScript::ResetEnemy() {
  if (ForestLevelScript* level = levelWithActiveStage()) level->EnenyActive();
}

void ForestLevelManagerScript::DeactiveEnemy() {
  if (ForestLevelScript* level = levelWithActiveStage()) level->EnemyDeActive();
}

void ForestLevelManagerScript::ads() {
  AdvertisingWrapper::requestInterstitial(interOnModeSelection);
}
