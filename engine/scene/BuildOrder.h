#pragma once
// The build order file (scenes/build.json): every scene the game can load, by name and file,
// in build position order.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

// Reads a build order file into `scenes`. Problems are reported as "FILE: scenes[i]: message"
// (or "FILE:LINE:COLUMN: message" for a syntax error). An entry with a problem keeps its
// place, so the build positions of the others stay as written. False when the file could
// not be read at all.
bool readBuildOrder(const std::string& path, std::vector<SceneEntry>& scenes, SceneReport& report);

// Reads `scenesFolder`/build.json and hands the folder and the build order to the world.
bool loadBuildOrder(World& world, const std::string& scenesFolder, SceneReport& report);

}  // namespace engine
