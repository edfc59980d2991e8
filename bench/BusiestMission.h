#pragma once
// The busiest Mission frame the benchmarks measure: the last level (five stages of six
// soldiers) of a chapter scene from scenes/, run into the middle of its first stage: every
// soldier of the stage alive and firing at the player, their markers placed every frame,
// projectiles in flight. The player stands where every soldier sees him and cannot die, so
// each frame looks like the one before.
#include <glm/vec3.hpp>

#include "app/AppOptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/BuildOrder.h"
#include "engine/scene/SceneLoader.h"
#include "game/combat/vp_FPPlayerDamageHandler.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/mission/ForestLevelScript.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/Projectile.h"

namespace bench_mission {

struct ChapterScene {
  const char* scene;
  const char* selectedKey;
};

const ChapterScene kChapters[] = {
    {"rainGame Scene", "RainLevelSelected"},    {"desertGame Scene", "DesertLevelSelected"},
    {"snowGame Scene", "SnowLevelSelected"},    {"Forest Game Scene", "CityLevelSelected"},
    {"Scifi Game Scene", "ScifiLevelSelected"}, {"TDM_Mode", "TDMLevelSelected"},
};

constexpr int kBusiestLevel = 39;
// Past the markers (4 s after the stage) and the player's controls (6 s after the start).
constexpr double kWarmUpSeconds = 8;
// The middle of the field: within sight of every spawn point.
constexpr glm::vec3 kFieldMiddle{0, 0, 4};

struct Mission {
  engine::World world;
  levelTriggerObjectScript* stage = nullptr;

  bool load(int chapter) {
    engine::SceneReport report;
    if (!engine::loadBuildOrder(world, app::defaultScenesFolder(), report)) return false;
    engine::Prefs::deleteAll();
    engine::Prefs::setInt("w", chapter);
    engine::Prefs::setInt("chapter", chapter);
    engine::Prefs::setInt(kChapters[chapter].selectedKey, kBusiestLevel);
    const int index = world.buildIndexOf(kChapters[chapter].scene);
    if (index < 0 || !world.loadSceneNow(index)) return false;
    world.step();  // the manager starts and shows the player

    engine::SceneObject* player = world.find("/Player");
    auto* health = player ? player->getComponent<vp_FPPlayerDamageHandler>() : nullptr;
    if (!health) return false;
    health->MaxHealth = health->CurrentHealth = 1e9f;
    player->transform().setPosition(kFieldMiddle);

    world.runFor(kWarmUpSeconds);
    auto* manager = world.findObjectOfType<ForestLevelManagerScript>();
    ForestLevelScript* level = manager ? manager->currentLevel() : nullptr;
    stage = level ? level->currentStage() : nullptr;
    return stage != nullptr;
  }

  int livingSoldiers() const {
    int n = 0;
    for (const auto& enemy : stage->EnemySpawn)
      if (enemy && enemy->activeInHierarchy() &&
          enemy->getComponent<kits::ai::CharacterHealth>()->isAlive())
        ++n;
    return n;
  }
  int placingMarkers() const {
    int n = 0;
    for (const auto& enemy : stage->EnemySpawn)
      if (auto* markers = enemy ? enemy->getComponent<enemyNaviagtorScript>() : nullptr)
        n += markers->isActiveAndEnabled() && markers->checkIndicatorActivate;
    return n;
  }
  int projectilesInFlight() const {
    return static_cast<int>(world.findObjectsOfType<kits::ai::Projectile>().size());
  }
};

}  // namespace bench_mission
