// A scene file through the loader and the validator: whatever the bytes, the check reports
// problems and returns; it never crashes, hangs or reads outside its folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/scene/SceneLoader.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    // The test prefabs beside the input, so that prefab references have files to reach.
    std::error_code ignored;
    std::filesystem::copy(std::string(KORVANE_SOURCE_DIR) + "/tests/engine/scenes/prefabs",
                          korvane_fuzz::folder() / "prefabs", ignored);
    return true;
  }();
  (void)ready;
  const auto path = korvane_fuzz::folder() / "scene.json";
  korvane_fuzz::writeFile(path, data, size);
  engine::SceneReport report;
  engine::checkSceneFile(path.string(), report, korvane_fuzz::folder().string());
  return 0;
}
