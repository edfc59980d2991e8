#include <cmath>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/FrontEndModule.h"
#include "app/Session.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "app/commands/Commands.h"
#include "app/layout/LayoutStates.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"

namespace app {
namespace {

// Runs the script of the layout state `name` of `scene`; false after a message naming the
// states the scene has when there is no such state or its script stops.
bool reachState(Session& session, const std::string& scene, const std::string& name,
                std::ostream& err) {
  std::string known;
  for (const layout::LayoutState& state : layout::layoutStates()) {
    if (state.scene != scene) continue;
    if (state.name != name) {
      known += std::string(known.empty() ? "" : ", ") + "\"" + state.name + "\"";
      continue;
    }
    std::vector<automation::Command> commands;
    automation::ScriptError error;
    if (automation::parseScript(state.script, commands, error)) {
      automation::ScriptRunner runner(session);
      if (runner.run(commands, error) == automation::ScriptRunner::Outcome::Done) return true;
    }
    err << "shot: cannot reach the state \"" << name << "\" of \"" << scene << "\": line "
        << error.line << ": " << error.message << '\n';
    return false;
  }
  err << "shot: \"" << scene << "\" has no state \"" << name << "\""
      << (known.empty() ? std::string(" (it has none)") : " (its states: " + known + ")") << '\n';
  return false;
}

}  // namespace

int shotCommand(const AppOptions& options, const ShotOptions& shot, std::ostream& out,
                std::ostream& err) {
  // The picture has the size asked for; the game sees the UI's screen of that shape.
  const glm::ivec2 target{static_cast<int>(options.screen.x), static_cast<int>(options.screen.y)};
  const AppOptions game = drawnOptions(options, target);
  // What a state's script prints (operation results) is not the picture's output.
  std::ostringstream scriptOutput;
  Session session(game, shot.state.empty() ? out : scriptOutput, err);
  // A picture never changes the player's store; a state starts from a fresh one.
  if (!session.start(shot.state.empty() ? PrefsAccess::ReadOnly : PrefsAccess::None))
    return kExitBadInput;
  const int index = session.findScene(shot.scene);
  if (index < 0) {
    err << session.buildFile() << ": no scene \"" << shot.scene << "\" in the build order\n";
    return kExitBadInput;
  }
  engine::World& world = session.world();
  if (!shot.state.empty()) {
    if (!reachState(session, world.build()[std::size_t(index)].name, shot.state, err))
      return kExitBadInput;
  } else if (!world.loadSceneNow(index)) {
    err << session.sceneFilePath(index) << ": cannot load the scene \""
        << world.build()[std::size_t(index)].name << "\"\n";
    return kExitBadInput;
  }
  // At least one frame, so that every object has started.
  const auto frames = std::max<long long>(1, std::llround(shot.at / world.frameStep()));
  for (long long i = 0; i < frames && !world.quitRequested(); ++i) world.step();
  std::string error;
  if (!frontend_module::writeScreenshot(world, target, shot.file, error)) {
    err << "shot: " << error << '\n';
    return kExitFailure;
  }
  out << "shot: " << shot.file << " (" << target.x << 'x' << target.y << ", " << world.sceneName()
      << " at " << world.unscaledTime() << " s)\n";
  return session.finish() ? kExitOk : kExitFailure;
}

}  // namespace app
