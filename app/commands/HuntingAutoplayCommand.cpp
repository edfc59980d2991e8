/*
 * Plays one hunting level with the pilot at the controls and reports how it went. The mode and
 * level are checked first, then the session starts, the choice is written to the game's constants
 * and the gameplay scene is loaded. From there each world step is followed by a look from the
 * watch, whose end state and counts supply the result, while a play limit can break off the loop.
 * Cash and progress are read before and after, so the report shows what the run changed.
 */
#include <cstdio>
#include <ostream>
#include <string>

#include "app/Session.h"
#include "app/autoplay/Decimals.h"
#include "app/autoplay/HuntWatch.h"
#include "app/autoplay/MissionPlay.h"
#include "app/autoplay/PlayLimit.h"
#include "app/autoplay/QuietLog.h"
#include "app/commands/Commands.h"
#include "app/pilot/HuntingPilot.h"
#include "engine/core/World.h"
#include "game/hunting/LevelSelectController.h"
#include "game/hunting/MainMenu.h"
#include "game/state/GameConstants.h"

namespace app {
namespace {
using autoplay::oneDecimal;

constexpr int kHuntingLevels = 6;

// Ties the mode number the game uses to the words the report prints. The key is only printed here;
// the value beside it comes from progressOf.
struct Kind {
  int mode;
  const char* name;
  const char* progressKey;
};

// Reads the current value on each call, so calling it before and after the level gives both sides
// of the progress line.
int progressOf(const Kind& kind) {
  return kind.mode == 0 ? GameConstants::getSniperLevel() : GameConstants::getAssaultLevel();
}

}  // namespace

int huntingAutoplayCommand(const AppOptions& options, const AutoplayOptions& autoplay,
                           std::ostream& out, std::ostream& err) {
  const autoplay::QuietLog quietLog;
  Kind kind{};
  if (autoplay.hunting == "sniper") {
    kind = {0, "sniper", "SniperLevel"};
  } else if (autoplay.hunting == "assault") {
    kind = {1, "assault", "AssaultLevel"};
  } else {
    err << "autoplay: --hunting \"" << autoplay.hunting << "\": sniper or assault\n";
    return kExitBadInput;
  }
  // Levels count from 0, so with six of them 5 is the last accepted and 6 is refused.
  if (autoplay.level < 0 || autoplay.level >= kHuntingLevels) {
    err << "autoplay: --level " << autoplay.level << ": no such hunting level (0 to "
        << kHuntingLevels - 1 << ")\n";
    return kExitBadInput;
  }
  Session session(options, out, err);
  if (!session.start(PrefsAccess::ReadWrite)) return kExitBadInput;
  engine::World& world = session.world();
  const int sceneIndex = world.buildIndexOf(LevelSelectController::kGameplayScene);
  if (sceneIndex < 0) {
    err << session.buildFile() << ": the build order has no scene \"Gameplay\"\n";
    return kExitBadInput;
  }

  out << "autoplay: hunting " << kind.name << " level " << autoplay.level << ", seed "
      << options.seed << autoplay::skillNote(autoplay.skill) << '\n';
  // Has to come before cash and progress are read, or the set-up's own changes would be reported
  // as the level's.
  if (MainMenu::FirstRunSetUp())
    out << "first-run set-up: cash " << GameConstants::getCash() << ", rifles 0 owned\n";
  const int cashBefore = GameConstants::getCash();
  const int progressBefore = progressOf(kind);
  out << "cash before: " << cashBefore << '\n';
  out << "progress before: " << kind.progressKey << " " << progressBefore << '\n';
  // With progress 2, level 2 passes without a note and level 3 gets one.
  if (autoplay.level > progressBefore)
    out << "note: level " << autoplay.level << " is not open yet; played anyway\n";
  // The mode and level buttons of the hunting menu.
  GameConstants::modeSelected = kind.mode;
  // The choice must be in place before the scene loads below.
  GameConstants::levelSelected = autoplay.level;
  if (kind.mode == 0)
    GameConstants::setSniperLevelSelected(autoplay.level);
  else
    GameConstants::setAssaultLevelSelected(autoplay.level);

  session.printSceneChanges();
  if (!world.loadSceneNow(sceneIndex)) {
    err << session.sceneFilePath(sceneIndex) << ": cannot load the scene \"Gameplay\"\n";
    return kExitBadInput;
  }
  autoplay::HuntWatch watch(world, out);
  // A first look before any step: a scene without a hunting level ends the command here, before
  // the pilot is fetched.
  if (!watch.observe()) {
    err << session.sceneFilePath(sceneIndex) << ": the scene has no hunting level\n";
    session.finish();
    return kExitFailure;
  }
  pilot::HuntingPilot& pilot = pilot::HuntingPilot::of(world);
  pilot.setSkill(autoplay.skill, options.seed);
  pilot.setOn(true);

  const autoplay::PlayLimit limit(world, autoplay.timeLimit);
  std::string stopped;
  // The end state is tested before the limit, so a level that finishes on its last permitted step
  // is not reported as stopped.
  while (watch.end() == autoplay::HuntEnd::Running) {
    if (const autoplay::PlayStop stop = limit.check(); stop != autoplay::PlayStop::None) {
      // The last branch takes every remaining stop, so a new PlayStop value would be reported as a
      // quit until it gets its own text.
      stopped = stop == autoplay::PlayStop::TimeLimit
                    ? "time limit of " + oneDecimal(autoplay.timeLimit) + " s of game time reached"
                : stop == autoplay::PlayStop::TimeStoodStill ? "game time stood still"
                                                             : "the application quit";
      break;
    }
    world.step();
    if (!watch.observe()) {
      stopped = "the hunting scene was left";
      break;
    }
  }
  pilot.setOn(false);

  const bool complete = watch.end() == autoplay::HuntEnd::Complete;
  const autoplay::HuntCounts& c = watch.counts();
  if (!stopped.empty()) out << "stopped: " << stopped << '\n';
  out << "targets killed: " << c.killed << "/" << c.targets << ", damage taken "
      << oneDecimal(c.damageTaken) << " (health " << oneDecimal(c.health) << ")\n";
  out << "coins: " << (complete ? c.coins : std::string("none")) << '\n';
  out << "time left: " << c.timeLeft << " s\n";
  out << "cash: " << cashBefore << " -> " << GameConstants::getCash() << '\n';
  out << "progress: " << kind.progressKey << " " << progressBefore << " -> " << progressOf(kind)
      << '\n';
  out << "result: " << (complete ? "complete" : "failed") << " after "
      << oneDecimal(limit.elapsed()) << " s of game time (" << world.frameCount() << " frames)\n";
  // Finishing comes before the exit code is chosen, because a completed level still returns
  // failure when this returns false.
  const bool saved = session.finish();
  return complete && saved ? kExitOk : kExitFailure;
}

}  // namespace app
