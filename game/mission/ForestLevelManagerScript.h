#pragma once
// The running mission of a chapter scene (one per scene). Picks the level from the saved
// chapter ("w") and level selection, shows it and hands it to its ForestLevelScript, keeps
// the game time scale returning to 1, fails the level when the player dies, runs the
// completion (reward tally, chapter progress) and serves pause, resume, restart and
// back-to-menu.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "game/mission/LevelHost.h"

class ForestLevelScript;

class ForestLevelManagerScript : public engine::Behaviour, public LevelHost {
 public:
  static constexpr int kMaxLevelIndex = 39;  // a chapter scene holds up to 40 levels
  static constexpr double kTimeScaleLoopSeconds = 0.5;
  static constexpr double kCompletionDelaySeconds = 3;
  static constexpr const char* kMenuScene = "KorvaneMainMenu";

  static void describe(engine::TypeInfo<ForestLevelManagerScript>& t);

  std::vector<engine::Ref<engine::SceneObject>> GameLevels;  // level roots, by level number
  engine::Ref<engine::SceneObject> LevelComplete;  // carries Korvane_GameLevelCompleteScript
  engine::Ref<engine::SceneObject> LevelFail;
  engine::Ref<engine::SceneObject> LevelPause;
  int levelselectedbyPlayer = 0;
  engine::Ref<engine::SceneObject> EnemyCounter;
  int a = 0;
  // Advertising placements.
  std::string interOnModeSelection = "Interstitial_ModeSelection";
  std::string interOnSelectionAdUnitId = "Interstitial_BackToMenu";

  // The running mission's manager; empty once its scene is gone.
  static inline engine::Ref<ForestLevelManagerScript> _instance;

  void InitializeGameLevels();
  engine::Sequence timescale();
  void PlayerKilled();
  void LevelFailFunction();
  void LevelCompleteFunction() override;
  engine::Sequence LevelCompleteCoRoutine();
  void LevelPauseFunction();
  void resume();
  void RestartLevel();
  void JumpToMainMenu();
  void ResetEnemy();
  void DeactiveEnemy();
  void ads();

  // The level being played (nullptr if the scene lacks it).
  ForestLevelScript* currentLevel() const;

 protected:
  void started() override;

 private:
  // The current level while one of its stages is running; nullptr before that.
  ForestLevelScript* levelWithActiveStage() const;
  bool levelFailed_ = false;
};
