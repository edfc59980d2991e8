// A script's `dump` of a large state: 100,000 preferences keys, or 200,000 scene objects in
// a few levels with many same-named siblings (each path then needs its "[N]"). The dump is
// linear in both; one that looked every entry up among the earlier ones would take minutes.
#include <benchmark/benchmark.h>

#include <string>

#include "app/automation/StateSnapshot.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"

namespace {

void BM_DumpPrefsKeys(benchmark::State& state) {
  engine::PrefsStore& store = engine::Prefs::store();
  store.clear();
  const auto keys = static_cast<int>(state.range(0));
  for (int i = 0; i < keys; ++i) store.setInt("Key " + std::to_string(i), i);
  engine::World world;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text =
        app::automation::stateSnapshotJson(world, app::automation::SnapshotLayout::Lines);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  store.clear();
  state.SetItemsProcessed(state.iterations() * keys);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DumpPrefsKeys)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DumpSceneObjects(benchmark::State& state) {
  engine::World world;
  const auto objects = static_cast<int>(state.range(0));
  // 100 roots called "Row", each with its share of children called "Cell".
  constexpr int kRoots = 100;
  for (int r = 0; r < kRoots; ++r) {
    engine::SceneObject* row = world.createObject("Row");
    for (int c = 0; c < objects / kRoots - 1; ++c) world.createObject("Cell", &row->transform());
  }
  for (auto _ : state) {
    const std::string text =
        app::automation::stateSnapshotJson(world, app::automation::SnapshotLayout::Compact);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_DumpSceneObjects)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
