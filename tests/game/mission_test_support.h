/*
 * Builds a private World holding the objects that the mission scripts point at, and steps it frame
 * by frame so that a test can wait for a moment in game time. The constructor makes the player,
 * panels and templates; addLevel wires a level to them, and addManager hands the levels gathered
 * so far to a manager. The order of calls is therefore addLevel, then begin, then runUntil, stage
 * and kill. The pointers kept here own nothing: they refer to objects created in the World.
 */
#pragma once
// A chapter scene built in code for the mission tests: a level manager with its panels and
// counter, levels of stages with spawn slots, enemy, marker and objective-dialog templates,
// and a player carrying the first-person components.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/EnemyHealthAnalyzerScript.h"
#include "game/combat/PlayerBulletAddScript.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/mission/ForestLevelScript.h"
#include "game/mission/Korvane_GameLevelCompleteScript.h"
#include "game/mission/LevelObjectScript.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/WaypointFollower.h"
#include "kits/ai/Waypoints.h"
#include "kits/fp/vp_FPCrosshair.h"
#include "kits/fp/vp_FPInput.h"
#include "kits/fp/vp_FPInteractManager.h"

namespace mission_test {

using engine::SceneObject;

// Clears everything a mission reads or writes outside its scene.
inline void resetSavedState() {
  engine::Prefs::deleteAll();
  // The request list is reached through a static call, so it outlives a World and has to be
  // emptied separately.
  AdvertisingWrapper::clearRequests();
  // These counters are static fields, not stored preferences, so deleting the preferences leaves
  // them as they were.
  Korvane_GameScoreManagerScript::HeadShoot = 0;
  Korvane_GameScoreManagerScript::BodyShot = 0;
  Korvane_GameScoreManagerScript::OrbsCollected = 0;
  Korvane_GameScoreManagerScript::BulletsFired = 0;
}

struct MissionScene {
  MissionScene() {
    // Comes before any component exists, so no script can pick up values left by an earlier test.
    resetSavedState();
    world.setScreenSize({1920, 1080});

    player = world.createObject("Player");
    input = player->addComponent<kits::fp::vp_FPInput>();
    crosshair = player->addComponent<kits::fp::vp_FPCrosshair>();
    interaction = player->addComponent<kits::fp::vp_FPInteractManager>();
    // The interaction and ammo components start disabled and nothing in this header enables them,
    // so a test that finds one enabled knows the mission code did it.
    interaction->setEnabled(false);
    ammoDisplay = player->addComponent<PlayerBulletAddScript>();
    ammoDisplay->setEnabled(false);
    camera =
        world.createObject("PlayerCamera", &player->transform())->addComponent<engine::Camera>();
    touchControls = hidden("TouchControls");

    indicators = world.createObject("Indicators");
    counterPanel = hidden("EnemyCounter");
    counterText =
        world.createObject("Count", &counterPanel->transform())->addComponent<engine::ui::Text>();

    onMarker = hidden("OnScreenMarker");
    onMarker->addComponent<engine::ui::Image>();
    world.createObject("Label", &onMarker->transform())->addComponent<engine::ui::Text>();
    offMarker = hidden("OffScreenMarker");
    offMarker->addComponent<engine::ui::Image>();

    objective = hidden("ObjectiveDialog");
    auto* dialog = objective->addComponent<LevelObjectScript>();
    dialog->ObjectiveText =
        world.createObject("Text", &objective->transform())->addComponent<engine::ui::Text>();
    // The dialog's list holds the dialog's own object, so whatever the script does to the listed
    // objects also happens to the dialog.
    dialog->LevelObjectDeactive.emplace_back(objective);

    // One soldier serves as the enemy template of every level added by addLevel, so a change made
    // to it in a test reaches them all.
    soldier = hidden("Soldier");
    soldier->addComponent<kits::ai::CharacterHealth>();
    soldier->addComponent<EnemyHealthAnalyzerScript>();
    auto* markers = soldier->addComponent<enemyNaviagtorScript>();
    markers->go = soldier;
    markers->setEnabled(false);
    soldier->addComponent<kits::ai::WaypointFollower>();

    completePanel = hidden("LevelComplete");
    tally = completePanel->addComponent<Korvane_GameLevelCompleteScript>();
    tally->LevelRewardMoneyText =
        world.createObject("Reward", &completePanel->transform())->addComponent<engine::ui::Text>();
    failPanel = hidden("LevelFail");
    pausePanel = hidden("LevelPause");
  }
  // A destructor body runs before the members are destroyed, so the world still exists while the
  // saved state is cleared.
  ~MissionScene() { resetSavedState(); }

  // The object is switched off while it has no components yet; callers add them afterwards. A null
  // parent leaves the object at the top of the scene.
  SceneObject* hidden(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* g = world.createObject(name, parent ? &parent->transform() : nullptr);
    g->setActive(false);
    return g;
  }

  // Adds a level whose stages have the given numbers of spawn slots.
  ForestLevelScript* addLevel(const std::vector<int>& slotsPerStage) {
    // Taken before the level is appended, so the first level gets 0. It names the root object and
    // sets the spawn's x.
    const int index = static_cast<int>(levels.size());
    SceneObject* root = hidden("Level" + std::to_string(index));
    auto* level = root->addComponent<ForestLevelScript>();
    level->PlayerObject = player;
    level->playerspawn = world.createObject("PlayerSpawn", &root->transform());
    // The x differs for each level, so the player's position tells which level placed it: level 2
    // spawns at (2, 0, -5).
    level->playerspawn->transform().setPosition({float(index), 0, -5});
    level->PlayerController = touchControls;
    level->enemy.emplace_back(soldier);
    level->playerCamera = camera;
    // An empty list gives a level without stages, and a count of 0 gives a stage without spawn
    // slots.
    for (std::size_t s = 0; s < slotsPerStage.size(); ++s) {
      SceneObject* stageObject = hidden("Stage" + std::to_string(s), root);
      auto* stage = stageObject->addComponent<levelTriggerObjectScript>();
      stage->TriggerObjText = "Objective " + std::to_string(s);
      stage->TriggerPointerText = "Target " + std::to_string(s);
      stage->OnScreenEnemyIndecators = onMarker;
      stage->OffScreenEnemyIndecators = offMarker;
      stage->parentOfIndicators = indicators;
      stage->LOS = objective->getComponent<LevelObjectScript>();
      stage->EnemyCounter = counterText;
      for (int k = 0; k < slotsPerStage[s]; ++k) {
        SceneObject* spawn =
            world.createObject("Spawn" + std::to_string(k), &stageObject->transform());
        // Slots lie 2 apart in x and stages 1 apart in z, so slot 2 of stage 1 is at (4, 0, 11).
        spawn->transform().setPosition({float(k) * 2, 0, 10 + float(s)});
        SceneObject* route =
            world.createObject("Route" + std::to_string(k), &stageObject->transform());
        auto* points = route->addComponent<kits::ai::Waypoints>();
        // The route has a single point at z 20. For slot 2 its x is 2 while the spawn's x is 4, so
        // the two positions can't be confused in a check.
        points->Points.push_back({{float(k), 0, 20}, 1});
        stage->CoverAgentSetupObj.push_back({spawn, points});
      }
      // Stages are appended in the order of slotsPerStage; stage() relies on that order for its
      // index.
      level->LevelTriggers.emplace_back(stageObject);
    }
    levels.push_back(level);
    return level;
  }

  // Creates the manager over the levels added so far; it starts in the next frame.
  ForestLevelManagerScript* addManager() {
    manager = world.createObject("LevelManager")->addComponent<ForestLevelManagerScript>();
    // The list is copied at this moment, so a level added later does not reach the manager. Its
    // order matches `levels`.
    for (ForestLevelScript* level : levels) manager->GameLevels.emplace_back(level->sceneObject());
    manager->LevelComplete = completePanel;
    manager->LevelFail = failPanel;
    manager->LevelPause = pausePanel;
    manager->EnemyCounter = counterPanel;
    return manager;
  }

  // Runs the first frame (the manager's start) and returns the time the level started at.
  double begin() {
    // A test may call addManager itself first to adjust the manager's fields; begin then keeps
    // that manager.
    if (!manager) addManager();
    world.step();
    start = world.time();
    return start;
  }

  // Steps frames until game time reaches `t` (seconds after the level start).
  void runUntil(double t) {
    // The target counts from the level start, not from now: runUntil(2) followed by runUntil(3)
    // adds about one second, and a target already passed steps nothing. The small tolerance stops
    // rounding in the summed frame times from causing one extra frame.
    const double target = start + t;
    while (world.time() + 1e-6 < target) world.step();
  }

  // Both indices count from 0 and must name a level and stage already added, since neither is
  // checked.
  levelTriggerObjectScript* stage(std::size_t level, std::size_t index) const {
    return levels[level]->LevelTriggers[index]->getComponent<levelTriggerObjectScript>();
  }

  // Kills an enemy; its death is noticed in the next frame.
  void kill(const engine::Ref<SceneObject>& enemy) {
    // The step below also advances game time by a frame, which counts towards a later runUntil.
    enemy->getComponent<kits::ai::CharacterHealth>()->takeDamage(1e6f);
    world.step();
  }

  // Declared before the pointers into it, and built before the constructor body creates the first
  // object.
  engine::World world;
  // Stays 0 until begin sets it, so runUntil depends on begin having run.
  double start = 0;
  SceneObject* player = nullptr;
  kits::fp::vp_FPInput* input = nullptr;
  kits::fp::vp_FPCrosshair* crosshair = nullptr;
  kits::fp::vp_FPInteractManager* interaction = nullptr;
  PlayerBulletAddScript* ammoDisplay = nullptr;
  engine::Camera* camera = nullptr;
  SceneObject* touchControls = nullptr;
  SceneObject* indicators = nullptr;
  SceneObject* counterPanel = nullptr;
  engine::ui::Text* counterText = nullptr;
  SceneObject* onMarker = nullptr;
  SceneObject* offMarker = nullptr;
  SceneObject* objective = nullptr;
  SceneObject* soldier = nullptr;
  SceneObject* completePanel = nullptr;
  Korvane_GameLevelCompleteScript* tally = nullptr;
  SceneObject* failPanel = nullptr;
  SceneObject* pausePanel = nullptr;
  std::vector<ForestLevelScript*> levels;
  ForestLevelManagerScript* manager = nullptr;
};

}  // namespace mission_test
