/*
 * Runs the stages of one level in order. The manager's call to InitializeGameLevelsForest places
 * the player with input off and starts a sequence that opens the first stage and, after a second
 * delay, hands over the controls. Each later stage is opened by NextLevelTrigger, which reports
 * completion to the manager once none is left. LevelTriggerCounter is the number of stages
 * started, so the current stage sits one below it, and controlsHeldOff_ lets a failure or pause
 * block the pending hand-over.
 */
#include "game/mission/ForestLevelScript.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "game/mission/LevelHost.h"
#include "game/mission/PlayerControlSwitch.h"
#include "game/mission/levelTriggerObjectScript.h"

KORVANE_REGISTER(ForestLevelScript)

void ForestLevelScript::describe(engine::TypeInfo<ForestLevelScript>& t) {
  t.field("PlayerObject", &ForestLevelScript::PlayerObject)
      .field("playerspawn", &ForestLevelScript::playerspawn)
      .field("PlayerController", &ForestLevelScript::PlayerController)
      .field("enemy", &ForestLevelScript::enemy)
      .field("LevelTriggers", &ForestLevelScript::LevelTriggers)
      .field("playerCamera", &ForestLevelScript::playerCamera)
      .field("FLMS", &ForestLevelScript::FLMS)
      .field("LevelCASH", &ForestLevelScript::LevelCASH)
      .field("LevelTriggerCounter", &ForestLevelScript::LevelTriggerCounter)
      .operation("NextLevelTrigger", &ForestLevelScript::NextLevelTrigger)
      .operation("LevelComplete", &ForestLevelScript::LevelComplete)
      .operation("PlayerKilledSettingFunction", &ForestLevelScript::PlayerKilledSettingFunction)
      .operation("PlayerControllerDeActive", &ForestLevelScript::PlayerControllerDeActive)
      .operation("PlayerControllerActive", &ForestLevelScript::PlayerControllerActive)
      .operation("EnenyActive", &ForestLevelScript::EnenyActive)
      .operation("EnemyDeActive", &ForestLevelScript::EnemyDeActive);
}

void ForestLevelScript::InitializeGameLevelsForest(
    const engine::Ref<ForestLevelManagerScript>& FLMST) {
  FLMS = FLMST;
  if (PlayerObject) {
    if (playerspawn) {
      const engine::Transform& spawn = playerspawn->transform();
      // Done before activation, so a player object that was inactive first appears at the spawn
      // point. Without a spawn point it stays where the scene put it.
      PlayerObject->transform().setPositionAndRotation(spawn.position(), spawn.rotation());
    }
    PlayerObject->setActive(true);
    // Input stays off until stageSequence or PlayerControllerActive turns it on.
    player_controls::setInputEnabled(*PlayerObject, false);
  }
  if (LevelTriggers.empty()) {
    engine::log::error(sceneObject()->path() + ": the level has no stages and cannot start");
    return;
  }
  startSequence(stageSequence());
}

engine::Sequence ForestLevelScript::stageSequence() {
  co_await engine::seconds(kFirstStageDelaySeconds);
  if (controlsHeldOff_) co_return;  // failed before the first stage
  startStage(LevelTriggerCounter);
  co_await engine::seconds(kControlsDelaySeconds);
  // Checked again because the player may have died during this second wait; switching the controls
  // on now would undo PlayerControllerDeActive.
  if (controlsHeldOff_) co_return;
  controlsOn_ = true;
  // The enemies' fire is released in the same step that gives the player the controls.
  if (levelTriggerObjectScript* stage = currentStage()) stage->setEnemiesHoldFire(false);
  if (PlayerController) PlayerController->setActive(true);
  if (PlayerObject) {
    player_controls::setInputEnabled(*PlayerObject, true);
    player_controls::setCrosshairEnabled(*PlayerObject, true);
    // Interaction is allowed only here; PlayerControllerActive does not repeat it.
    player_controls::allowInteraction(*PlayerObject, true);
  }
}

// Accepts any index, returning nullptr when it is out of range, the slot is empty or the object
// lacks the stage script.
levelTriggerObjectScript* ForestLevelScript::stageAt(int index) const {
  if (index < 0 || index >= static_cast<int>(LevelTriggers.size())) return nullptr;
  const engine::Ref<engine::SceneObject>& stage = LevelTriggers[static_cast<std::size_t>(index)];
  return stage ? stage->getComponent<levelTriggerObjectScript>() : nullptr;
}

levelTriggerObjectScript* ForestLevelScript::currentStage() const {
  // Before the first stage the counter is 0, so index -1 gives nullptr; after it the counter is 1
  // and index 0 is returned.
  return stageAt(LevelTriggerCounter - 1);
}

void ForestLevelScript::startStage(int index) {
  const auto slot = static_cast<std::size_t>(index);
  if (index < 0 || slot >= LevelTriggers.size() || !LevelTriggers[slot]) {
    engine::log::error(sceneObject()->path() + ": stage " + std::to_string(index) + " is missing");
    return;
  }
  LevelTriggers[slot]->setActive(true);
  levelTriggerObjectScript* stage = stageAt(index);
  if (!stage) {
    engine::log::error(LevelTriggers[slot]->path() + ": the stage has no levelTriggerObjectScript");
    return;
  }
  // Raised only once the stage script is found, so a missing stage leaves the counter as it was.
  // It is raised before the initializer runs, so currentStage() already returns the new stage if
  // the initializer leads back here.
  ++LevelTriggerCounter;
  stage->TriggerInitializer(enemy, this, PlayerObject.get());
}

// With three stages and the counter at 1, slot 0 is hidden and index 1 is started, which raises
// the counter to 2. With the counter at 3 nothing is left to start and the level completes; the
// last stage's object is not hidden here.
void ForestLevelScript::NextLevelTrigger() {
  const int stages = static_cast<int>(LevelTriggers.size());
  engine::log::info(sceneObject()->path() + ": stage " + std::to_string(LevelTriggerCounter) +
                    " of " + std::to_string(stages) + " cleared");
  if (LevelTriggerCounter < stages) {
    // At counter 0 there is no cleared stage, and -1 converted to an unsigned index would lie far
    // outside the list.
    if (LevelTriggerCounter > 0) {
      const auto& cleared = LevelTriggers[static_cast<std::size_t>(LevelTriggerCounter - 1)];
      if (cleared) cleared->setActive(false);
    }
    startStage(LevelTriggerCounter);
  } else {
    engine::log::info(sceneObject()->path() + ": every stage cleared, level complete");
    LevelComplete();
  }
}

void ForestLevelScript::LevelComplete() {
  // The manager is reached through the LevelHost interface, so another host type can stand in for
  // it; an object that is no LevelHost is not told of the completion.
  if (auto* manager = dynamic_cast<LevelHost*>(FLMS.object())) manager->LevelCompleteFunction();
}

void ForestLevelScript::PlayerKilledSettingFunction() {
  if (levelTriggerObjectScript* stage = currentStage()) stage->EnemyNavigationSystemTrigger();
}

void ForestLevelScript::PlayerControllerDeActive() {
  // Failure, completion and pause all come through here. The flag makes a waiting stageSequence
  // give up, for example when the player dies between the first stage's start and the hand-over of
  // the controls.
  controlsHeldOff_ = true;
  controlsOn_ = false;
  if (levelTriggerObjectScript* stage = currentStage()) stage->setEnemiesHoldFire(true);
  EnemyDeActive();
  if (PlayerController) PlayerController->setActive(false);
  if (PlayerObject) {
    player_controls::setInputEnabled(*PlayerObject, false);
    player_controls::setCrosshairEnabled(*PlayerObject, false);
  }
}

void ForestLevelScript::PlayerControllerActive() {
  // Cleared so that a stageSequence still waiting after a pause can finish. It then repeats the
  // switches made here, which already have the same values, and adds the interaction permission.
  controlsHeldOff_ = false;
  controlsOn_ = true;
  if (levelTriggerObjectScript* stage = currentStage()) stage->setEnemiesHoldFire(false);
  EnenyActive();
  if (PlayerObject) {
    player_controls::setInputEnabled(*PlayerObject, true);
    player_controls::setCrosshairEnabled(*PlayerObject, true);
  }
  if (PlayerController) PlayerController->setActive(true);
}

// Reaches only the current stage, so enemies of other stages are left alone; with no stage running
// it does nothing.
void ForestLevelScript::EnenyActive() {
  if (levelTriggerObjectScript* stage = currentStage()) stage->setEnemiesActive(true);
}

void ForestLevelScript::EnemyDeActive() {
  if (levelTriggerObjectScript* stage = currentStage()) stage->setEnemiesActive(false);
}
