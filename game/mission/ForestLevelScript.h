#pragma once
// One level of a chapter scene (on the level root): places the player, runs the stages in
// order and switches the player's controls and the current stage's enemies on and off for
// the level manager.
//
//   start:  player placed, input off
//   +1 s:   stage 1 starts (enemies spawned)
//   +6 s:   touch controls shown, player input, crosshair and interaction on
//   stage cleared -> next stage at once; last stage cleared -> the manager completes the level
//
// The soldiers of the current stage hold fire whenever the player's controls are off. A level
// failed before its first stage (the player died at once) starts no stage.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/render/Camera.h"
#include "game/mission/StageHost.h"

class ForestLevelManagerScript;
class levelTriggerObjectScript;

class ForestLevelScript : public engine::Behaviour, public StageHost {
 public:
  static constexpr double kFirstStageDelaySeconds = 1;
  static constexpr double kControlsDelaySeconds = 5;  // after the first stage starts

  static void describe(engine::TypeInfo<ForestLevelScript>& t);

  engine::Ref<engine::SceneObject> PlayerObject;
  engine::Ref<engine::SceneObject> playerspawn;
  engine::Ref<engine::SceneObject> PlayerController;            // root of the touch controls
  std::vector<engine::Ref<engine::SceneObject>> enemy;          // enemy templates of this level
  std::vector<engine::Ref<engine::SceneObject>> LevelTriggers;  // the stages, in play order
  engine::Ref<engine::Camera> playerCamera;
  engine::Ref<ForestLevelManagerScript> FLMS;
  int LevelCASH = 300;
  int LevelTriggerCounter = 0;  // stages started so far

  // Starts the level for the given manager.
  void InitializeGameLevelsForest(const engine::Ref<ForestLevelManagerScript>& FLMST);
  // The current stage is cleared: start the next one or complete the level.
  void NextLevelTrigger() override;
  void LevelComplete();
  void PlayerKilledSettingFunction();
  void PlayerControllerDeActive();
  void PlayerControllerActive();
  void EnenyActive();
  void EnemyDeActive();
  engine::Camera* GetPlayerCamera() const override { return playerCamera.get(); }

  // The stage being played; nullptr before the first stage has started.
  levelTriggerObjectScript* currentStage() const;
  // Whether the player's controls are on (the stage's soldiers may fire).
  bool controlsOn() const override { return controlsOn_; }

 private:
  engine::Sequence stageSequence();
  // Shows stage `index` and starts it.
  void startStage(int index);
  levelTriggerObjectScript* stageAt(int index) const;

  // Set while the manager holds the player's controls off (pause, failure, completion), so
  // that the delayed switch-on of the level start does not hand them back.
  bool controlsHeldOff_ = false;
  bool controlsOn_ = false;
};
