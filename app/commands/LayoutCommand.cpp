// `korvane layout`: every state of the layout table reached by its script from a fresh store,
// drawn (as data) at the --screen size and judged by the layout rules; one line per fault,
// then the count.
#include <ostream>
#include <sstream>

#include "app/Session.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "app/commands/Commands.h"
#include "app/frontend/GameFrame.h"
#include "app/layout/LayoutChecks.h"
#include "app/layout/LayoutSenses.h"
#include "app/layout/LayoutStates.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "kits/ads/AdService.h"

namespace app {

int layoutCommand(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const glm::ivec2 target{static_cast<int>(options.screen.x), static_cast<int>(options.screen.y)};
  const std::string size = std::to_string(target.x) + "x" + std::to_string(target.y);
  AppOptions game = options;
  game.screen = engine::render::logicalScreenFor(target);
  int states = 0, faults = 0;
  for (const layout::LayoutState& state : layout::layoutStates()) {
    std::vector<automation::Command> commands;
    automation::ScriptError error;
    const std::string where = std::string(state.scene) + " [" + state.name + "] " + size;
    if (!automation::parseScript(state.script, commands, error)) {
      err << where << ": script line " << error.line << ": " << error.message << '\n';
      return kExitFailure;
    }
    // What the scripts print (call results, scene changes) is not the check's output.
    std::ostringstream quiet;
    Session session(game, quiet, err);
    if (!session.start(PrefsAccess::None)) return kExitBadInput;
    kits::ads::AdService::instance().setHeldByScript(false);
    automation::ScriptRunner runner(session);
    if (runner.run(commands, error) != automation::ScriptRunner::Outcome::Done) {
      out << where << ": cannot reach the state: line " << error.line << ": " << error.message
          << '\n';
      ++faults;
      ++states;
      session.finish();
      continue;
    }
    if (session.world().sceneName() != state.scene) {
      out << where << ": the state shows \"" << session.world().sceneName() << "\" instead\n";
      ++faults;
      ++states;
      session.finish();
      continue;
    }
    const engine::render::Frame frame = frontend::gameFrame(session.world(), target);
    for (const layout::LayoutFault& f :
         layout::checkLayout(layout::senseLayout(session.world(), frame))) {
      out << where << ": " << f.path << ": " << f.what << '\n';
      ++faults;
    }
    ++states;
    session.finish();
  }
  out << states << " states checked at " << size << ": " << faults << " faults\n";
  return faults > 0 ? kExitFailure : kExitOk;
}

}  // namespace app
