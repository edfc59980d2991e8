#pragma once
// Scene files: JSON descriptions of a scene's objects, components and fields
// (docs/scene-format.md).
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class World;
class SceneObject;

// Problems found while reading a scene file, each as "FILE: /object/path: message"
// (or "FILE:LINE:COLUMN: message" for a syntax error).
struct SceneReport {
  std::vector<std::string> problems;
  bool ok() const { return problems.empty(); }
};

// Loads a scene file into the (empty) world: builds every object, sets fields, resolves
// references, then delivers the creation and enabled calls root by root in file order.
// Returns false when the file could not be read at all; content problems are reported and
// skipped, and the rest loads. The file and its prefabs must resolve (symlinks followed)
// inside the world's scenes folder, or the scene file's own folder when the world has none,
// and be regular files of at most 64 MB; JSON nested deeper than 256 levels is refused.
bool loadSceneFile(World& world, const std::string& path, SceneReport* report);

// Reads a scene file into a private world without activating anything (no game code runs),
// reporting the same problems as loading. Files must lie inside `folder` (empty: the scene
// file's folder). True when the file has no problem.
bool checkSceneFile(const std::string& path, SceneReport& report, const std::string& folder = "");

// The number of objects the file builds (prefab instances included), read into a private
// world without activating anything; 0 when it cannot be read. Files must lie inside
// `folder` (empty: the scene file's folder).
std::size_t sceneObjectCount(const std::string& path, const std::string& folder = "");

}  // namespace engine
