// Costs that must grow with the work and no faster (each at four sizes; Google Benchmark
// fits the growth and prints it as the `_BigO` line):
// - a frame of N soldiers, all alive and seeing the player, each looking once per frame;
// - a frame in which N repeating delayed calls (invoke) fire;
// - tearing down a world of N root objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/SoldierAI.h"

namespace {

class BenchInvokeHost : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<BenchInvokeHost>&) {}
  int ticks = 0;
};

engine::SceneObject* makeCharacter(engine::World& world, const char* name, glm::vec3 at) {
  engine::SceneObject* g = world.createObject(name);
  g->transform().setPosition(at);
  auto* capsule = g->addComponent<engine::CapsuleCollider>();
  capsule->center = {0, 1, 0};
  capsule->radius = 0.4f;
  capsule->height = 2;
  g->addComponent<kits::ai::CharacterHealth>();
  return g;
}

// N soldiers on a ring around the player (each on its own line of sight), on a ground box,
// turning to the player and looking at him every frame; they hold their fire.
void BM_SeeingSoldiers(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::log::setQuiet(true);
  engine::World world;
  engine::SceneObject* ground = world.createObject("Ground");
  ground->transform().setPosition({0, -0.5f, 0});
  ground->addComponent<engine::BoxCollider>()->size = {200, 1, 200};
  engine::SceneObject* player = makeCharacter(world, "Player", {0, 0, 0});
  const float ring = std::max(8.0f, static_cast<float>(n) * 0.9f / 6.2831853f);
  std::vector<kits::ai::SoldierAI*> soldiers;
  for (int k = 0; k < n; ++k) {
    const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
    engine::SceneObject* s =
        makeCharacter(world, "Soldier", {ring * std::cos(a), 0, ring * std::sin(a)});
    s->addComponent<kits::ai::CharacterMotor>();
    auto* ai = s->addComponent<kits::ai::SoldierAI>();
    ai->Target = player;
    ai->SightRange = ring + 10;
    ai->FireInterval = 1e9f;
    soldiers.push_back(ai);
  }
  world.runFrames(2);
  for (auto _ : state) world.step();
  int seeing = 0;
  for (const kits::ai::SoldierAI* ai : soldiers) seeing += ai->SeesTarget;
  if (seeing != n) state.SkipWithError("a soldier does not see the player");
  state.counters["seeing"] = seeing;
  state.SetComplexityN(n);
  engine::log::setQuiet(false);
}
BENCHMARK(BM_SeeingSoldiers)
    ->Arg(24)
    ->Arg(48)
    ->Arg(96)
    ->Arg(192)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// N delayed calls that repeat every frame, all firing in each measured frame.
void BM_RepeatingInvokes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::World world;
  auto* ticker = world.createObject("Ticker")->addComponent<BenchInvokeHost>();
  for (int i = 0; i < n; ++i) ticker->invoke([ticker] { ++ticker->ticks; }, 0, world.frameStep());
  world.step();
  const int before = ticker->ticks;
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.step();
    ++frames;
  }
  if (ticker->ticks - before != n * frames) state.SkipWithError("a delayed call did not fire");
  state.SetComplexityN(n);
  state.SetItemsProcessed(frames * n);  // items are calls
}
BENCHMARK(BM_RepeatingInvokes)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// A world of N root objects (one behaviour each) destroyed: the scene's teardown.
void BM_TeardownRoots(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    for (int i = 0; i < n; ++i) world->createObject("Root")->addComponent<BenchInvokeHost>();
    state.ResumeTiming();
    world.reset();
  }
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);  // items are objects
}
BENCHMARK(BM_TeardownRoots)
    ->Arg(8 << 10)
    ->Arg(16 << 10)
    ->Arg(32 << 10)
    ->Arg(64 << 10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

KORVANE_REGISTER(BenchInvokeHost);
