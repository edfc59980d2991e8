// The busiest Mission frame drawn: one world step, the frame built from the scene and drawn
// offscreen with OpenGL ES (Mesa's software renderer through EGL surfaceless), waiting for
// the drawing to finish. Counters: the game logic's share (the world step) and the number
// of primitives and UI shapes drawn.
//
//   korvane_bench --benchmark_filter=DrawnMissionFrame
//   taskset -c 0-3 env LP_NUM_THREADS=4 korvane_bench --benchmark_filter=DrawnMissionFrame
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <utility>

#include "app/frontend/GameFrame.h"
#include "bench/BusiestMission.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/OffscreenTarget.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/GlRenderer.h"

namespace {

// The rain chapter: its busiest frame draws as many primitives as any other chapter's.
constexpr int kChapter = 0;

void BM_DrawnMissionFrame(benchmark::State& state) {
  const glm::ivec2 target{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  engine::log::setQuiet(true);
  bench_mission::Mission mission;
  mission.world.setScreenSize(engine::render::logicalScreenFor(target));
  if (!mission.load(kChapter)) {
    state.SkipWithError("the chapter scene did not start its busiest level");
    return;
  }
  // Kept for the process's life (ending a GL context would unload the driver while its
  // allocations are still counted), one a size.
  static auto& targets = *new std::map<std::pair<int, int>, engine::platform::OffscreenTarget*>;
  auto*& made = targets[{target.x, target.y}];
  if (!made) made = new engine::platform::OffscreenTarget(target.x, target.y);
  engine::platform::OffscreenTarget& offscreen = *made;
  if (!offscreen.ok()) {
    state.SkipWithError(offscreen.error().c_str());
    return;
  }
  offscreen.bind();
  engine::render::GlRenderer renderer(engine::render::defaultFontFile());
  using Clock = std::chrono::steady_clock;
  Clock::duration logic{};
  std::size_t meshes = 0, shapes = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    mission.world.step();
    logic += Clock::now() - begin;
    const engine::render::Frame frame = app::frontend::gameFrame(mission.world, target);
    renderer.draw(frame);
    offscreen.finish();
    meshes = frame.meshes.size();
    shapes = frame.ui.size();
  }
  state.SetLabel(offscreen.renderer());
  state.counters["logic_ms"] = std::chrono::duration<double, std::milli>(logic).count() /
                               static_cast<double>(state.iterations());
  state.counters["meshes"] = static_cast<double>(meshes);
  state.counters["ui"] = static_cast<double>(shapes);
  engine::log::setQuiet(false);
}

BENCHMARK(BM_DrawnMissionFrame)
    ->Args({1920, 1080})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond);

}  // namespace
