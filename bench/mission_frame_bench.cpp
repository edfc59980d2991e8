// One frame of a running mission: the busiest level (the last, four stages of five soldiers)
// of each chapter scene from scenes/, in the middle of its first stage: every soldier of the
// stage alive and firing at the player, their markers placed every frame, projectiles in
// flight. The player stands where every soldier sees him and cannot die, so each measured
// frame looks like the one before.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "bench/BusiestMission.h"
#include "engine/core/Log.h"

namespace {

using bench_mission::kChapters;
using bench_mission::Mission;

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
