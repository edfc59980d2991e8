// `korvane soak`: the built-in pilot plays every level of the soak table in order from a
// fresh store, as one long session, and after each scene load the report gives the
// process's memory and the world's object count next to the scene file's own count, so
// that anything a level leaves behind shows up as a difference.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "app/Session.h"
#include "app/autoplay/Decimals.h"
#include "app/autoplay/PlayLimit.h"
#include "app/autoplay/SoakLevels.h"
#include "app/commands/Commands.h"
#include "app/pilot/HuntingPilot.h"
#include "app/pilot/Pilot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneLoader.h"

namespace app {
namespace {
using autoplay::twoDecimals;

using autoplay::LevelEnd;

// Resident memory in bytes, from /proc/self/statm (0 where there is none).
std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::string megabytes(std::size_t bytes) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return buffer;
}

// Plays the loaded level with the pilot until it is won or lost, or the time limit passes.
LevelEnd playLoadedLevel(engine::World& world, const autoplay::LevelJudge& judge,
                         double timeLimit) {
  // The hunting scene has a pilot of its own.
  const bool hunting = pilot::HuntingPilot::canFly(world);
  auto setOn = [&](bool on) {
    if (hunting)
      pilot::HuntingPilot::of(world).setOn(on);
    else
      pilot::Pilot::of(world).setOn(on);
  };
  setOn(true);
  const autoplay::PlayLimit limit(world, timeLimit);
  LevelEnd end = judge();
  while (end == LevelEnd::Running) {
    if (limit.check() != autoplay::PlayStop::None) {
      end = LevelEnd::Lost;
      break;
    }
    world.step();
    end = judge();
  }
  setOn(false);
  return end;
}

}  // namespace

int soakCommand(const AppOptions& options, const SoakOptions& soak, std::ostream& out,
                std::ostream& err) {
  std::vector<autoplay::SoakLevel> levels;
  const std::vector<autoplay::SoakLevel> all = autoplay::soakLevels();
  for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(soak.stride))
    levels.push_back(all[i]);
  if (soak.levels > 0 && static_cast<std::size_t>(soak.levels) < levels.size())
    levels.resize(static_cast<std::size_t>(soak.levels));

  // A fresh store, in memory only: the player's saved game is neither read nor written.
  Session session(options, out, err);
  if (!session.start(PrefsAccess::None)) return kExitBadInput;
  engine::Prefs::deleteAll();
  engine::World& world = session.world();
  for (const autoplay::SoakLevel& level : levels)
    if (world.buildIndexOf(level.scene) < 0) {
      err << session.buildFile() << ": the build order has no scene \"" << level.scene << "\"\n";
      return kExitBadInput;
    }
  // Game lines would bury the report; errors still show.
  engine::log::setQuiet(true);

  out << "soak: " << levels.size() << " levels from a fresh store, seed " << options.seed << '\n';
  int won = 0, lost = 0, leaks = 0;
  std::size_t firstMemory = 0, lastMemory = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const autoplay::SoakLevel& level = levels[i];
    const int sceneIndex = world.buildIndexOf(level.scene);
    level.choose();
    const bool loaded = world.loadSceneNow(sceneIndex);
    const std::size_t objects = world.objectCount();
    const std::size_t own = engine::sceneObjectCount(
        session.sceneFilePath(sceneIndex),
        options.scenesDir.empty() ? defaultScenesFolder() : options.scenesDir);
    lastMemory = residentBytes();
    if (i == 0) firstMemory = lastMemory;
    out << "level " << i + 1 << '/' << levels.size() << ": " << level.mode << ' ' << level.label
        << ": ";
    if (!loaded || !pilot::Pilot::canFly(world)) {
      engine::log::setQuiet(false);
      err << session.sceneFilePath(sceneIndex) << ": the scene \"" << level.scene
          << "\" does not load with a pilot\n";
      return kExitFailure;
    }
    const double start = world.time();
    const std::uint64_t framesBefore = world.frameCount();
    const LevelEnd end = playLoadedLevel(world, level.watch(world), soak.timeLimit);
    if (end == LevelEnd::NoLevel) {
      engine::log::setQuiet(false);
      err << session.sceneFilePath(sceneIndex) << ": the scene has no level for the pilot\n";
      return kExitFailure;
    }
    (end == LevelEnd::Won ? won : lost)++;
    out << (end == LevelEnd::Won ? "won" : "lost") << " after " << twoDecimals(world.time() - start)
        << " s (" << world.frameCount() - framesBefore << " frames); objects after load " << objects
        << " (scene's own " << own << "); memory " << megabytes(lastMemory) << '\n'
        << std::flush;
    if (objects != own) ++leaks;
  }
  world.clearScene();
  engine::log::setQuiet(false);
  out << "soak: " << won << " won, " << lost << " lost; memory " << megabytes(firstMemory)
      << " after the first load, " << megabytes(lastMemory) << " after the last; ";
  if (leaks == 0) {
    out << "the object count matched the scene's own after every load\n";
  } else {
    out << "the object count differed from the scene's own after " << leaks << " load(s)\n";
  }
  engine::Prefs::deleteAll();
  session.finish();
  return leaks == 0 ? kExitOk : kExitFailure;
}

}  // namespace app
