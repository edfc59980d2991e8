// One frame of a running mission: the busiest level (the last, four stages of five soldiers)
// of each chapter scene from scenes/, in the middle of its first stage: every soldier of the
// stage alive and firing at the player, their markers placed every frame, projectiles in
// flight. The player stands where every soldier sees him and cannot die, so each measured
// frame looks like the one before.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildOrder.h"
#include "engine/scene/SceneLoader.h"
#include "game/combat/vp_FPPlayerDamageHandler.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/mission/ForestLevelScript.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/Projectile.h"

namespace {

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
    engine::PlayerPrefs::deleteAll();
    engine::PlayerPrefs::setInt("w", chapter);
    engine::PlayerPrefs::setInt("chapter", chapter);
    engine::PlayerPrefs::setInt(kChapters[chapter].selectedKey, kBusiestLevel);
    const int index = world.buildIndexOf(kChapters[chapter].scene);
    if (index < 0 || !world.loadSceneNow(index)) return false;
    world.step();  // the manager starts and shows the player

    engine::GameObject* player = world.find("/Player");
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

void BM_MissionFrame(benchmark::State& state) {
  const int chapter = static_cast<int>(state.range(0));
  engine::log::setQuiet(true);
  Mission mission;
  if (!mission.load(chapter)) {
    state.SkipWithError("the chapter scene did not start its busiest level");
    return;
  }
  // Projectiles in flight, sampled every few frames outside the timing.
  constexpr std::int64_t kSampleEvery = 16;
  std::size_t projectiles = 0, samples = 0;
  std::int64_t frame = 0;
  for (auto _ : state) {
    mission.world.step();
    if (++frame % kSampleEvery == 0) {
      state.PauseTiming();
      projectiles += static_cast<std::size_t>(mission.projectilesInFlight());
      ++samples;
      state.ResumeTiming();
    }
  }
  state.SetLabel(kChapters[chapter].scene);
  state.counters["soldiers"] = mission.livingSoldiers();
  state.counters["markers"] = mission.placingMarkers();
  state.counters["projectiles"] =
      samples ? static_cast<double>(projectiles) / static_cast<double>(samples) : 0.0;
  state.counters["objects"] = static_cast<double>(mission.world.objectCount());
  engine::log::setQuiet(false);
}

BENCHMARK(BM_MissionFrame)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
