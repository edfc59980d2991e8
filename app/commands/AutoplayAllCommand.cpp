#include <algorithm>
#include <ostream>

#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/HuntingLevelPlay.h"
#include "app/autoplay/LevelSweep.h"
#include "app/autoplay/MissionPlay.h"
#include "app/commands/Commands.h"

namespace app {

int autoplayAllCommand(const AppOptions& options, const AutoplayOptions& autoplay,
                       std::ostream& out, std::ostream& err) {
  autoplay::SweepPlan plan;
  plan.chapters = autoplay.chapters;
  if (plan.chapters.empty())
    for (int c = 0; c < autoplay::kChapterCount; ++c) plan.chapters.push_back(c);
  plan.hunting = autoplay.huntingModes;
  plan.skill = autoplay.skill;
  plan.levels = autoplay.levels;
  const int lastLevel = plan.hunting.empty() ? autoplay::kMaxLevel : autoplay::kHuntingLevels - 1;
  if (plan.levels.empty())
    for (int l = 0; l <= lastLevel; ++l) plan.levels.push_back(l);
  plan.firstSeed = autoplay.seedCount > 0 ? autoplay.firstSeed : options.seed;
  plan.seedCount = std::max<std::uint64_t>(1, autoplay.seedCount);
  plan.timeLimit = autoplay.timeLimit;
  plan.jobs = autoplay.jobs;
  plan.idle = autoplay.idle;

  if (plan.hunting.empty())
    out << "autoplay --all: " << plan.chapters.size() << " chapter(s), ";
  else
    out << "autoplay --all: " << plan.hunting.size() << " hunting mode(s), ";
  out << plan.levels.size() << " level(s) each, " << plan.seedCount << " seed(s)"
      << (plan.idle ? ", nobody playing" : autoplay::skillNote(plan.skill)) << '\n';
  std::vector<autoplay::LevelResult> results;
  const bool ok = autoplay::sweep(options, plan, results, err);
  for (const autoplay::LevelResult& r : results) autoplay::printLevel(r, out);
  autoplay::printSummary(results, out);
  return ok ? kExitOk : kExitFailure;
}

}  // namespace app
