// One frame of a running hunting level: the busiest level of each kind (the last, eight
// targets) in "Gameplay" from scenes/, once every target is out: all alive, running at the
// player or striking it, their markers placed every frame, the countdown running. The player
// cannot die, so each measured frame looks like the one before.
#include <benchmark/benchmark.h>

#include <string>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/BuildOrder.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "game/hunting/GameSceneManager.h"
#include "game/hunting/HuntingEnemyAI.h"
#include "game/hunting/HuntingLevelScript.h"
#include "game/hunting/gameLevelManagerScript.h"
#include "game/hunting/playerDamageHandlerScript.h"
#include "game/state/GameConstants.h"
#include "kits/fp/vp_PlayerDamageHandler.h"

namespace {

// Drives the game's own path into a level, then times bare world steps. Hunt::load writes the
// preferences and the static mode and level choice before loading the scene, clicks past the
// intro, waits for the chosen level to become active and steps until its targets are out.
// BM_HuntingFrame keeps that one Hunt for the whole run, so none of this setup falls inside the
// timed loop.
constexpr int kBusiestLevel = 5;
constexpr double kSpawnLimitSeconds = 150;

struct Hunt {
  engine::World world;
  HuntingLevelScript* level = nullptr;

  bool load(int mode) {
    engine::SceneReport report;
    if (!engine::loadBuildOrder(world, app::defaultScenesFolder(), report)) return false;
    engine::Prefs::deleteAll();
    engine::Prefs::setInt("FirstTime", 1);
    GameConstants::modeSelected = mode;
    GameConstants::levelSelected = kBusiestLevel;
    if (mode == 0)
      GameConstants::setSniperLevelSelected(kBusiestLevel);
    else
      GameConstants::setAssaultLevelSelected(kBusiestLevel);
    const int index = world.buildIndexOf("Gameplay");
    if (index < 0 || !world.loadSceneNow(index)) return false;
    auto* intro = world.findObjectOfType<GameSceneManager>(true);
    world.runFor(2.1);
    if (!intro || !intro->SkipButton) return false;
    intro->SkipButton->getComponent<engine::ui::Button>()->click();
    auto* manager = world.findObjectOfType<gameLevelManagerScript>(true);
    // The condition reads the chosen level again before each step, so level is assigned even when
    // it is already active and no step runs.
    for (int i = 0; i < 600 && !(level = manager->chosenLevel())->sceneObject()->activeSelf(); ++i)
      world.step();
    if (!level || !level->player) return false;
    if (auto* sniper = level->player->getComponent<playerDamageHandlerScript>())
      sniper->health = 1e9f;
    if (auto* fp = level->player->getComponent<kits::fp::vp_PlayerDamageHandler>())
      fp->MaxHealth = fp->CurrentHealth = 1e9f;
    level->LevelTimer = 100000;
    // The limit counts from the current world time: a wait starting at 10 gives up at 160.
    const double limit = world.time() + kSpawnLimitSeconds;
    while (level->counter < level->enemycount && world.time() < limit) world.step();
    world.runFor(1);
    // False when the time limit ended the wait with targets still to come; the benchmark then
    // reports an error instead of timing a lighter frame.
    return level->counter == level->enemycount;
  }
};

void BM_HuntingFrame(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  engine::log::setQuiet(true);
  Hunt hunt;
  if (!hunt.load(mode)) {
    state.SkipWithError("the busiest hunting level did not get all its targets out");
    engine::log::setQuiet(false);
    return;
  }
  for (auto _ : state) hunt.world.step();
  state.SetLabel(mode == 0 ? "sniper level 5" : "assault level 5");
  state.counters["targets"] =
      static_cast<double>(hunt.world.findObjectsOfType<HuntingEnemyAI>().size());
  state.counters["objects"] = static_cast<double>(hunt.world.objectCount());
  engine::log::setQuiet(false);
  // These statics outlive the Hunt, so a completed run puts them back to 0 for whatever runs next
  // in the process.
  GameConstants::modeSelected = 0;
  GameConstants::levelSelected = 0;
}

// Two runs: 0 takes the sniper branch in load, 1 the assault branch.
BENCHMARK(BM_HuntingFrame)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
