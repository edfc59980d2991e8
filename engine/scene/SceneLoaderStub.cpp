// Temporary: replaced by the scene file reader.
#include "engine/scene/SceneLoader.h"
namespace engine {
bool loadSceneFile(World&, const std::string& path, SceneReport* report) {
  if (report) report->problems.push_back(path + ": scene files are not readable yet");
  return false;
}
bool checkSceneFile(const std::string&, SceneReport&) { return false; }
}  // namespace engine
