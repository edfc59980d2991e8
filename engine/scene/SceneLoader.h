#pragma once
// Scene files: JSON descriptions of a scene's objects, components and fields.
#include <string>
#include <vector>

namespace engine {

class World;
class GameObject;

// Problems found while reading a scene file, each as "FILE: /object/path: message"
// (or "FILE:LINE:COLUMN: message" for a syntax error).
struct SceneReport {
  std::vector<std::string> problems;
  bool ok() const { return problems.empty(); }
};

// Loads a scene file into the (empty) world and delivers the creation calls. Returns false
// when the file could not be read at all; content problems are reported and skipped.
bool loadSceneFile(World& world, const std::string& path, SceneReport* report);

// Reads a scene file without running anything, reporting every problem (the validator).
bool checkSceneFile(const std::string& path, SceneReport& report);

}  // namespace engine
