#pragma once
// The korvane commands. Each returns the process exit status: 0 on success, 2 for bad input
// (after a one-line message naming the file and line), 1 when the game itself failed.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/pilot/Skill.h"

namespace app {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitBadInput = 2;

// Where `play` shows the game: a window when a display is there (Auto), or headless.
enum class PlayMode { Auto, Window, Headless };
// The game from build position 0 until the application quits (or, in a window, until the
// window is closed). Auto falls back to headless when no window can be opened; Window
// fails then.
int playCommand(const AppOptions& options, PlayMode mode, std::ostream& out, std::ostream& err);
// An automation script (docs/automation.md).
int runCommand(const AppOptions& options, const std::string& script, std::ostream& out,
               std::ostream& err);
// The build order; with `check`, every scene file in it validated.
int scenesCommand(const AppOptions& options, bool check, std::ostream& out, std::ostream& err);
// The layout check: every screen state of app/layout/LayoutStates reached from a fresh store
// and held to the layout rules (app/layout/LayoutChecks.h) at the --screen size; one line
// per fault, then "N states checked at WxH: K faults". 0 without faults, 1 with any.
int layoutCommand(const AppOptions& options, std::ostream& out, std::ostream& err);
// A loaded scene's tree as JSON.
int dumpCommand(const AppOptions& options, const std::string& scene, std::ostream& out,
                std::ostream& err);

// What `autoplay` plays: a chapter (0-5) and a level of it (0-39), and the game time after
// which an unfinished level counts as failed. From launch, the game starts at build position
// 0 and the menus are walked by clicks (app/autoplay/Road.h); otherwise the chapter's scene
// is loaded straight away with the choice stored as the menu would.
struct AutoplayOptions {
  int chapter = 1;
  int level = 0;
  double timeLimit = 600;
  bool fromLaunch = true;
  // --all: every level of the chosen chapters (all six by default) with each seed, spread
  // over `jobs` worker processes.
  bool all = false;
  std::vector<int> chapters;
  std::vector<int> levels;
  // Seeds firstSeed, firstSeed + 1, ... (seedCount of them; 0: the --seed alone).
  std::uint64_t firstSeed = 0;
  std::uint64_t seedCount = 0;
  int jobs = 1;
  bool idle = false;  // with --all: nobody plays (how long a player who stands still lasts)
  std::vector<int> huntingModes;  // with --all: hunting modes (0 sniper, 1 assault) instead
  std::string hunting;            // "sniper" or "assault": a hunting level instead of a chapter
  // How well the pilot plays; the transcript's first line names any skill but the expert's.
  pilot::Skill skill = pilot::Skill::Expert;
};
// The level played by the built-in pilot through the touch controls until it is complete or
// failed, with a transcript on out. 0 when the level was completed (and, from launch, the
// menu reached again), 1 when it failed.
int autoplayCommand(const AppOptions& options, const AutoplayOptions& autoplay, std::ostream& out,
                    std::ostream& err);

// One picture of a scene: loaded from the build order (by name or position), run for `at`
// seconds (at least one frame), drawn offscreen at the --screen size into a PNG file.
struct ShotOptions {
  std::string scene;
  double at = 0;
  std::string file;
  // A state of the layout check's table (app/layout/LayoutStates.h) for the scene: its
  // script runs from a fresh store before the `at` seconds.
  std::string state;
};
int shotCommand(const AppOptions& options, const ShotOptions& shot, std::ostream& out,
                std::ostream& err);

// A hunting level (autoplay.hunting, autoplay.level 0-5) chosen as the hunting menu would,
// its intro skipped and the level played by the hunting pilot until a result panel shows.
// 0 when complete, 1 when failed.
int huntingAutoplayCommand(const AppOptions& options, const AutoplayOptions& autoplay,
                           std::ostream& out, std::ostream& err);

// `autoplay --all`: one line per level played (chapter, level, seed, result, game time,
// frames, kills, damage taken) and a summary. 0 when every level could be played (won or
// lost), 2 for bad input. At most kMaxSweepLevels levels (chapters x levels x seeds).
constexpr long long kMaxSweepLevels = 100000;
int autoplayAllCommand(const AppOptions& options, const AutoplayOptions& autoplay,
                       std::ostream& out, std::ostream& err);

// What `soak` plays: every `stride`-th row of the soak table, the first `levels` of them
// (0: all), each until won, lost, or `timeLimit` seconds of game time.
struct SoakOptions {
  int levels = 0;
  int stride = 1;
  double timeLimit = 600;
};
// The built-in pilot plays the levels in order from a fresh store in memory, with a line
// per level: won or lost, the object count after the load next to the scene file's own,
// and the resident memory. 0 when every count matched, 1 otherwise.
int soakCommand(const AppOptions& options, const SoakOptions& soak, std::ostream& out,
                std::ostream& err);

// The commands as the command line reaches them: the game's own (gameCommands()), or a
// table of commands that do nothing, where only the reading of the command line is under test.
struct CommandTable {
  int (*play)(const AppOptions&, PlayMode, std::ostream&, std::ostream&);
  int (*run)(const AppOptions&, const std::string&, std::ostream&, std::ostream&);
  int (*scenes)(const AppOptions&, bool, std::ostream&, std::ostream&);
  int (*dump)(const AppOptions&, const std::string&, std::ostream&, std::ostream&);
  int (*autoplay)(const AppOptions&, const AutoplayOptions&, std::ostream&, std::ostream&);
  int (*huntingAutoplay)(const AppOptions&, const AutoplayOptions&, std::ostream&, std::ostream&);
  int (*autoplayAll)(const AppOptions&, const AutoplayOptions&, std::ostream&, std::ostream&);
  int (*shot)(const AppOptions&, const ShotOptions&, std::ostream&, std::ostream&);
  int (*soak)(const AppOptions&, const SoakOptions&, std::ostream&, std::ostream&);
  int (*layout)(const AppOptions&, std::ostream&, std::ostream&);
};
const CommandTable& gameCommands();

// Seconds of unscaled time `play` waits for the application to quit before giving up.
constexpr double kPlayTimeLimitSeconds = 600;

}  // namespace app
