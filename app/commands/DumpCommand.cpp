/*
 * Loads one scene and prints its object tree without stepping the world, so the dump shows the
 * objects as loading leaves them, before any frame has run.
 */
#include <ostream>

#include "app/Session.h"
#include "app/commands/Commands.h"
#include "engine/core/World.h"
#include "engine/scene/SceneDump.h"

namespace app {

int dumpCommand(const AppOptions& options, const std::string& scene, std::ostream& out,
                std::ostream& err) {
  Session session(options, out, err);
  // A tool: the scene sees the saved values, but nothing it writes is kept.
  if (!session.start(PrefsAccess::ReadOnly)) return kExitBadInput;
  engine::World& world = session.world();
  int index = session.findScene(scene);
  // A negative index means that nothing matched. It has to be caught here, because the index is
  // later cast to an unsigned type to address the build list.
  if (index < 0) {
    err << session.buildFile() << ": no scene \"" << scene << "\" in the build order\n";
    return kExitBadInput;
  }
  if (!world.loadSceneNow(index)) {
    err << session.sceneFilePath(index) << ": cannot load the scene \""
        << world.build()[static_cast<std::size_t>(index)].name << "\"\n";
    return kExitBadInput;
  }
  out << engine::dumpObjectTree(world) << '\n';
  return kExitOk;
}

}  // namespace app
