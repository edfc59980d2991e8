#pragma once
// Static scene loading on the current world; loads happen at the end of the frame.
#include <string>

#include "engine/core/World.h"

namespace engine {

struct Scenes {
  static bool loadScene(const std::string& name) { return World::current().loadScene(name); }
  static bool loadScene(int buildIndex) { return World::current().loadScene(buildIndex); }
  static const std::string& activeSceneName() { return World::current().sceneName(); }
  static int activeSceneBuildIndex() { return World::current().sceneBuildIndex(); }
};

}  // namespace engine
