/*
 * Turns the argument list into one call of a function in the CommandTable. Most values are first
 * taken by CLI11 as plain text and converted after the parse, so that a bad one gets a "korvane:
 * ..." message naming its option and kExitBadInput comes back before a command has started. The
 * shared options are checked first, whichever command was chosen, and the screen size must be
 * known before the safe area can be judged. Then the branch of the chosen subcommand checks its
 * own values, fills its options struct and returns the command's exit status as its own.
 */
#include "app/Cli.h"

#include <CLI/CLI.hpp>
#include <climits>
#include <cmath>
#include <optional>

#include "app/AppOptions.h"
#include "app/FrameCount.h"
#include "app/automation/Script.h"
#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/HuntingLevelPlay.h"
#include "app/autoplay/NumberRange.h"
#include "app/commands/Commands.h"
#include "engine/prefs/PrefsStore.h"

namespace app {
namespace {

// A picture or a screen larger than this a side is refused: 8192 x 8192 is already 256 MB
// of pixels.
constexpr long long kMaxScreenSide = 8192;
// The option reader's own messages quote what was typed: at most this much of them.
constexpr std::size_t kLongestParseMessage = 300;

// Splits the text at its first x and reads both sides as whole numbers: "1920x1080" gives 1920 and
// 1080. On failure `screen` keeps its former value.
bool readScreen(const std::string& text, glm::vec2& screen) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  long long w = 0, h = 0;
  if (!automation::readWhole(text.substr(0, x), w) || !automation::readWhole(text.substr(x + 1), h))
    return false;
  // Tested on the whole numbers, before the conversion: a float holds each integer up to 8192
  // exactly, so no accepted size is rounded.
  if (w <= 0 || h <= 0 || w > kMaxScreenSide || h > kMaxScreenSide) return false;
  screen = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

// "L,T,R,B": four whole pixel counts from 0, each under the screen side it is taken from.
bool readSafeArea(const std::string& text, glm::vec2 screen, glm::vec4& insets) {
  // The numbers gather here and reach `insets` only once all four have passed, so a refused text
  // changes nothing.
  glm::vec4 read{0};
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The first three fields must each end at a comma; a missing one gives npos and refuses the
    // text. The fourth takes all that is left, so in "0,0,0,0,5" the last number is read from
    // "0,5" and the extra field is not dropped unnoticed.
    const std::size_t end = i < 3 ? text.find(',', start) : text.size();
    if (end == std::string::npos) return false;
    long long value = 0;
    if (!automation::readWhole(text.substr(start, end - start), value) || value < 0 ||
        value > kMaxScreenSide)
      return false;
    read[i] = static_cast<float>(value);
    start = end + 1;
  }
  // x and z are the left and right insets, y and w the top and bottom ones. Opposite insets are
  // added up, since each can fit alone while the pair covers the screen: on a width of 1920, 960 +
  // 960 is refused, while 960 + 959 leaves one column and passes.
  if (read.x + read.z >= screen.x || read.y + read.w >= screen.y) return false;
  insets = read;
  return true;
}

// The option reader's message on one line, cut where it quotes a long argument.
std::string parseMessage(const std::string& what) {
  std::string line;
  for (char c : what) line += (c == '\n' || c == '\r') ? ' ' : c;
  if (line.size() <= kLongestParseMessage) return line;
  // The cut must not split a UTF-8 character. Bytes of the form 10xxxxxx continue a character, so
  // the cut moves back until it stands on a first byte: if byte 300 is the second of a two-byte
  // character, the cut becomes 299 and the whole character is left out.
  std::size_t cut = kLongestParseMessage;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return line.substr(0, cut) + "... (" + std::to_string(line.size()) + " bytes)";
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const CommandTable& commands) {
  CLI::App cli{"Korvane: the game, its automation scripts and its scene tools.", "korvane"};
  // CLI11 reads a positive count as exactly that many, so a line with no subcommand fails in the
  // parse.
  cli.require_subcommand(1);
  // Lets the shared options stand after the subcommand too, as in `korvane play --seed 5`.
  // Subcommands copy this setting from their parent when they are added, so it has to be set
  // before the first add_subcommand.
  cli.fallthrough();

  AppOptions options;
  // These defaults are text because they go through the same readers as typed values. They repeat
  // the defaults of AppOptions, which are overwritten below in any case, so a new default has to
  // be set here to take effect.
  std::string seed = "1";
  std::string step = "0.016666666666666666";
  std::string screen = "1920x1080";
  std::string safeArea = "0,0,0,0";
  cli.add_option("--prefs", options.prefsPath,
                 "preferences file (default " + engine::PrefsStore::defaultPath() + ")")
      ->type_name("FILE");
  cli.add_option("--scenes", options.scenesDir,
                 "scenes folder with build.json (default " + defaultScenesFolder() + ")")
      ->type_name("DIR");
  cli.add_option("--seed", seed, "seed of the game's random numbers (default 1)")->type_name("N");
  cli.add_option("--step", step, "frame step in seconds (default 1/60)")->type_name("SECONDS");
  cli.add_option("--screen", screen, "screen size in pixels (default 1920x1080)")->type_name("WxH");
  cli.add_option("--safe-area", safeArea,
                 "safe-area insets in screen pixels: left, top, right, bottom (default none)")
      ->type_name("L,T,R,B");
  cli.add_option("--log", options.logFile, "also write the log to FILE")->type_name("FILE");
  cli.add_option("--remote-config", options.remoteConfigFile,
                 "remote settings as JSON (default: none, the settings keep their defaults)")
      ->type_name("FILE");

  CLI::App* play = cli.add_subcommand("play", "run the game from build position 0 until it quits");
  bool window = false, headless = false;
  auto* windowFlag =
      play->add_flag("--window", window, "in a window (the default when a display is there)");
  // Giving both flags is a parse error, so at most one of the two is true when the play mode is
  // chosen.
  play->add_flag("--headless", headless, "without a window")->excludes(windowFlag);
  ShotOptions shot;
  std::string shotAt = "0";
  CLI::App* shotCli = cli.add_subcommand("shot", "draw one picture of a scene into a PNG file");
  shotCli->add_option("SCENE", shot.scene, "scene name or build position")
      ->required()
      ->type_name("");
  shotCli->add_option("FILE", shot.file, "the PNG file to write")->required()->type_name("");
  shotCli
      ->add_option("--at", shotAt, "seconds of game run before the picture (default 0: one frame)")
      ->type_name("SECONDS");
  shotCli
      ->add_option("--state", shot.state,
                   "a screen state of the layout check reached first (korvane layout lists them)")
      ->type_name("NAME");
  // An empty chapter, level or hunting text means that the option was not given; the autoplay
  // branch tells its cases apart by that.
  std::string chapter, level, timeLimit = "600", hunting;
  CLI::App* autoplay = cli.add_subcommand(
      "autoplay",
      "play a Mission level with the built-in pilot and print a transcript: from launch "
      "through the menus, or straight into the chapter given with --chapter");
  // Kept in a variable so that --hunting can exclude it: a run is given either a chapter or a
  // hunting kind.
  CLI::Option* chapterOption =
      autoplay
          ->add_option(
              "--chapter", chapter,
              "chapter index: 0 rain ... 5 team deathmatch; loads the chapter's scene "
              "straight away unless --from-launch is given (default: from launch, 1 desert)")
          ->type_name("C");
  autoplay
      ->add_option("--hunting", hunting,
                   "a hunting level instead: sniper or assault (with --all: sniper, "
                   "assault or both)")
      ->type_name("KIND")
      ->excludes(chapterOption);
  autoplay->add_option("--level", level, "level index of the chapter, 0 to 39 (default 0)")
      ->type_name("L");
  bool fromLaunch = false;
  autoplay->add_flag("--from-launch", fromLaunch,
                     "start at build position 0 and walk the menus by clicks even with --chapter");
  bool all = false, idle = false;
  // Empty means no restriction for chapters and levels, and for seeds a single pass. They are read
  // in the --all branch only.
  std::string seeds, chapters, levels, jobs = "1";
  autoplay->add_flag("--all", all, "play every Mission level and print one line per level");
  autoplay->add_option("--seeds", seeds, "with --all: the seeds, N or A-B (default --seed)")
      ->type_name("A-B");
  autoplay->add_option("--chapters", chapters, "with --all: only these chapters, N or A-B")
      ->type_name("A-B");
  autoplay->add_option("--levels", levels, "with --all: only these levels, N or A-B")
      ->type_name("A-B");
  autoplay->add_flag("--idle", idle,
                     "with --all: nobody plays; shows how long standing still lasts");
  autoplay->add_option("--jobs", jobs, "with --all: worker processes (default 1)")->type_name("N");
  std::string skill = "expert";
  autoplay
      ->add_option("--skill", skill,
                   "how well the pilot plays: novice, casual or expert (default expert); "
                   "novice and casual play with a person's reaction time, aim and pauses")
      ->type_name("SKILL");
  autoplay
      ->add_option("--time-limit", timeLimit,
                   "game seconds after which an unfinished level counts as failed (default 600)")
      ->type_name("SECONDS");
  std::string soakLevels = "0", soakStride = "1", soakTime = "600";
  CLI::App* soak = cli.add_subcommand(
      "soak", "play every level in order with the built-in pilot, reporting memory and objects");
  soak->add_option("--levels", soakLevels, "play only the first N levels (default 0: all)")
      ->type_name("N");
  soak->add_option("--stride", soakStride,
                   "play every K-th level only, from the first (default 1: every level)")
      ->type_name("K");
  soak->add_option("--time-limit", soakTime,
                   "game seconds after which an unfinished level counts as lost (default 600)")
      ->type_name("SECONDS");
  std::string script;
  CLI::App* run = cli.add_subcommand("run", "run an automation script (docs/automation.md)");
  run->add_option("SCRIPT", script, "the script file")->required()->type_name("");
  bool check = false;
  CLI::App* layoutCli = cli.add_subcommand(
      "layout", "check every screen state's layout at the --screen size (one line per fault)");
  CLI::App* scenes = cli.add_subcommand("scenes", "list the build order");
  scenes->add_flag("--check", check, "validate every scene file of the build order");
  std::string scene;
  CLI::App* dump = cli.add_subcommand("dump", "print a loaded scene's tree as JSON");
  dump->add_option("SCENE", scene, "scene name or build position")->required()->type_name("");

  try {
    // CLI11's parse of a vector takes the arguments from its back, so they have to be handed over
    // in reverse order.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    cli.parse(reversed);
  } catch (const CLI::CallForHelp& e) {
    // Both help requests derive from ParseError, so their handlers must come before the general
    // one, or --help would be reported as bad input. exit() prints the help to `out` and returns
    // 0.
    return cli.exit(e, out, err);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    err << "korvane: " << parseMessage(e.what())
        << " (korvane --help lists the commands and options)\n";
    return kExitBadInput;
  }

  long long seedValue = 0;
  // The seed is read as a signed number, so the largest one accepted is LLONG_MAX, although the
  // option itself is unsigned.
  if (!automation::readWhole(seed, seedValue) || seedValue < 0) {
    err << "korvane: --seed: " << automation::inQuotes(seed)
        << " is not a seed (a whole number from 0)\n";
    return kExitBadInput;
  }
  options.seed = static_cast<std::uint64_t>(seedValue);
  double seconds = 0;
  // The comparisons are written as negations because each comparison with NaN is false: a NaN
  // fails `seconds >= kMinFrameStep` and is refused, where a plain `seconds < kMinFrameStep` would
  // let it through.
  if (!automation::readNumber(step, seconds) || !(seconds >= kMinFrameStep) ||
      !(seconds <= kMaxFrameStep)) {
    err << "korvane: --step: " << automation::inQuotes(step)
        << " is not a frame step (seconds, from " << kMinFrameStep << " to " << kMaxFrameStep
        << ")\n";
    return kExitBadInput;
  }
  options.step = seconds;
  if (!readScreen(screen, options.screen)) {
    err << "korvane: --screen: " << automation::inQuotes(screen)
        << " is not a screen size WxH (1 to " << kMaxScreenSide << " pixels a side)\n";
    return kExitBadInput;
  }
  // Needs options.screen as just read, because the insets are measured against the size in use and
  // not against the default one.
  if (!readSafeArea(safeArea, options.screen, options.safeArea)) {
    err << "korvane: --safe-area: \"" << safeArea
        << "\" is not safe-area insets L,T,R,B (whole pixels from 0 that leave some screen)\n";
    return kExitBadInput;
  }

  // Exactly one subcommand has been parsed by now, so the order of the branches from here on does
  // not matter.
  if (play->parsed())
    return commands.play(options,
                         window     ? PlayMode::Window
                         : headless ? PlayMode::Headless
                                    : PlayMode::Auto,
                         out, err);
  if (shotCli->parsed()) {
    // As with the step, `!(shot.at >= 0)` also refuses NaN. Zero is allowed and is the default.
    if (!automation::readNumber(shotAt, shot.at) || !(shot.at >= 0) ||
        shot.at > kPlayTimeLimitSeconds) {
      err << "korvane: --at: " << automation::inQuotes(shotAt) << " is not a time (seconds, 0 to "
          << kPlayTimeLimitSeconds << ")\n";
      return kExitBadInput;
    }
    return commands.shot(options, shot, out, err);
  }
  if (autoplay->parsed()) {
    AutoplayOptions a;
    // Without a chapter there is no scene to load directly, so the run starts from launch even
    // when the flag is absent.
    a.fromLaunch = fromLaunch || chapter.empty();
    // Shared by the whole-number options of this branch: each value must be copied out before the
    // next one is read.
    long long whole = 0;
    if (const std::optional<pilot::Skill> s = pilot::readSkill(skill)) {
      a.skill = *s;
    } else {
      err << "korvane: --skill: " << automation::inQuotes(skill)
          << " is not a skill (novice, casual or expert)\n";
      return kExitBadInput;
    }
    if (!automation::readNumber(timeLimit, a.timeLimit) || !(a.timeLimit > 0) ||
        a.timeLimit > kPlayTimeLimitSeconds * 60) {
      err << "korvane: --time-limit: " << automation::inQuotes(timeLimit)
          << " is not a time limit (seconds, above 0, at most " << kPlayTimeLimitSeconds * 60
          << ")\n";
      return kExitBadInput;
    }
    // A single hunting level. With --all the same option selects the modes of the sweep further
    // down, so that case must not be caught here.
    if (!hunting.empty() && !all) {
      // Tests the flag itself and not a.fromLaunch: --hunting excludes --chapter, so the chapter
      // is empty here and a.fromLaunch is already true.
      if (fromLaunch) {
        err << "korvane: autoplay: --hunting plays a hunting level (no --from-launch)\n";
        return kExitBadInput;
      }
      a.hunting = hunting;
      if (level.empty()) level = "0";
      // Checks only that the index fits an int, so that the cast below keeps its value; -1 passes
      // on to the command.
      if (!automation::readWhole(level, whole) || whole < INT_MIN || whole > INT_MAX) {
        err << "korvane: --level: " << automation::inQuotes(level) << " is not a level index\n";
        return kExitBadInput;
      }
      a.level = static_cast<int>(whole);
      return commands.huntingAutoplay(options, a, out, err);
    }
    if (all) {
      a.all = true;
      a.idle = idle;
      // sniper becomes mode 0 and assault mode 1, and "both" adds the two in that order. Another
      // word adds neither, and the empty list is then what marks it as bad input.
      if (!hunting.empty()) {
        if (hunting == "sniper" || hunting == "both") a.huntingModes.push_back(0);
        if (hunting == "assault" || hunting == "both") a.huntingModes.push_back(1);
        if (a.huntingModes.empty() || !chapters.empty()) {
          err << "korvane: autoplay --all: --hunting " << automation::inQuotes(hunting)
              << ": sniper, assault or both, without --chapters\n";
          return kExitBadInput;
        }
      }
      // The highest level index, not a count, hence the + 1 where the levels are counted below.
      const int lastLevel =
          a.huntingModes.empty() ? autoplay::kMaxLevel : autoplay::kHuntingLevels - 1;
      // Every call of `range` writes its ends into this one pair, so a range has to be used up
      // before the next is read. Both ends are included: "2-4" gives 2, 3 and 4.
      long long from = 0, to = 0;
      auto range = [&](const std::string& text, const char* name, long long low, long long high) {
        if (autoplay::readRange(text, low, high, from, to)) return true;
        err << "korvane: " << name << ": " << automation::inQuotes(text)
            << " is not N or A-B within " << low << " to " << high << "\n";
        return false;
      };
      if (!chapters.empty()) {
        if (!range(chapters, "--chapters", 0, autoplay::kChapterCount - 1)) return kExitBadInput;
        for (long long c = from; c <= to; ++c) a.chapters.push_back(static_cast<int>(c));
      }
      if (!levels.empty()) {
        if (!range(levels, "--levels", 0, lastLevel)) return kExitBadInput;
        for (long long l = from; l <= to; ++l) a.levels.push_back(static_cast<int>(l));
      }
      // Seeds are a range, never a list: only its ends are kept.
      if (!seeds.empty()) {
        if (!range(seeds, "--seeds", 0, LLONG_MAX)) return kExitBadInput;
        a.firstSeed = static_cast<std::uint64_t>(from);
        // The 1 is added after the conversion to unsigned: for the widest range, 0 to LLONG_MAX,
        // adding it to the signed difference would overflow. "5-7" gives firstSeed 5 and seedCount
        // 3.
        a.seedCount = static_cast<std::uint64_t>(to - from) + 1;
      }
      // The hunting modes take the place of the chapters in the product. An empty list stands for
      // all chapters, and likewise for all levels below.
      const long long chapterCount =
          !a.huntingModes.empty() ? static_cast<long long>(a.huntingModes.size())
          : a.chapters.empty()    ? autoplay::kChapterCount
                                  : static_cast<long long>(a.chapters.size());
      const long long levelCount =
          a.levels.empty() ? lastLevel + 1 : static_cast<long long>(a.levels.size());
      // seedCount stays 0 when --seeds is absent, and that still means one pass.
      const std::uint64_t seedCount = a.seedCount == 0 ? 1 : a.seedCount;
      // The seed count is compared alone first, because it can be as large as 2^63: only once it
      // is known to be small may it be cast to signed and multiplied. Two chapters, levels 0-9 and
      // seeds 1-5 make 2 x 10 x 5 = 100 levels.
      if (seedCount > static_cast<std::uint64_t>(kMaxSweepLevels) ||
          static_cast<long long>(seedCount) * chapterCount * levelCount > kMaxSweepLevels) {
        err << "korvane: autoplay --all: " << chapterCount << " chapter(s) x " << levelCount
            << " level(s) x " << seedCount << " seed(s) is more than " << kMaxSweepLevels
            << " levels in one run (narrow --seeds, --chapters or --levels)\n";
        return kExitBadInput;
      }
      if (!automation::readWhole(jobs, whole) || whole < 1 || whole > 64) {
        err << "korvane: --jobs: " << automation::inQuotes(jobs)
            << " is not a number of workers (1 to 64)\n";
        return kExitBadInput;
      }
      a.jobs = static_cast<int>(whole);
      return commands.autoplayAll(options, a, out, err);
    }
    // Without the option a.chapter keeps the default of AutoplayOptions.
    if (!chapter.empty()) {
      if (!automation::readWhole(chapter, whole) || whole < INT_MIN || whole > INT_MAX) {
        err << "korvane: --chapter: " << automation::inQuotes(chapter)
            << " is not a chapter index\n";
        return kExitBadInput;
      }
      a.chapter = static_cast<int>(whole);
    }
    if (level.empty()) level = "0";
    if (!automation::readWhole(level, whole) || whole < INT_MIN || whole > INT_MAX) {
      err << "korvane: --level: " << automation::inQuotes(level) << " is not a level index\n";
      return kExitBadInput;
    }
    a.level = static_cast<int>(whole);
    return commands.autoplay(options, a, out, err);
  }
  if (soak->parsed()) {
    SoakOptions s;
    long long whole = 0;
    // 0 is accepted because it stands for all levels. The upper bound keeps the cast to int exact.
    if (!automation::readWhole(soakLevels, whole) || whole < 0 || whole > INT_MAX) {
      err << "korvane: --levels: " << automation::inQuotes(soakLevels)
          << " is not a number of levels\n";
      return kExitBadInput;
    }
    s.levels = static_cast<int>(whole);
    // The stride starts at 1, since a stride of 0 would never move on to another level.
    if (!automation::readWhole(soakStride, whole) || whole < 1 || whole > INT_MAX) {
      err << "korvane: --stride: " << automation::inQuotes(soakStride)
          << " is not a stride (a whole number from 1)\n";
      return kExitBadInput;
    }
    s.stride = static_cast<int>(whole);
    if (!automation::readNumber(soakTime, s.timeLimit) || !(s.timeLimit > 0) ||
        s.timeLimit > kPlayTimeLimitSeconds * 60) {
      err << "korvane: --time-limit: " << automation::inQuotes(soakTime)
          << " is not a time limit (seconds, above 0, at most " << kPlayTimeLimitSeconds * 60
          << ")\n";
      return kExitBadInput;
    }
    return commands.soak(options, s, out, err);
  }
  if (run->parsed()) return commands.run(options, script, out, err);
  if (layoutCli->parsed()) return commands.layout(options, out, err);
  if (scenes->parsed()) return commands.scenes(options, check, out, err);
  if (dump->parsed()) return commands.dump(options, scene, out, err);
  // The parse already refuses a line without a command, so this is reached only if a subcommand is
  // registered above but has no branch here.
  err << "korvane: no command given\n";
  return kExitBadInput;
}

}  // namespace app
