// The world's scene switch: empties the world and reads the scene file of a build position.
// It lives with the scene files so that the world's core knows nothing of their format.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

bool World::loadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
    log::error("no scene at build position " + std::to_string(buildIndex));
    return false;
  }
  const SceneEntry entry = build_[static_cast<std::size_t>(buildIndex)];
  clearScene();
  sceneName_ = entry.name;
  sceneIndex_ = buildIndex;
  std::string path = scenesFolder_.empty() ? entry.file : scenesFolder_ + "/" + entry.file;
  SceneReport report;
  bool ok = loadSceneFile(*this, path, &report);
  for (const std::string& problem : report.problems) log::error(problem);
  for (auto& fn : sceneLoadedObservers_) fn(sceneName_, sceneIndex_);
  return ok;
}

}  // namespace engine
