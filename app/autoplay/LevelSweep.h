#pragma once
// Plays many Mission levels with the built-in pilot, one after another or spread over worker
// processes, and sums them up: `korvane autoplay --all`.
//
// Each level is played in a world of its own, seeded with the run's seed, from a fresh
// in-memory store that has had the menu's first-run set-up (the preferences file is never
// touched). So a level's result depends only on its chapter, level, seed and frame step, never
// on the levels played before it or on how the run is spread over processes.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/pilot/Skill.h"

namespace app::autoplay {

// What one level came to.
struct LevelResult {
  int hunting = -1;  // the hunting mode (0 sniper, 1 assault); -1 for a Mission level
  int chapter = 0;
  int level = 0;
  std::uint64_t seed = 0;
  bool won = false;
  std::string stopped;  // why the run stopped early (time limit, ...); empty when it ended
  double gameTime = 0;  // seconds of game time from the level's start to its panel
  std::uint64_t frames = 0;
  std::uint64_t slowFrames = 0;  // frames with the game time scale below 1 and above 0
  int kills = 0;
  float damageTaken = 0;
};

struct SweepPlan {
  std::vector<int> chapters;
  std::vector<int> levels;
  // The seeds firstSeed, firstSeed + 1, ...: a range, so that no list of them is ever made.
  std::uint64_t firstSeed = 1;
  std::uint64_t seedCount = 1;
  double timeLimit = 600;  // game seconds after which a level counts as lost
  int jobs = 1;            // worker processes
  bool idle = false;       // the pilot stays off: how long does a player who stands still last?
  pilot::Skill skill = pilot::Skill::Expert;
  // Hunting modes to play instead of chapters (0 sniper, 1 assault), each level of `levels`.
  std::vector<int> hunting;
};

// Plays one level; false with a message on err when the scene cannot be played at all.
bool playOneLevel(const AppOptions& options, int chapter, int level, double timeLimit, bool idle,
                  LevelResult& result, std::ostream& err,
                  pilot::Skill skill = pilot::Skill::Expert);

// Plays every level of the plan, in order of chapter, level and seed; results come back in
// that order whatever the number of jobs. Each level is worked out from its position when
// it is played. False when a level could not be played.
bool sweep(const AppOptions& options, const SweepPlan& plan, std::vector<LevelResult>& results,
           std::ostream& err);

// The line of one level, and the summary: won and lost per chapter (or hunting mode), the
// mean share of slow motion frames, the real duration at 60 frames a second over the game
// time, and the share of runs won per chapter and tens of levels (per level for hunting).
void printLevel(const LevelResult& r, std::ostream& out);
void printSummary(const std::vector<LevelResult>& results, std::ostream& out);

}  // namespace app::autoplay
