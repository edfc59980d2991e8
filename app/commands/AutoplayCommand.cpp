#include <cstdio>
#include <ostream>
#include <string>

#include "app/Session.h"
#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/MissionPlay.h"
#include "app/autoplay/MissionWatch.h"
#include "app/autoplay/QuietLog.h"
#include "app/autoplay/Road.h"
#include "app/commands/Commands.h"
#include "app/pilot/Pilot.h"
#include "engine/core/World.h"
#include "game/state/Korvane_GameConstants.h"

namespace app {
namespace {

using autoplay::ChapterEntry;
using autoplay::MissionEnd;
using autoplay::twoDecimals;

}  // namespace

int autoplayCommand(const AppOptions& options, const AutoplayOptions& autoplay, std::ostream& out,
                    std::ostream& err) {
  const autoplay::QuietLog quietLog;
  if (autoplay.fromLaunch) return autoplay::walkRoad(options, autoplay, out, err);
  const ChapterEntry* chapter = autoplay::checkedChoice(autoplay, err);
  if (!chapter) return kExitBadInput;

  Session session(options, out, err);
  if (!session.start(PrefsAccess::ReadWrite)) return kExitBadInput;
  engine::World& world = session.world();
  const int sceneIndex = world.buildIndexOf(chapter->scene);
  if (sceneIndex < 0) {
    err << session.buildFile() << ": the build order has no scene \"" << chapter->scene << "\"\n";
    return kExitBadInput;
  }

  out << "autoplay: chapter " << chapter->index << " (" << chapter->name << "), level "
      << autoplay.level << ", seed " << options.seed << autoplay::skillNote(autoplay.skill) << '\n';
  // The menu's first-run set-up and the chapter and level buttons.
  if (autoplay::firstRunIfFresh())
    out << "first-run set-up: cash " << Korvane_GameConstants::getCash()
        << ", starter weapons owned\n";
  const int cashBefore = Korvane_GameConstants::getCash();
  const int progressBefore = autoplay::chapterProgress(*chapter);
  out << "cash before: " << cashBefore << '\n';
  out << "progress before: " << chapter->progressKey << " " << progressBefore << '\n';
  if (autoplay.level > progressBefore)
    out << "note: level " << autoplay.level << " is not open yet; played anyway\n";
  autoplay::storeMenuChoice(*chapter, autoplay.level);

  session.printSceneChanges();
  if (!world.loadSceneNow(sceneIndex)) {
    err << session.sceneFilePath(sceneIndex) << ": cannot load the scene \"" << chapter->scene
        << "\"\n";
    return kExitBadInput;
  }
  autoplay::MissionWatch watch(world, out);
  if (!pilot::Pilot::canFly(world) || !watch.observe()) {
    err << session.sceneFilePath(sceneIndex) << ": the scene has no mission for the pilot\n";
    session.finish();
    return kExitFailure;
  }
  pilot::Pilot::of(world).setSkill(autoplay.skill, options.seed);
  const autoplay::MissionRun run = autoplay::playWithPilot(world, watch, autoplay.timeLimit);
  const bool complete = run.end == MissionEnd::Complete;
  if (!run.stopped.empty()) out << "stopped: " << run.stopped << '\n';
  autoplay::printCounts(watch.counts(), out);
  autoplay::printTally(watch, out);
  out << "cash: " << cashBefore << " -> " << Korvane_GameConstants::getCash() << '\n';
  out << "progress: " << chapter->progressKey << " " << progressBefore << " -> "
      << autoplay::chapterProgress(*chapter) << '\n';
  out << "result: " << (complete ? "complete" : "failed") << " after " << twoDecimals(run.playTime)
      << " s of game time (" << world.frameCount() << " frames)\n";

  const bool saved = session.finish();
  return complete && saved ? kExitOk : kExitFailure;
}

}  // namespace app
