/*
 * Plays a plan of levels, in turn or spread over worker processes, and prints the results as lines
 * and tables. A job is just an index: jobAt works out its level wherever it is needed, in the
 * parent and in a worker alike. With more than one worker, sweep forks them, each plays a stride
 * of the indices through playJob and sends a text line per job down its pipe, and the parent files
 * every decoded result under its index. The printing functions work from the result list alone.
 */
#include "app/autoplay/LevelSweep.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <sstream>

#include "app/Session.h"
#include "app/automation/Script.h"
#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/Decimals.h"
#include "app/autoplay/HuntingLevelPlay.h"
#include "app/autoplay/MissionWatch.h"
#include "app/autoplay/PlayToEnd.h"
#include "app/autoplay/QuietLog.h"
#include "app/pilot/Pilot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/state/Korvane_GameConstants.h"

namespace app::autoplay {
namespace {

constexpr double kSixtyFrames = 60;

// The index is the job's place in the plan, and also the key by which a worker's result finds its
// slot in the parent.
struct Job {
  std::size_t index;
  int hunting;  // -1 for a Mission level
  int chapter, level;
  std::uint64_t seed;
};

// Hunting modes when the plan has them, else chapters: the outermost loop of the plan.
const std::vector<int>& groupsOf(const SweepPlan& plan) {
  return plan.hunting.empty() ? plan.chapters : plan.hunting;
}

// An empty list or a seed count of 0 gives no jobs. jobAt divides by these sizes, so it may only
// be called with an index below this count.
std::size_t jobCount(const SweepPlan& plan) {
  return groupsOf(plan).size() * plan.levels.size() * static_cast<std::size_t>(plan.seedCount);
}

// The index-th level of the plan: chapters (or hunting modes) outermost, seeds innermost.
Job jobAt(const SweepPlan& plan, std::size_t index) {
  const auto seeds = static_cast<std::size_t>(plan.seedCount);
  const std::size_t perGroup = plan.levels.size() * seeds;
  const int group = groupsOf(plan)[index / perGroup];
  const bool hunting = !plan.hunting.empty();
  // With chapters {1, 2}, levels {0, 10} and 3 seeds from 1, a group holds 6 jobs. Index 8 is then
  // group 8 / 6 = 1 (chapter 2), level slot 8 % 6 / 3 = 0 (level 0) and seed 1 + 8 % 3 = 3.
  return {index, hunting ? group : -1, hunting ? 0 : group, plan.levels[index % perGroup / seeds],
          plan.firstSeed + index % seeds};
}

bool playJob(const AppOptions& options, const Job& job, const SweepPlan& plan, LevelResult& r,
             std::ostream& err) {
  // The caller's options are shared by all jobs, so the job's seed goes into a copy.
  AppOptions own = options;
  own.seed = job.seed;
  r.seed = job.seed;
  if (job.hunting >= 0)
    return playOneHuntingLevel(own, job.hunting, job.level, plan.timeLimit, plan.idle, plan.skill,
                               r, err);
  return playOneLevel(own, job.chapter, job.level, plan.timeLimit, plan.idle, r, err, plan.skill);
}

// One result as a line a worker sends to the parent.
std::string encode(std::size_t index, const LevelResult& r) {
  std::ostringstream line;
  // 17 significant digits bring a double back unchanged, so a result that went through a pipe
  // equals one played in this process.
  line.precision(17);
  // The stop reason comes last because it may contain spaces. The chapter, level and seed are not
  // sent, since the parent can work them out from the index.
  line << index << ' ' << r.won << ' ' << r.gameTime << ' ' << r.frames << ' ' << r.slowFrames
       << ' ' << r.kills << ' ' << r.damageTaken << ' ' << r.stopped << '\n';
  return line.str();
}

bool decode(const std::string& line, std::size_t& index, LevelResult& r) {
  std::istringstream in(line);
  if (!(in >> index >> r.won >> r.gameTime >> r.frames >> r.slowFrames >> r.kills >> r.damageTaken))
    return false;
  // The rest of the line is the stop reason, spaces included. For a level that ended by itself
  // nothing is left to read and the field stays empty, which is not an error.
  std::getline(in >> std::ws, r.stopped);
  return true;
}

void writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the text, so the loop goes on from what was accepted; an
    // interrupted call is tried again.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Worker `w` of `count` plays every count-th job and sends its results down `fd`; a job that
// cannot be played sends "!" and the message.
[[noreturn]] void work(const AppOptions& options, const SweepPlan& plan, std::size_t jobs, int w,
                       int count, int fd) {
  // With 3 workers, worker 1 plays jobs 1, 4, 7 and so on, so no job is played twice and the
  // workers need not talk to each other. The process leaves through _exit, which skips the exit
  // handlers and stdio buffers inherited from the parent.
  for (std::size_t i = static_cast<std::size_t>(w); i < jobs;
       i += static_cast<std::size_t>(count)) {
    LevelResult r;
    std::ostringstream err;
    const Job job = jobAt(plan, i);
    if (playJob(options, job, plan, r, err)) {
      writeAll(fd, encode(job.index, r));
    } else {
      std::string message = err.str();
      // The parent reads one record per line, so a message of several lines has to be folded into
      // one.
      std::replace(message.begin(), message.end(), '\n', ' ');
      writeAll(fd, "! " + message + "\n");
    }
  }
  ::close(fd);
  ::_exit(0);
}

}  // namespace

bool playOneLevel(const AppOptions& options, int chapter, int level, double timeLimit, bool idle,
                  LevelResult& r, std::ostream& err, pilot::Skill skill) {
  r.chapter = chapter;
  r.level = level;
  r.seed = options.seed;
  const ChapterEntry* entry = chapterEntry(chapter);
  if (!entry) {
    err << "autoplay: chapter " << chapter << ": no such chapter\n";
    return false;
  }
  // A fresh store with the menu's first-run set-up, kept in memory.
  engine::Prefs::store().clear();
  // A stream without a buffer drops whatever is written to it, so the session and the watch can
  // report as usual without a transcript appearing.
  std::ostream quiet(nullptr);
  Session session(options, quiet, err);
  if (!session.start(PrefsAccess::None)) return false;
  engine::World& world = session.world();
  const int sceneIndex = world.buildIndexOf(entry->scene);
  if (sceneIndex < 0) {
    err << session.buildFile() << ": the build order has no scene \"" << entry->scene << "\"\n";
    return false;
  }
  Korvane_GameConstants::firstRunSetup();
  // The choice is stored after the first-run set-up and before the load, so whatever the scene
  // reads while loading already finds it.
  storeMenuChoice(*entry, level);
  if (!world.loadSceneNow(sceneIndex)) {
    err << session.sceneFilePath(sceneIndex) << ": cannot load the scene \"" << entry->scene
        << "\"\n";
    return false;
  }
  MissionWatch watch(world, quiet);
  if (!pilot::Pilot::canFly(world) || !watch.observe()) {
    err << session.sceneFilePath(sceneIndex) << ": the scene has no mission for the pilot\n";
    return false;
  }
  pilot::Pilot& pilot = pilot::Pilot::of(world);
  pilot.setSkill(skill, options.seed);
  // An idle run goes through the same loop with the pilot off, so its figures can be compared with
  // a played run.
  pilot.setOn(!idle);
  playToEnd(world, watch, MissionEnd::Running, timeLimit, "the mission scene", r);
  pilot.setOn(false);
  // Only the complete panel counts as a win. A run stopped early still stands at Running and is
  // therefore lost, with the reason in r.stopped.
  r.won = watch.end() == MissionEnd::Complete;
  r.kills = watch.counts().kills;
  r.damageTaken = watch.counts().damageTaken;
  return true;
}

bool sweep(const AppOptions& options, const SweepPlan& plan, std::vector<LevelResult>& results,
           std::ostream& err) {
  const std::size_t jobs = jobCount(plan);
  results.clear();
  // The result of the index-th level before it is played: which level it is.
  auto unplayed = [&plan](std::size_t index) {
    // Fills in the identity of the level only, so that a level which fails or never reports back
    // still shows up under its own name in the results.
    const Job j = jobAt(plan, index);
    LevelResult r;
    r.hunting = j.hunting;
    r.chapter = j.chapter;
    r.level = j.level;
    r.seed = j.seed;
    return r;
  };
  const QuietLog quietLog;
  // There are never more workers than jobs: 8 asked for with 3 levels gives 3. An empty plan gives
  // 1 and takes the serial path below, which then has nothing to do.
  int count = static_cast<int>(std::clamp<std::size_t>(
      static_cast<std::size_t>(std::max(plan.jobs, 1)), 1, std::max<std::size_t>(1, jobs)));
#ifdef __EMSCRIPTEN__
  // The browser build cannot start processes: the levels are played one after another.
  if (count > 1) {
    err << "autoplay: this build cannot start worker processes; playing with --jobs 1\n";
    count = 1;
  }
#endif
  bool ok = true;
  if (count == 1) {
    // One level after another, each worked out when its turn comes.
    for (std::size_t i = 0; i < jobs; ++i) {
      LevelResult r = unplayed(i);
      // A level that cannot be played does not stop the sweep; its result stays in the list and
      // only the return value tells.
      if (!playJob(options, jobAt(plan, i), plan, r, err)) ok = false;
      results.push_back(std::move(r));
    }
    return ok;
  }

  std::vector<int> fds;
  std::vector<pid_t> pids;
  for (int w = 0; w < count; ++w) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
      err << "autoplay: cannot start worker " << w << ": " << std::strerror(errno) << '\n';
      // Workers already started still play their share. The jobs of those that did not start
      // remain unseen, which the check at the end also reports.
      ok = false;
      break;
    }
    // Text still waiting in stdio buffers would be copied into the child by fork and could then be
    // printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The child inherits the read ends of the earlier workers' pipes. It has no use for them and
      // keeps only its own write end.
      for (int fd : fds) ::close(fd);
      ::close(pipeFds[0]);
      work(options, plan, jobs, w, count, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
      ::close(pipeFds[0]);
      err << "autoplay: cannot start worker " << w << ": " << std::strerror(errno) << '\n';
      ok = false;
      break;
    }
    // The parent has closed its copy of the write end by now, so the worker holds the last one and
    // its exit appears as end of file on this descriptor.
    fds.push_back(pipeFds[0]);
    pids.push_back(pid);
  }

  // The workers play; their results land in order of the plan whatever the order they come in.
  for (std::size_t i = 0; i < jobs; ++i) results.push_back(unplayed(i));
  // Read every worker's lines as they come, so that no pipe fills up.
  std::vector<std::string> text(fds.size());
  std::vector<pollfd> open;
  for (int fd : fds) open.push_back({fd, POLLIN, 0});
  std::size_t remaining = open.size();
  while (remaining > 0) {
    if (::poll(open.data(), open.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
      // A hang-up also leads to a read, because data may still be waiting in the pipe after the
      // worker has gone; only a read of 0 bytes means that it is drained.
      if (open[i].fd < 0 || !(open[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = ::read(open[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        // A read can end in the middle of a line, so the pieces are gathered per worker and split
        // into lines only after the pipes are done.
        text[i].append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(open[i].fd);
        // poll skips negative descriptors, so the slot can stay and the positions keep matching
        // those in text.
        open[i].fd = -1;
        --remaining;
      }
    }
  }
  // Reaping comes after the reading: a worker blocked on a full pipe would never exit, and waiting
  // for it first would hang both sides.
  for (pid_t pid : pids) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      err << "autoplay: a worker process ended abnormally\n";
      ok = false;
    }
  }

  std::vector<bool> seen(jobs, false);
  for (const std::string& t : text) {
    std::istringstream lines(t);
    std::string line;
    while (std::getline(lines, line)) {
      // A result line starts with its index, a digit, so the "! " prefix cannot be mistaken for
      // one.
      if (line.rfind("! ", 0) == 0) {
        err << line.substr(2) << '\n';
        ok = false;
        continue;
      }
      std::size_t index = 0;
      LevelResult r;
      // A line that was cut off, as when a worker dies while writing, does not decode and is
      // dropped; its job then stays unseen.
      if (!decode(line, index, r) || index >= jobs) continue;
      // The decoded result lacks its identity, so it is taken over from the placeholder before
      // that is overwritten.
      r.hunting = results[index].hunting;
      r.chapter = results[index].chapter;
      r.level = results[index].level;
      r.seed = results[index].seed;
      results[index] = r;
      seen[index] = true;
    }
  }
  // Catches jobs that sent no result at all, whether the worker crashed, never started or reported
  // a message instead.
  if (std::find(seen.begin(), seen.end(), false) != seen.end()) ok = false;
  return ok;
}

namespace {

std::string placeOf(const LevelResult& r) {
  return r.hunting >= 0 ? std::string("hunting ") + huntingName(r.hunting)
                        : "chapter " + std::to_string(r.chapter);
}

// A share of runs won, "87 %", or "-" when no run counts.
std::string share(int won, int runs) {
  if (runs == 0) return "-";
  // Rounds to the nearest whole percent in integers, halves upwards: 2 of 3 gives 403 / 6 = 67,
  // and 1 of 8 (12.5) gives 208 / 16 = 13.
  return std::to_string((200 * won + runs) / (2 * runs)) + " %";
}

// Runs won and played per group (a chapter or hunting mode) and per band of levels.
struct Band {
  std::string name;
  // Both bounds belong to the band.
  int from, to;
};

void printShares(const std::vector<LevelResult>& results, std::ostream& out) {
  // The first result decides for the whole table, as a plan has either hunting modes or chapters,
  // not both.
  const bool hunting = !results.empty() && results.front().hunting >= 0;
  std::vector<Band> bands;
  if (hunting) {
    for (int l = 0; l < kHuntingLevels; ++l) bands.push_back({std::to_string(l), l, l});
  } else {
    // The bands overlap on purpose of detail: a run of level 3 counts in "0-4" and again in "0-9",
    // so the rows do not add up to the number of runs.
    bands.push_back({"0-4", 0, 4});
    for (int d = 0; d <= kMaxLevel; d += 10)
      bands.push_back({std::to_string(d) + "-" + std::to_string(d + 9), d, d + 9});
    bands.push_back({std::to_string(kMaxLevel), kMaxLevel, kMaxLevel});
  }
  std::map<int, std::string> groups;
  for (const LevelResult& r : results) {
    const int key = r.hunting >= 0 ? r.hunting : r.chapter;
    const ChapterEntry* entry = hunting ? nullptr : chapterEntry(r.chapter);
    groups[key] = hunting ? std::string(huntingName(r.hunting))
                  : entry ? std::string(entry->name)
                          : "chapter " + std::to_string(r.chapter);
  }
  out << "  share won, " << (hunting ? "per level" : "per tens of levels") << ":\n";
  out << "    " << (hunting ? "level" : "levels");
  for (const auto& [key, name] : groups) out << " | " << name;
  out << " | all\n";
  for (const Band& band : bands) {
    std::string row = "    " + band.name;
    int allWon = 0, allRuns = 0;
    for (const auto& group : groups) {
      int won = 0, runs = 0;
      for (const LevelResult& r : results)
        if ((r.hunting >= 0 ? r.hunting : r.chapter) == group.first && r.level >= band.from &&
            r.level <= band.to) {
          ++runs;
          won += r.won ? 1 : 0;
        }
      allWon += won;
      allRuns += runs;
      row += " | " + share(won, runs);
    }
    // Bands without a run are left out, while a group without runs in a printed band shows "-".
    if (allRuns > 0) out << row << " | " << share(allWon, allRuns) << '\n';
  }
}

}  // namespace

void printLevel(const LevelResult& r, std::ostream& out) {
  out << placeOf(r) << " level " << r.level << " seed " << r.seed << ": "
      << (r.won ? "won" : "lost") << (r.stopped.empty() ? "" : " (" + r.stopped + ")")
      << ", game time " << twoDecimals(r.gameTime) << " s, frames " << r.frames << ", kills "
      << r.kills << ", damage taken " << oneDecimal(r.damageTaken) << '\n';
}

void printSummary(const std::vector<LevelResult>& results, std::ostream& out) {
  std::map<int, std::pair<int, int>> perChapter;  // won, lost
  std::map<int, std::string> names;
  int won = 0;
  double slowShare = 0, gameTime = 0, frames = 0;
  for (const LevelResult& r : results) {
    const int key = r.hunting >= 0 ? r.hunting : r.chapter;
    auto& [w, l] = perChapter[key];
    (r.won ? w : l) += 1;
    if (r.hunting >= 0) {
      names[key] = placeOf(r);
    } else {
      const ChapterEntry* entry = chapterEntry(r.chapter);
      names[key] = placeOf(r) + " (" + (entry ? entry->name : "?") + ")";
    }
    won += r.won ? 1 : 0;
    // Each level weighs the same however long it was: 10 slow of 100 frames and 300 of 600 give a
    // mean of 30 %, not 310 / 700. A level without frames adds nothing but still counts in the
    // divisor.
    if (r.frames > 0)
      slowShare += static_cast<double>(r.slowFrames) / static_cast<double>(r.frames);
    gameTime += r.gameTime;
    frames += static_cast<double>(r.frames);
  }
  out << "summary:\n";
  for (const auto& [key, wl] : perChapter)
    out << "  " << names[key] << ": won " << wl.first << ", lost " << wl.second << '\n';
  // The 1 keeps the divisions below defined when there are no results.
  const double n = results.empty() ? 1 : static_cast<double>(results.size());
  out << "  all: won " << won << " of " << results.size() << " (" << oneDecimal(100.0 * won / n)
      << " %)\n";
  out << "  mean slow-motion share of frames: " << oneDecimal(100.0 * slowShare / n) << " %\n";
  // 7200 frames last 120 s at 60 a second; over 100 s of game time that prints 1.20. Slow motion
  // raises the figure, since its frames advance game time by less.
  out << "  real duration at 60 frames a second / game time: "
      << twoDecimals(gameTime > 0 ? frames / kSixtyFrames / gameTime : 0) << '\n';
  printShares(results, out);
}

}  // namespace app::autoplay
