#pragma once
// The korvane commands. Each returns the process exit status: 0 on success, 2 for bad input
// (after a one-line message naming the file and line), 1 when the game itself failed.
#include <iosfwd>
#include <string>

#include "app/AppOptions.h"

namespace app {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitBadInput = 2;

// Where `play` shows the game: a window when a display is there (Auto), or headless.
enum class PlayMode { Auto, Window, Headless };
// The game from build position 0 until the application quits (or, in a window, until the
// window is closed). Auto falls back to headless when no window can be opened; Window
// fails then.
int playCommand(const AppOptions& options, PlayMode mode, std::ostream& out, std::ostream& err);
// An automation script (docs/automation.md).
int runCommand(const AppOptions& options, const std::string& script, std::ostream& out,
               std::ostream& err);
// The build order; with `check`, every scene file in it validated.
int scenesCommand(const AppOptions& options, bool check, std::ostream& out, std::ostream& err);
// A loaded scene's tree as JSON.
int dumpCommand(const AppOptions& options, const std::string& scene, std::ostream& out,
                std::ostream& err);

// What `autoplay` plays: a chapter (0-5) and a level of it (0-39), and the game time after
// which an unfinished level counts as failed.
struct AutoplayOptions {
  int chapter = 0;
  int level = 0;
  double timeLimit = 600;
};
// The chapter and level chosen as the menu would, played by the built-in pilot through the
// touch controls until the level is complete or failed, with a transcript on out. 0 when
// the level was completed, 1 when it failed.
int autoplayCommand(const AppOptions& options, const AutoplayOptions& autoplay, std::ostream& out,
                    std::ostream& err);

// One picture of a scene: loaded from the build order (by name or position), run for `at`
// seconds (at least one frame), drawn offscreen at the --screen size into a PNG file.
struct ShotOptions {
  std::string scene;
  double at = 0;
  std::string file;
};
int shotCommand(const AppOptions& options, const ShotOptions& shot, std::ostream& out,
                std::ostream& err);

// Seconds of unscaled time `play` waits for the application to quit before giving up.
constexpr double kPlayTimeLimitSeconds = 600;

}  // namespace app
