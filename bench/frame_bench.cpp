// The per-frame cost of the update loop: a frame of the world over many enabled behaviours
// whose update does almost nothing, against a bare loop of virtual calls over the very same
// behaviours. The difference is what the engine adds per behaviour and frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace {

constexpr int kBehaviours = 10000;

// Counts its updates: a store through `this` that the compiler cannot drop.
class BenchTicker : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<BenchTicker>&) {}
  std::uint64_t ticks = 0;

 protected:
  void update() override { ++ticks; }
};

// Reaches the protected virtual update through the base class, so that the bare loop makes
// exactly the call the world makes: a virtual call on a Behaviour pointer.
class UpdateCall : public engine::Behaviour {
 public:
  static constexpr auto kUpdate = &UpdateCall::update;
};

// Kept out of line so that the loop cannot be merged with the benchmark body.
[[gnu::noinline]] void updateAll(const std::vector<engine::Behaviour*>& behaviours) {
  for (engine::Behaviour* b : behaviours) (b->*UpdateCall::kUpdate)();
}

// A world of `kBehaviours` root objects with one ticker each, already started.
struct TickerWorld {
  engine::World world;
  std::vector<engine::Behaviour*> behaviours;

  TickerWorld() {
    behaviours.reserve(kBehaviours);
    for (int i = 0; i < kBehaviours; ++i) {
      engine::SceneObject* g = world.createObject("Ticker " + std::to_string(i));
      behaviours.push_back(g->addComponent<BenchTicker>());
    }
    world.step();  // runs every start, so the measured frames only update
  }
  std::uint64_t ticks() const {
    std::uint64_t sum = 0;
    for (engine::Behaviour* b : behaviours) sum += static_cast<BenchTicker*>(b)->ticks;
    return sum;
  }
};

void reportPerBehaviour(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kBehaviours);
  // Seconds per behaviour and frame (shown in ns by the console reporter).
  state.counters["per_behaviour"] = benchmark::Counter(
      kBehaviours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameOfBehaviours(benchmark::State& state) {
  TickerWorld w;
  for (auto _ : state) w.world.step();
  if (w.ticks() < static_cast<std::uint64_t>(state.iterations()) * kBehaviours)
    state.SkipWithError("some behaviours were not updated");
  reportPerBehaviour(state);
}
BENCHMARK(BM_FrameOfBehaviours);

void BM_PlainVirtualLoop(benchmark::State& state) {
  TickerWorld w;
  for (auto _ : state) {
    updateAll(w.behaviours);
    benchmark::ClobberMemory();
  }
  reportPerBehaviour(state);
}
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace

KORVANE_REGISTER(BenchTicker);
