#include <cmath>
#include <ostream>

#include "app/Session.h"
#include "app/commands/Commands.h"
#include "app/frontend/GameFrame.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"

namespace app {

int shotCommand(const AppOptions& options, const ShotOptions& shot, std::ostream& out,
                std::ostream& err) {
  // The picture has the size asked for; the game sees the UI's screen of that shape.
  const glm::ivec2 target{static_cast<int>(options.screen.x), static_cast<int>(options.screen.y)};
  const AppOptions game = drawnOptions(options, target);
  Session session(game, out, err);
  // A picture never changes the player's store.
  if (!session.start(PrefsAccess::ReadOnly)) return kExitBadInput;
  const int index = session.findScene(shot.scene);
  if (index < 0) {
    err << session.buildFile() << ": no scene \"" << shot.scene << "\" in the build order\n";
    return kExitBadInput;
  }
  engine::World& world = session.world();
  if (!world.loadSceneNow(index)) {
    err << session.sceneFilePath(index) << ": cannot load the scene \""
        << world.build()[std::size_t(index)].name << "\"\n";
    return kExitBadInput;
  }
  // At least one frame, so that every object has started.
  const auto frames = std::max<long long>(1, std::llround(shot.at / world.frameStep()));
  for (long long i = 0; i < frames && !world.quitRequested(); ++i) world.step();
  std::string error;
  if (!frontend::writeScreenshot(world, target, shot.file, error)) {
    err << "shot: " << error << '\n';
    return kExitFailure;
  }
  out << "shot: " << shot.file << " (" << target.x << 'x' << target.y << ", " << world.sceneName()
      << " at " << world.unscaledTime() << " s)\n";
  return session.finish() ? kExitOk : kExitFailure;
}

}  // namespace app
