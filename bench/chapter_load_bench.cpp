// Loading a Mission chapter scene from scenes/ as the game does when a chapter starts: the
// file read and parsed, its prefabs (the player and the HUD) built with their overrides,
// every reference resolved and every object created. One run per chapter of the chapter
// table; the largest scene is the one to watch (target: under 20 ms).
#include <benchmark/benchmark.h>

#include "app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/BuildOrder.h"
#include "engine/scene/SceneLoader.h"
#include "game/state/ChapterFacts.h"

namespace {

void BM_ChapterSceneLoad(benchmark::State& state) {
  const chapter_facts::ChapterFacts* chapter =
      chapter_facts::find(static_cast<int>(state.range(0)));
  engine::log::setQuiet(true);
  engine::Prefs::deleteAll();
  engine::World world;
  engine::SceneReport report;
  if (!chapter || !engine::loadBuildOrder(world, app::defaultScenesFolder(), report)) {
    state.SkipWithError("no build order");
    return;
  }
  const int index = world.buildIndexOf(chapter->scene);
  for (auto _ : state) {
    if (index < 0 || !world.loadSceneNow(index)) {
      state.SkipWithError("the chapter scene did not load");
      break;
    }
  }
  state.SetLabel(chapter->scene);
  state.counters["objects"] = static_cast<double>(world.objectCount());
  engine::log::setQuiet(false);
  engine::Prefs::deleteAll();
}
BENCHMARK(BM_ChapterSceneLoad)
    ->DenseRange(0, chapter_facts::kChapterCount - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
