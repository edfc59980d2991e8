#include <cmath>
#include <ostream>

#include "app/FrameCount.h"
#include "app/FrontEndModule.h"
#include "app/Session.h"
#include "app/commands/Commands.h"
#include "engine/core/World.h"

namespace app {

int playCommand(const AppOptions& options, PlayMode mode, std::ostream& out, std::ostream& err) {
  Session session(options, out, err);
  if (!session.start(PrefsAccess::ReadWrite)) return kExitBadInput;
  engine::World& world = session.world();
  if (world.build().empty()) {
    err << session.buildFile() << ": the build order holds no scene\n";
    return kExitBadInput;
  }
  session.printSceneChanges();
  if (!world.loadSceneNow(0)) {
    err << session.sceneFilePath(0) << ": cannot load the scene \"" << world.build()[0].name
        << "\"\n";
    return kExitBadInput;
  }
  // Without a display a window could only be made by a driver that draws nowhere: the
  // game would run unseen, with no one to close it.
  if (mode == PlayMode::Window && !frontend_module::displayPresent()) {
    err << "play: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n";
    session.finish();
    return kExitFailure;
  }
  if (mode == PlayMode::Window || (mode == PlayMode::Auto && frontend_module::displayPresent())) {
    std::string error;
    if (frontend_module::playInWindow(session, error))
      return session.finish() ? kExitOk : kExitFailure;
    if (mode == PlayMode::Window) {
      err << "play: " << error << '\n';
      session.finish();
      return kExitFailure;
    }
    err << "play: " << error << "; playing headless\n";
  }
  // Headless there is no one to close the window: stop a game that never quits.
  std::uint64_t limit = 0;
  if (!framesCovering(kPlayTimeLimitSeconds, world.frameStep(), limit)) {
    err << "play: the frame step " << world.frameStep() << " s is outside " << kMinFrameStep
        << " to " << kMaxFrameStep << " s\n";
    return kExitBadInput;
  }
  std::uint64_t frames = 0;
  while (!world.quitRequested() && frames < limit) {
    world.step();
    ++frames;
  }
  if (!world.quitRequested()) {
    err << "play: the application did not quit within " << kPlayTimeLimitSeconds << " seconds ("
        << frames << " frames)\n";
    session.finish();
    return kExitFailure;
  }
  return session.finish() ? kExitOk : kExitFailure;
}

}  // namespace app
