// What the marks rounds leave cost a drawn frame: the busiest Mission frame (as in
// render_frame_bench.cpp) at 1280x720 with the 3D view at half scale, with no marks, and
// with 48 rounds landed across what the view shows (holes in the ground and props, blood
// on a soldier in the way), their puffs over or the newest 16 still puffing. Counters: the impact
// layer's own time (building its meshes) and the primitives drawn.
//
//   korvane_bench --benchmark_filter=ImpactMarks
//   taskset -c 4-5 env LP_NUM_THREADS=2 korvane_bench --benchmark_filter=ImpactMarks
#include <benchmark/benchmark.h>

#include <chrono>
#include <glm/matrix.hpp>
#include <optional>

#include "app/ImpactLook.h"
#include "app/frontend/GameFrame.h"
#include "bench/BusiestMission.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/desktop/OffscreenTarget.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/GlRenderer.h"
#include "kits/effects/ImpactMarks.h"

namespace {

constexpr glm::ivec2 kTarget{1280, 720};
constexpr int kChapter = 1;  // the desert: dust puffs on sand, holes in rock

// Rounds landed across what the view shows: a grid of rays from the eye, below the horizon.
void fillRing(engine::World& world, const engine::render::Frame& frame, bool fresh) {
  const glm::mat4 toWorld = glm::inverse(frame.view);
  const glm::vec3 eye{toWorld[3]};
  const double now = world.time();
  int recorded = 0;
  for (int row = 0; row < 8 && recorded < 48; ++row)
    for (int col = 0; col < 8 && recorded < 48; ++col) {
      const glm::vec3 local{(float(col) - 3.5f) * 0.12f, -0.05f - float(row) * 0.05f, -1};
      const glm::vec3 direction = glm::normalize(glm::mat3(toWorld) * local);
      // The first thing the ray meets past the player's own collider.
      std::optional<engine::RayHit> hit;
      for (const engine::RayHit& h : engine::Physics::raycastAll(eye, direction, 40))
        if (h.sceneObject && kits::effects::ImpactMarks::kindFor(*h.sceneObject) &&
            (!hit || h.distance < hit->distance))
          hit = h;
      if (!hit) continue;
      const double at = fresh && recorded >= 32 ? now : now - 1;
      kits::effects::ImpactMarks::record(world, *hit->sceneObject, hit->point, hit->normal,
                                         direction, at);
      ++recorded;
    }
}

void BM_ImpactMarks(benchmark::State& state) {
  // 0: no marks; 1: 48 holes, their puffs over; 2: the same with the newest 16 puffing.
  const auto marks = state.range(0);
  engine::log::setQuiet(true);
  bench_mission::Mission mission;
  mission.world.setScreenSize(engine::render::logicalScreenFor(kTarget));
  if (!mission.load(kChapter)) {
    state.SkipWithError("the chapter scene did not start its busiest level");
    return;
  }
  static auto* offscreen = new engine::platform::OffscreenTarget(kTarget.x, kTarget.y);
  if (!offscreen->ok()) {
    state.SkipWithError(offscreen->error().c_str());
    return;
  }
  offscreen->bind();
  engine::render::GlRenderer renderer(engine::render::defaultFontFile());
  using Clock = std::chrono::steady_clock;
  Clock::duration layer{};
  std::size_t meshes = 0;
  for (auto _ : state) {
    mission.world.step();
    // The soldiers' misses leave holes of their own: start every frame from the same ring.
    mission.world.system<kits::effects::ImpactMarks>().sceneUnloading();
    engine::render::Frame frame = app::frontend::gameFrame(mission.world, kTarget);
    if (marks > 0) {
      fillRing(mission.world, frame, marks == 2);
      const auto begin = Clock::now();
      app::frontend::impactMarks(mission.world, frame, 1);
      layer += Clock::now() - begin;
    }
    frame.viewScale = 0.5f;
    renderer.draw(frame);
    offscreen->finish();
    meshes = frame.meshes.size();
  }
  state.counters["layer_ms"] = std::chrono::duration<double, std::milli>(layer).count() /
                               static_cast<double>(state.iterations());
  state.counters["meshes"] = static_cast<double>(meshes);
  engine::log::setQuiet(false);
}

BENCHMARK(BM_ImpactMarks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
