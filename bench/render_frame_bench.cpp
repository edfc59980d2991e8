// The busiest Mission frame drawn: one world step, the frame built from the scene and drawn
// offscreen with OpenGL ES (Mesa's software renderer through EGL surfaceless), waiting for
// the drawing to finish. Counters: the game logic's share (the world step), the number of
// primitives and UI shapes drawn, the draw calls they took and the 3D view's scale.
//
//   korvane_bench --benchmark_filter=DrawnMissionFrame
//   taskset -c 0-3 env LP_NUM_THREADS=4 korvane_bench --benchmark_filter=DrawnMissionFrame
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <utility>

#include "app/frontend/GameFrame.h"
#include "app/frontend/ViewScaler.h"
#include "bench/BusiestMission.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/OffscreenTarget.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/GlRenderer.h"

namespace {

// The rain chapter: its busiest frame draws as many primitives as any other chapter's.
constexpr int kChapter = 0;

// Arguments: width, height and the 3D view's scale in percent; 0 lets the game choose it
// from the measured frame times, as the window does (the scale settles during a warm-up of
// 60 frames, then stays under the same rule while timed).
void BM_DrawnMissionFrame(benchmark::State& state) {
  const glm::ivec2 target{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const auto percent = state.range(2);
  app::frontend::ViewScaler scaler;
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
  int draws = 0;
  auto drawOne = [&] {
    const auto begin = Clock::now();
    mission.world.step();
    const auto stepped = Clock::now();
    engine::render::Frame frame = app::frontend::gameFrame(mission.world, target);
    frame.viewScale = percent > 0 ? float(percent) / 100 : scaler.scale();
    renderer.draw(frame);
    offscreen.finish();
    scaler.frameTook(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    return std::pair{stepped - begin, frame};
  };
  if (percent == 0)
    for (int i = 0; i < 60; ++i) drawOne();
  // KORVANE_BENCH_SHOT=FILE.png keeps the picture of the frame before the timed ones (to
  // see that a faster renderer draws the same picture).
  if (const char* shot = std::getenv("KORVANE_BENCH_SHOT")) {
    const std::string png = engine::render::encodePng(
        target.x, target.y, engine::render::readPixels(target.x, target.y));
    std::ofstream(shot, std::ios::binary) << png;
  }
  for (auto _ : state) {
    const auto [stepTime, frame] = drawOne();
    logic += stepTime;
    meshes = frame.meshes.size();
    draws = renderer.drawCalls();
    shapes = frame.ui.size();
  }
  state.SetLabel(offscreen.renderer());
  state.counters["logic_ms"] = std::chrono::duration<double, std::milli>(logic).count() /
                               static_cast<double>(state.iterations());
  state.counters["meshes"] = static_cast<double>(meshes);
  state.counters["ui"] = static_cast<double>(shapes);
  state.counters["draws"] = draws;
  state.counters["view_scale"] = percent > 0 ? double(percent) / 100 : scaler.scale();
  engine::log::setQuiet(false);
}

BENCHMARK(BM_DrawnMissionFrame)
    ->Args({1920, 1080, 100})
    ->Args({1280, 720, 100})
    ->Args({1920, 1080, 50})
    ->Args({1280, 720, 50})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
