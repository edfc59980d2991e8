#pragma once
// The hunting gameplay scene's level manager (one per scene). When the parachute has landed
// it shows the chosen level object (mode in memory, level as saved); it settles the level's
// outcome once: the first of the completion (2 s after the last kill) and the failure wins,
// the other changes nothing. The completion shows the coins earned in full, adds them
// truncated to the cash, advances the mode's progress when the newest level was played and
// shows its panel 7 s later. Pause, home (build position 1) and restart (build position 2).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "game/hunting/HuntingLevelHost.h"
class HuntingLevelScript;

class gameLevelManagerScript : public engine::Behaviour, public HuntingLevelHost {
 public:
  static constexpr double kCompletionSettleSeconds = 2;
  static constexpr double kCompletionPanelSeconds = 7;
  static constexpr int kHomeBuildIndex = 1;
  static constexpr int kGameplayBuildIndex = 2;
  static constexpr int kSniperMode = 0;
  static constexpr int kAssaultMode = 1;

  static void describe(engine::TypeInfo<gameLevelManagerScript>& t);

  std::vector<engine::Ref<engine::SceneObject>> leveObjSniper;
  std::vector<engine::Ref<engine::SceneObject>> leveObjAssault;
  engine::Ref<engine::SceneObject> CompleteCharacter;
  engine::Ref<engine::SceneObject> FailCharacter;
  engine::Ref<engine::ui::Text> LevelCompleteObjectiveText;
  engine::Ref<engine::ui::Text> LevelCompleteResultText;
  engine::Ref<engine::ui::Text> LevelCompleteCoinsText;
  engine::Ref<engine::ui::Text> LevelFailObjectiveText;
  engine::Ref<engine::SceneObject> LevelComplete;
  engine::Ref<engine::SceneObject> LevelFail;
  engine::Ref<engine::SceneObject> LevelPause;
  engine::Ref<engine::SceneObject> ActionCamera;
  bool levelendcheck = true;
  engine::Ref<engine::SceneObject> LoadingScreen;
  engine::Ref<engine::SceneObject> AssaultController;
  engine::Ref<engine::SceneObject> SniperController;

  void StartLevel();
  engine::Sequence GameCompleteCoRoutine(engine::Ref<engine::SceneObject> point, float CoinsEarned,
                                         int EnemyObjective);
  void LevelCompleteActivator(engine::SceneObject* point, float CoinsEarned,
                              int EnemyObjective) override;
  void LevelFailActivator() override;
  bool outcomeOpen() const override { return levelendcheck; }
  void ActivatePause();
  void DeActivatePause();
  void HomeJump();
  void LevelRestart();

  // The chosen level's object and script for the current mode (nullptr when missing).
  engine::SceneObject* chosenLevelObject() const;
  HuntingLevelScript* chosenLevel() const;
  // The coin amount as the completion panel writes it: the shortest form that reads back.
  static std::string coinsText(float coins);

 private:
  engine::SceneObject* currentControls() const;
};
