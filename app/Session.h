#pragma once
// One run of a korvane command: the world with its frame step, screen size and seed, the
// build order read from the scenes folder, the preferences file and the log file. Ending
// the session empties the scene and then flushes the store, so values written while the
// scene is torn down are saved too.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace engine {
class World;
}

namespace app {

// The options for a game drawn at `target` pixels: the UI's screen of that shape
// (engine::render::logicalScreenFor) and the safe-area insets, given in target pixels,
// turned into the UI's pixels.
AppOptions drawnOptions(const AppOptions& options, glm::ivec2 target);

enum class PrefsAccess {
  None,       // the store is not touched (scene validation)
  ReadOnly,   // the file is read, never written (tools)
  ReadWrite,  // flushed at the end of every frame with changes and when the session ends
};

class Session {
 public:
  Session(AppOptions options, std::ostream& out, std::ostream& err);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Opens the log file, reads the build order and attaches the store. With
  // `requireBuild` a missing or bad build order fails; so does a preferences file another
  // process holds or one that cannot be read. False after a one-line message on err.
  bool start(PrefsAccess prefs, bool requireBuild = true);
  // Problems met while reading the build order ("FILE:LINE: message" or "FILE: message").
  const std::vector<std::string>& buildProblems() const { return buildProblems_; }
  const std::string& buildFile() const { return buildFile_; }

  engine::World& world() { return *world_; }
  const AppOptions& options() const { return options_; }
  std::ostream& out() { return out_; }
  std::ostream& err() { return err_; }

  // Prints "scene: NAME (#INDEX)" on out for every scene loaded from now on.
  void printSceneChanges();
  // The scene file of a build position, inside the scenes folder.
  std::string sceneFilePath(int buildIndex) const;
  // Build position of a scene given by name, or by number when no scene has that name; -1
  // if neither.
  int findScene(const std::string& nameOrNumber) const;

  // Writes the store now when it has unsaved changes (ReadWrite only), even while the store
  // waits after a failed save; the end-of-frame saves respect that wait. False if it failed.
  bool flushPrefs();
  // Empties the scene, flushes the store and detaches it. False if the last flush failed.
  // Safe to call more than once.
  bool finish();

 private:
  AppOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<engine::World> world_;
  PrefsAccess prefs_ = PrefsAccess::None;
  std::vector<std::string> buildProblems_;
  std::string buildFile_;
  bool logOpened_ = false;
  bool finished_ = false;
  bool finishOk_ = true;
};

}  // namespace app
