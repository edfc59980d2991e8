#pragma once
// Carries out the commands of an automation script on a session's world, in order.
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "app/automation/Script.h"

namespace app {
class Session;
}

namespace app::automation {

class ScriptRunner {
 public:
  explicit ScriptRunner(Session& session);

  enum class Outcome {
    Done,
    BadLine,  // a command could not be carried out (missing target, unknown field...)
    Failed,   // something broke while a command ran
  };
  // Stops at the first command that cannot be carried out, with its line in `error`.
  Outcome run(const std::vector<Command>& commands, ScriptError& error);

  // One command; throws CommandFailure when it cannot be carried out.
  void execute(const Command& command);
  // The size in pixels of what is drawn, for `rect` (a page's canvas); by default the
  // world's screen size.
  void setDrawnPixels(glm::vec2 size) { drawnPixels_ = size; }

 private:
  void loadScene(const Command& c);
  void click(const Command& c);
  void toggle(const Command& c);
  void slider(const Command& c);
  void call(const Command& c);
  void set(const Command& c);
  void inspect(const Command& c);
  void prefs(const Command& c);
  void dump(const Command& c);
  void touch(const Command& c);
  void rect(const Command& c);
  void startLoadedScene();
  void quit();

  Session& session_;
  glm::vec2 drawnPixels_{0, 0};
  std::shared_ptr<bool> sceneLoaded_;  // set when a scene loads, cleared once it started
};

}  // namespace app::automation
