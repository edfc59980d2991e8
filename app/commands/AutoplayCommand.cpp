#include <cstdio>
#include <ostream>
#include <string>

#include "app/Session.h"
#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/MissionWatch.h"
#include "app/commands/Commands.h"
#include "app/pilot/Pilot.h"
#include "engine/core/World.h"
#include "game/state/Korvane_GameConstants.h"

namespace app {
namespace {

using autoplay::ChapterEntry;
using autoplay::MissionEnd;

constexpr double kTimeTolerance = 1e-6;

std::string oneDecimal(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

std::string twoDecimals(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

void printCounts(const autoplay::MissionCounts& c, std::ostream& out) {
  out << "kills " << c.kills << ", head shots " << c.headShots << ", body shots " << c.bodyShots
      << ", orbs " << c.orbs << ", shots fired " << c.shotsFired << ", damage taken "
      << oneDecimal(c.damageTaken) << " (health " << oneDecimal(c.health) << ")\n";
}

void printTally(const autoplay::Tally& t, std::ostream& out) {
  auto goal = [&](const char* name, bool met, int target) {
    out << ", " << name << " " << (met ? "met" : "not met") << " (goal " << target << ")";
  };
  out << "tally: base " << t.base;
  goal("head shots", t.headShotsMet, t.headShotGoal);
  goal("orbs", t.orbsMet, t.orbGoal);
  out << ", accuracy " << (t.accuracyMet ? "met" : "not met") << ", reward " << t.reward << '\n';
}

}  // namespace

int autoplayCommand(const AppOptions& options, const AutoplayOptions& autoplay, std::ostream& out,
                    std::ostream& err) {
  const ChapterEntry* chapter = autoplay::chapterEntry(autoplay.chapter);
  if (!chapter) {
    err << "autoplay: --chapter " << autoplay.chapter << ": no such chapter (0 to "
        << autoplay::kChapterCount - 1 << ")\n";
    return kExitBadInput;
  }
  if (autoplay.level < 0 || autoplay.level > autoplay::kMaxLevel) {
    err << "autoplay: --level " << autoplay.level << ": no such level (0 to " << autoplay::kMaxLevel
        << ")\n";
    return kExitBadInput;
  }
  if (!(autoplay.timeLimit > 0)) {
    err << "autoplay: --time-limit: must be above 0 seconds\n";
    return kExitBadInput;
  }

  Session session(options, out, err);
  if (!session.start(PrefsAccess::ReadWrite)) return kExitBadInput;
  engine::World& world = session.world();
  const int sceneIndex = world.buildIndexOf(chapter->scene);
  if (sceneIndex < 0) {
    err << session.buildFile() << ": the build order has no scene \"" << chapter->scene << "\"\n";
    return kExitBadInput;
  }

  out << "autoplay: chapter " << chapter->index << " (" << chapter->name << "), level "
      << autoplay.level << ", seed " << options.seed << '\n';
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
  pilot::Pilot& pilot = pilot::Pilot::of(world);
  pilot.setNarrator([&watch](const std::string& gesture) { watch.note("pilot: " + gesture); });
  pilot.setOn(true);

  // Game time stands still while paused; real time bounds the run as well.
  const double gameStart = world.time();
  const double realStart = world.unscaledTime();
  std::string stopped;
  while (watch.end() == MissionEnd::Running) {
    // Within a microsecond, as timed waits count, so that whole frames reach the limit.
    if (world.time() - gameStart + kTimeTolerance >= autoplay.timeLimit) {
      stopped = "time limit of " + oneDecimal(autoplay.timeLimit) + " s of game time reached";
      break;
    }
    if (world.unscaledTime() - realStart >= 2 * autoplay.timeLimit) {
      stopped = "game time stood still";
      break;
    }
    if (world.quitRequested()) {
      stopped = "the application quit";
      break;
    }
    world.step();
    if (!watch.observe()) {
      stopped = "the mission scene was left";
      break;
    }
  }
  pilot.setOn(false);
  pilot.setNarrator(nullptr);

  const bool complete = watch.end() == MissionEnd::Complete;
  const double playTime = world.time() - gameStart;
  if (!stopped.empty()) out << "stopped: " << stopped << '\n';
  printCounts(watch.counts(), out);
  if (complete)
    printTally(watch.tally(), out);
  else
    out << "tally: none (nothing is paid or saved for a failed level)\n";
  out << "cash: " << cashBefore << " -> " << Korvane_GameConstants::getCash() << '\n';
  out << "progress: " << chapter->progressKey << " " << progressBefore << " -> "
      << autoplay::chapterProgress(*chapter) << '\n';
  out << "result: " << (complete ? "complete" : "failed") << " after " << twoDecimals(playTime)
      << " s of game time (" << world.frameCount() << " frames)\n";

  const bool saved = session.finish();
  return complete && saved ? kExitOk : kExitFailure;
}

}  // namespace app
