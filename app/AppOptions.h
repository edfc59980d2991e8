#pragma once
// The options every korvane command shares.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace app {

struct AppOptions {
  std::string prefsPath;  // empty: engine::PrefsStore::defaultPath()
  std::string scenesDir;  // empty: the project's scenes/ folder
  std::uint64_t seed = 1;
  double step = 1.0 / 60.0;
  glm::vec2 screen{1920, 1080};
  // Safe-area insets (--safe-area L,T,R,B) in the pixels of `screen`: what a notch or round
  // corners take from each edge.
  glm::vec4 safeArea{0, 0, 0, 0};
  std::string logFile;  // empty: log to stderr only
  // The remote settings file (--remote-config); empty: the settings keep their defaults.
  std::string remoteConfigFile;
};

// The project's scenes/ folder, fixed when the application is built.
std::string defaultScenesFolder();

}  // namespace app
