// The menu scene from scenes/: loading it (the file read, every object built and created),
// and its busiest frame, the chapter panel open with every chapter page shown at once (240
// level buttons with their highlights and labels), the cash labels counting their seconds.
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

namespace {

// Times the menu scene in two ways: loading it again and again into one world, and stepping it
// once its chapter panel is filled. Both clear the preferences first, so values left by an earlier
// benchmark do not carry over. The frame benchmark goes through loadMenu and opens the panel by
// clicking the play button, while the load benchmark reads the build order itself, once, to keep
// that out of the timing.
constexpr const char* kMenu = "KorvaneMainMenu";
constexpr int kChapterPages = 6;

bool loadMenu(engine::World& world) {
  engine::SceneReport report;
  if (!engine::loadBuildOrder(world, app::defaultScenesFolder(), report)) return false;
  const int index = world.buildIndexOf(kMenu);
  // The index is tested first, so a negative one never reaches loadSceneNow.
  return index >= 0 && world.loadSceneNow(index);
}

void BM_MenuSceneLoad(benchmark::State& state) {
  engine::log::setQuiet(true);
  engine::Prefs::deleteAll();
  engine::World world;
  engine::SceneReport report;
  if (!engine::loadBuildOrder(world, app::defaultScenesFolder(), report)) {
    state.SkipWithError("no build order");
    return;
  }
  const int index = world.buildIndexOf(kMenu);
  for (auto _ : state) {
    if (!world.loadSceneNow(index)) {
      state.SkipWithError("the menu scene did not load");
      break;
    }
  }
  state.counters["objects"] = static_cast<double>(world.objectCount());
  engine::log::setQuiet(false);
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMillisecond);

void BM_MenuChapterPanelFrame(benchmark::State& state) {
  engine::log::setQuiet(true);
  engine::Prefs::deleteAll();
  engine::World world;
  if (!loadMenu(world)) {
    state.SkipWithError("the menu scene did not load");
    return;
  }
  world.step();
  engine::SceneObject* play = world.find("/Canvas/MainPanel/PlayButton");
  if (!play || !play->getComponent<engine::ui::Button>()->click()) {
    state.SkipWithError("no play button");
    return;
  }
  // Turns on LevelPage0 to LevelPage5; a page that is not found is skipped, which shows up as a
  // lower button count.
  for (int c = 0; c < kChapterPages; ++c)
    if (engine::SceneObject* page =
            world.find("/Canvas/ChapterPanel/LevelPage" + std::to_string(c)))
      page->setActive(true);
  // The first frame after the pages turn on runs here, untimed.
  world.step();
  int buttons = 0;
  // rfind from position 0 is a prefix test: "Level3" counts, "NextLevel" does not.
  for (engine::SceneObject* g : world.objectsInOrder(false))
    if (g->getComponent<engine::ui::Button>() && g->name.rfind("Level", 0) == 0) ++buttons;
  for (auto _ : state) world.step();
  state.counters["level buttons shown"] = buttons;
  state.counters["objects"] = static_cast<double>(world.objectCount());
  engine::log::setQuiet(false);
}
BENCHMARK(BM_MenuChapterPanelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
