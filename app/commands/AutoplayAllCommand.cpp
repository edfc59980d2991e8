#include <algorithm>
#include <ostream>

#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/LevelSweep.h"
#include "app/commands/Commands.h"

namespace app {

int autoplayAllCommand(const AppOptions& options, const AutoplayOptions& autoplay,
                       std::ostream& out, std::ostream& err) {
  autoplay::SweepPlan plan;
  plan.chapters = autoplay.chapters;
  if (plan.chapters.empty())
    for (int c = 0; c < autoplay::kChapterCount; ++c) plan.chapters.push_back(c);
  plan.levels = autoplay.levels;
  if (plan.levels.empty())
    for (int l = 0; l <= autoplay::kMaxLevel; ++l) plan.levels.push_back(l);
  plan.firstSeed = autoplay.seedCount > 0 ? autoplay.firstSeed : options.seed;
  plan.seedCount = std::max<std::uint64_t>(1, autoplay.seedCount);
  plan.timeLimit = autoplay.timeLimit;
  plan.jobs = autoplay.jobs;
  plan.idle = autoplay.idle;

  out << "autoplay --all: " << plan.chapters.size() << " chapter(s), " << plan.levels.size()
      << " level(s) each, " << plan.seedCount << " seed(s)" << (plan.idle ? ", nobody playing" : "")
      << '\n';
  std::vector<autoplay::LevelResult> results;
  const bool ok = autoplay::sweep(options, plan, results, err);
  for (const autoplay::LevelResult& r : results) autoplay::printLevel(r, out);
  autoplay::printSummary(results, out);
  return ok ? kExitOk : kExitFailure;
}

}  // namespace app
