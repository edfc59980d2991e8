// Sleeping timed sequences sit in a wake-up queue ordered by deadline: a frame with ten
// thousand of them asleep costs about what a frame with none costs.
#include <benchmark/benchmark.h>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace {

class BenchSleeper : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<BenchSleeper>&) {}

  engine::Sequence sleepLong() { co_await engine::seconds(1e6); }
};

// One behaviour holding `state.range(0)` sequences that wait far beyond the run.
void BM_FrameWithSleepingSequences(benchmark::State& state) {
  const auto sleeping = static_cast<std::size_t>(state.range(0));
  engine::World world;
  auto* sleeper = world.createObject("Sleeper")->addComponent<BenchSleeper>();
  for (std::size_t i = 0; i < sleeping; ++i) sleeper->startSequence(sleeper->sleepLong());
  world.step();
  for (auto _ : state) world.step();
  if (world.scheduler().count() != sleeping) state.SkipWithError("a sequence woke up");
  state.SetItemsProcessed(state.iterations());  // items are frames
  state.counters["sleeping"] = static_cast<double>(sleeping);
  // The world's teardown stops the sequences: one pass over the owner's list, each stop
  // constant time (a sequence knows the one child it waits for).
}
BENCHMARK(BM_FrameWithSleepingSequences)->Arg(0)->Arg(10000);

}  // namespace

KORVANE_REGISTER(BenchSleeper);
