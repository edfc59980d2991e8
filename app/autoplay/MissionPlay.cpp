/*
 * Drives a loaded mission frame by frame with the pilot on, then words the closing lines of its
 * transcript. Each round checks the limits, steps the world and lets the watch observe the new
 * frame, until the watch reports an end or something stops the run. The printing functions only
 * read what the watch has gathered.
 */
#include "app/autoplay/MissionPlay.h"

#include <cstdio>
#include <ostream>

#include "app/autoplay/PlayLimit.h"
#include "app/pilot/Pilot.h"
#include "engine/core/World.h"

namespace app::autoplay {

MissionRun playWithPilot(engine::World& world, MissionWatch& watch, double timeLimit) {
  pilot::Pilot& pilot = pilot::Pilot::of(world);
  // The pilot's gestures become notes of the watch, which writes them out at its next observe. The
  // lambda refers to the watch, so it is taken off again before this function returns.
  pilot.setNarrator([&watch](const std::string& gesture) { watch.note("pilot: " + gesture); });
  pilot.setOn(true);

  MissionRun run;
  const PlayLimit limit(world, timeLimit);
  while (watch.end() == MissionEnd::Running) {
    // Checked before the step, so no further frame is run once a limit has been reached.
    if (const PlayStop stop = limit.check(); stop != PlayStop::None) {
      run.stopped = stop == PlayStop::TimeLimit
                        ? "time limit of " + oneDecimal(timeLimit) + " s of game time reached"
                    : stop == PlayStop::TimeStoodStill ? "game time stood still"
                                                       : "the application quit";
      break;
    }
    world.step();
    if (!watch.observe()) {
      run.stopped = "the mission scene was left";
      break;
    }
  }
  pilot.setOn(false);
  pilot.setNarrator(nullptr);
  // Still Running when the loop was left early; run.stopped then says why.
  run.end = watch.end();
  run.playTime = limit.elapsed();
  return run;
}

std::string skillNote(pilot::Skill skill) {
  return skill == pilot::Skill::Expert ? "" : std::string(", skill ") + pilot::nameOf(skill);
}

void printCounts(const MissionCounts& c, std::ostream& out) {
  out << "kills " << c.kills << ", head shots " << c.headShots << ", body shots " << c.bodyShots
      << ", orbs " << c.orbs << ", shots fired " << c.shotsFired << ", damage taken "
      << oneDecimal(c.damageTaken) << " (health " << oneDecimal(c.health) << ")\n";
}

void printTally(const MissionWatch& watch, std::ostream& out) {
  // A run that was stopped early gets the same line as a failed one.
  if (watch.end() != MissionEnd::Complete) {
    out << "tally: none (nothing is paid or saved for a failed level)\n";
    return;
  }
  const Tally& t = watch.tally();
  auto goal = [&](const char* name, bool met, int target) {
    out << ", " << name << " " << (met ? "met" : "not met") << " (goal " << target << ")";
  };
  out << "tally: base " << t.base;
  goal("head shots", t.headShotsMet, t.headShotGoal);
  goal("orbs", t.orbsMet, t.orbGoal);
  out << ", accuracy " << (t.accuracyMet ? "met" : "not met") << ", reward " << t.reward << '\n';
}

}  // namespace app::autoplay
