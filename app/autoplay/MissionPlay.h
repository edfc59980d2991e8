#pragma once
// Playing one loaded Mission level with the built-in pilot until its complete or failed
// panel shows, and the transcript lines that close a played level (counts and tally). Shared
// by `korvane autoplay` straight into a chapter and by the road from launch.
#include <iosfwd>
#include <string>

#include "app/autoplay/Decimals.h"
#include "app/autoplay/MissionWatch.h"
#include "app/pilot/Skill.h"

namespace engine {
class World;
}

namespace app::autoplay {

struct MissionRun {
  MissionEnd end = MissionEnd::Running;
  std::string stopped;  // why the run stopped before an end (empty when it ended)
  double playTime = 0;  // game seconds played
};

// Turns the pilot on and runs frames until the watched level ends, `timeLimit` game seconds
// pass, game time stands still for twice that in real time, the application quits or the
// mission scene is left; the pilot is switched off again. The watch must already observe a
// mission (MissionWatch::observe returned true).
MissionRun playWithPilot(engine::World& world, MissionWatch& watch, double timeLimit);

// ", skill casual" for the first line of a transcript; nothing for the expert (the pilot as
// it always played), so that expert transcripts stay as they were.
std::string skillNote(pilot::Skill skill);

// "kills K, head shots H, ..." and the complete panel's tally (or the "tally: none" line).
void printCounts(const MissionCounts& counts, std::ostream& out);
void printTally(const MissionWatch& watch, std::ostream& out);

}  // namespace app::autoplay
