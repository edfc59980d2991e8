#pragma once
// The hunting gameplay scene's level manager (one per scene). When the parachute has landed
// it shows the chosen level object (mode in memory, level as saved); it settles the level's
// outcome once: the first of the completion (2 s after the last kill) and the failure wins,
// the other changes nothing. The completion shows the coins earned in full, adds them
// truncated to the cash, advances the mode's progress when the newest level was played and
// shows its panel 7 s later. Pause, home (build position 1) and restart (build position 2).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
class HuntingLevelScript;

class gameLevelManagerScript : public engine::Behaviour {
 public:
  static constexpr double kCompletionSettleSeconds = 2;
  static constexpr double kCompletionPanelSeconds = 7;
  static constexpr int kHomeBuildIndex = 1;
  static constexpr int kGameplayBuildIndex = 2;
  static constexpr int kSniperMode = 0;
  static constexpr int kAssaultMode = 1;

  static void describe(engine::TypeInfo<gameLevelManagerScript>& t);

  std::vector<engine::Ref<engine::GameObject>> leveObjSniper;
  std::vector<engine::Ref<engine::GameObject>> leveObjAssault;
  engine::Ref<engine::GameObject> CompleteCharacter;
  engine::Ref<engine::GameObject> FailCharacter;
  engine::Ref<engine::ui::Text> LevelCompleteObjectiveText;
  engine::Ref<engine::ui::Text> LevelCompleteResultText;
  engine::Ref<engine::ui::Text> LevelCompleteCoinsText;
  engine::Ref<engine::ui::Text> LevelFailObjectiveText;
  engine::Ref<engine::GameObject> LevelComplete;
  engine::Ref<engine::GameObject> LevelFail;
  engine::Ref<engine::GameObject> LevelPause;
  engine::Ref<engine::GameObject> ActionCamera;
  bool levelendcheck = true;
  engine::Ref<engine::GameObject> LoadingScreen;
  engine::Ref<engine::GameObject> AssaultController;
  engine::Ref<engine::GameObject> SniperController;

  void StartLevel();
  engine::Coroutine GameCompleteCoRoutine(engine::Ref<engine::GameObject> point, float CoinsEarned,
                                          int EnemyObjective);
  void LevelCompleteActivator(engine::GameObject* point, float CoinsEarned, int EnemyObjective);
  void LevelFailActivator();
  void ActivatePause();
  void DeActivatePause();
  void HomeJump();
  void LevelRestart();

  // The chosen level's object and script for the current mode (nullptr when missing).
  engine::GameObject* chosenLevelObject() const;
  HuntingLevelScript* chosenLevel() const;
  // The coin amount as the completion panel writes it: the shortest form that reads back.
  static std::string coinsText(float coins);

 private:
  engine::GameObject* currentControls() const;
};
