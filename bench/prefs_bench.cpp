// Flushing a preferences store of 500 keys to its file: one changed key makes the store
// dirty, and the flush writes, syncs and renames the whole file and its backup.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace {

constexpr int kInts = 200, kFloats = 150, kStrings = 150;
constexpr int kKeys = kInts + kFloats + kStrings;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX");
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void BM_PrefsFlush(benchmark::State& state) {
  TempFolder folder;
  engine::PrefsStore store;
  if (folder.path().empty() || !store.attachFile(folder.path() + "/prefs.json")) {
    state.SkipWithError("cannot attach a prefs file in a temporary folder");
    return;
  }
  for (int i = 0; i < kInts; ++i) store.setInt("Level " + std::to_string(i) + " Selected", i);
  for (int i = 0; i < kFloats; ++i)
    store.setFloat("Volume " + std::to_string(i), 0.01f * static_cast<float>(i));
  for (int i = 0; i < kStrings; ++i)
    store.setString("Skin " + std::to_string(i), "Camo pattern " + std::to_string(i));
  if (!store.flush()) {
    state.SkipWithError("the first flush failed");
    return;
  }
  int value = 0;
  for (auto _ : state) {
    store.setInt("Level 0 Selected", ++value);  // a changed value: the store is dirty again
    if (!store.flush()) {
      state.SkipWithError("flush failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
  state.counters["keys"] = kKeys;
}
BENCHMARK(BM_PrefsFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A store of 100,000 keys (a third of each type): loading and saving stay linear in the
// number of keys, well under half a second each.
constexpr int kManyKeys = 100000;

void fillMany(engine::PrefsStore& store, int salt) {
  for (int i = 0; i < kManyKeys; ++i) {
    const std::string key = "Key " + std::to_string(i);
    switch (i % 3) {
      case 0:
        store.setInt(key, i + salt);
        break;
      case 1:
        store.setFloat(key, 0.5f * static_cast<float>(i + salt));
        break;
      default:
        store.setString(key, "Value " + std::to_string(i + salt));
    }
  }
}

void BM_PrefsSaveManyKeys(benchmark::State& state) {
  TempFolder folder;
  engine::PrefsStore store;
  if (folder.path().empty() || !store.attachFile(folder.path() + "/prefs.json")) {
    state.SkipWithError("cannot attach a prefs file in a temporary folder");
    return;
  }
  fillMany(store, 0);
  int value = 0;
  for (auto _ : state) {
    store.setInt("Key 0", ++value);
    if (!store.flush()) {
      state.SkipWithError("flush failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kManyKeys);
  state.counters["keys"] = kManyKeys;
}
BENCHMARK(BM_PrefsSaveManyKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrefsLoadManyKeys(benchmark::State& state) {
  TempFolder folder;
  const std::string path = folder.path() + "/prefs.json";
  {
    engine::PrefsStore writer;
    if (folder.path().empty() || !writer.attachFile(path)) {
      state.SkipWithError("cannot attach a prefs file in a temporary folder");
      return;
    }
    fillMany(writer, 7);
    if (!writer.flush()) {
      state.SkipWithError("the first flush failed");
      return;
    }
  }
  for (auto _ : state) {
    engine::PrefsStore store;
    if (!store.attachFile(path) ||
        store.ints().size() + store.floats().size() + store.strings().size() !=
            static_cast<std::size_t>(kManyKeys)) {
      state.SkipWithError("load failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kManyKeys);
  state.counters["keys"] = kManyKeys;
}
BENCHMARK(BM_PrefsLoadManyKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
