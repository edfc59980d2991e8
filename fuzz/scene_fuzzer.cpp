// A scene file through the loader and the validator: whatever the bytes, the check reports
// problems and returns; it never crashes, hangs or reads outside its folder.
#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const auto path = korvane_fuzz::folder() / "scene.json";
  korvane_fuzz::writeFile(path, data, size);
  engine::SceneReport report;
  engine::checkSceneFile(path.string(), report, korvane_fuzz::folder().string());
  return 0;
}
