/*
 * Builds a complete hunting level in memory, so a test can start a mode and watch what follows
 * without loading any scene data. The constructor creates the rigs, controls, markers and target
 * templates first, then the manager, then the two levels that refer to all of them, and activates
 * the manager last. play() records the chosen mode and level in GameConstants and in the stored
 * selection before it calls StartLevel(), and current() reads the same mode to return the matching
 * level script. Those selections live outside the world, so they are wiped when a scene is built
 * and again when it is destroyed, and two scenes must not be alive together.
 */
#pragma once
// A hunting gameplay scene built in code for the hunting tests: a level manager with its
// panels and texts, one level object per kind with a spawn point, a sniper rig with its
// health, a first-person rig, a target template (damage, behaviour, agent, animation,
// markers) and the marker templates.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageManager.h"
#include "game/hunting/EnemyAIScript.h"
#include "game/hunting/EnemyAiAssaultScript.h"
#include "game/hunting/assaultLevelPlayerScript.h"
#include "game/hunting/gameLevelManagerScript.h"
#include "game/hunting/playerDamageHandlerScript.h"
#include "game/hunting/sniperLevelScript.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "game/state/GameConstants.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_PlayerDamageHandler.h"

namespace hunting_test {

using engine::SceneObject;

inline void resetHuntingState() {
  engine::Prefs::deleteAll();
  GameConstants::modeSelected = 0;
  GameConstants::levelSelected = 0;
  GameConstants::menuSelected.clear();
}

inline engine::ui::Text* textOn(engine::World& world, const std::string& name) {
  return world.createObject(name)->addComponent<engine::ui::Text>();
}

// The raw pointers refer to objects that belong to `world`, so they must not be used once the
// scene is gone.
struct HuntScene {
  HuntScene() {
    // Runs before the first object exists, so no component can pick up a selection or preference
    // left by an earlier test.
    resetHuntingState();
    world.setFrameStep(1.0 / 60);
    sniper = hidden("SniperRig");
    sniper->layer = 8;
    sniperHealth = sniper->addComponent<playerDamageHandlerScript>();
    sniperHealth->HealthSlider = world.createObject("Bar")->addComponent<engine::ui::Image>();
    assault = hidden("AssaultRig");
    hub = assault->addComponent<kits::fp::vp_FPPlayerEventHandler>();
    assaultHealth = assault->addComponent<kits::fp::vp_PlayerDamageHandler>();
    camera = world.createObject("Camera")->addComponent<engine::Camera>();
    controls = hidden("Controls");
    indicators = world.createObject("Indicators");
    onMarker = hidden("OnMarker");
    onMarker->addComponent<engine::ui::Image>();
    offMarker = hidden("OffMarker");
    offMarker->addComponent<engine::ui::Image>();
    sniperTarget = targetTemplate("SniperTarget", false);
    assaultTarget = targetTemplate("AssaultTarget", true);

    // The manager has to exist before the level() calls below, because level() copies this pointer
    // into each script's GLMS. It stays inactive until its own fields are filled.
    SceneObject* managerObject = hidden("Manager");
    manager = managerObject->addComponent<gameLevelManagerScript>();
    manager->LevelComplete = hidden("Complete");
    manager->LevelFail = hidden("Fail");
    manager->LevelPause = hidden("Pause");
    manager->CompleteCharacter = hidden("CompleteFigure");
    manager->FailCharacter = hidden("FailFigure");
    manager->LevelCompleteObjectiveText = textOn(world, "CompleteObjective");
    manager->LevelCompleteResultText = textOn(world, "CompleteResult");
    manager->LevelCompleteCoinsText = textOn(world, "CompleteCoins");
    manager->LevelFailObjectiveText = textOn(world, "FailObjective");
    // Both modes get the same controls object, so its active state cannot tell a test which mode
    // was started.
    manager->SniperController = controls;
    manager->AssaultController = controls;
    // The health script was added before there was a manager, so this link can only be made here.
    sniperHealth->GLMS = manager;
    sniperLevel = level<sniperLevelScript>("SniperLevel", sniper, sniperTarget);
    assaultLevel = level<assaultLevelPlayerScript>("AssaultLevel", assault, assaultTarget);
    manager->leveObjSniper.emplace_back(sniperLevel->sceneObject());
    manager->leveObjAssault.emplace_back(assaultLevel->sceneObject());
    // Comes last so that whatever runs on activation finds the panels, texts and both level lists
    // in place.
    managerObject->setActive(true);
  }
  ~HuntScene() { resetHuntingState(); }

  // The object is already inactive when it is returned, so components the caller adds go onto an
  // inactive object. With no parent it becomes a root object.
  SceneObject* hidden(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* g = world.createObject(name, parent ? &parent->transform() : nullptr);
    g->setActive(false);
    return g;
  }

  SceneObject* targetTemplate(const std::string& name, bool assaultKind) {
    SceneObject* t = hidden(name);
    t->addComponent<engine::NavAgent>();
    auto* animation = t->addComponent<engine::Animation>();
    // This list has to contain each name used in deadAnimation and hitAnimation below.
    for (const char* clip :
         {"Idle", "Run", "Attack Boxing", "Death Back", "Hit1", "Hit2", "Hit3", "Hit4"})
      animation->clips.push_back({clip, 1, true});
    auto* damage = t->addComponent<DamageManager>();
    damage->deadAnimation = {"Death Back", "Death Back"};
    damage->hitAnimation = {"Hit1", "Hit2", "Hit3", "Hit4"};
    if (assaultKind)
      t->addComponent<EnemyAiAssaultScript>();
    else
      t->addComponent<EnemyAIScript>();
    t->addComponent<enemyNaviagtorScript>()->go = t;
    return t;
  }

  // Works for any script type that has the fields assigned here. The manager, camera, controls,
  // indicators and markers must already be set, since their pointers are copied as they are now.
  template <class L>
  L* level(const std::string& name, SceneObject* rig, SceneObject* target) {
    SceneObject* root = hidden(name);
    auto* script = root->addComponent<L>();
    script->player = rig;
    script->gameSpawners = world.createObject("Start", &root->transform());
    SceneObject* point = world.createObject("Spawn", &root->transform());
    point->transform().setPosition({0, 0, 40});
    script->EnemySpawnpoint.emplace_back(point);
    script->brakkaEnemy.emplace_back(target);
    // Three enemies are more than the single spawn point and the single template, so both must
    // serve repeatedly.
    script->enemycount = 3;
    script->timerText = textOn(world, name + "Timer");
    script->LevelEnemyCounterText = textOn(world, name + "Count");
    script->GLMS = manager;
    script->OnscreenImage = onMarker;
    script->OffScreenImage = offMarker;
    script->parentOfIndicators = indicators;
    script->cameraPPP = camera;
    script->controlCanvas = controls;
    // The fraction reveals whether coins are rounded or cut off, and 250.75 has an exact float
    // value, so comparisons need no tolerance.
    script->LevelCompleteCoins = 250.75f;
    return script;
  }

  // Chooses a level as the hunting menu leaves it and lands the parachute.
  void play(int mode, int levelIndex = 0) {
    GameConstants::modeSelected = mode;
    GameConstants::levelSelected = levelIndex;
    // Any mode other than 0 counts as assault, as in current(). play(1) stores level 0 as the
    // assault selection, and current() then returns assaultLevel.
    if (mode == 0)
      GameConstants::setSniperLevelSelected(levelIndex);
    else
      GameConstants::setAssaultLevelSelected(levelIndex);
    manager->StartLevel();
  }
  HuntingLevelScript* current() {
    return GameConstants::modeSelected == 0 ? static_cast<HuntingLevelScript*>(sniperLevel)
                                            : assaultLevel;
  }

  engine::World world;
  SceneObject* sniper = nullptr;
  SceneObject* assault = nullptr;
  playerDamageHandlerScript* sniperHealth = nullptr;
  kits::fp::vp_FPPlayerEventHandler* hub = nullptr;
  kits::fp::vp_PlayerDamageHandler* assaultHealth = nullptr;
  engine::Camera* camera = nullptr;
  SceneObject* controls = nullptr;
  SceneObject* indicators = nullptr;
  SceneObject* onMarker = nullptr;
  SceneObject* offMarker = nullptr;
  SceneObject* sniperTarget = nullptr;
  SceneObject* assaultTarget = nullptr;
  gameLevelManagerScript* manager = nullptr;
  sniperLevelScript* sniperLevel = nullptr;
  assaultLevelPlayerScript* assaultLevel = nullptr;
};

}  // namespace hunting_test
