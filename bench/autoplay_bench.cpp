// A whole autoplayed mission: `korvane autoplay --chapter 0 --level 0` on a fresh store, the
// built-in pilot playing rain level 0 through the touch controls from the scene load to the
// complete panel. Reports how many seconds of game time pass per second of wall time
// (goal: 500 or more), the same for the real time a player would spend on the level (frames
// at the 1/60 s step; longer than the game time while the bullet camera slows the game), and
// the frames and game seconds of one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/commands/Commands.h"
#include "engine/core/Log.h"
#include "game/state/Korvane_GameScoreManagerScript.h"

namespace {

namespace fs = std::filesystem;

// Game seconds and frames from the transcript's result line.
bool readResult(const std::string& transcript, double& seconds, double& frames) {
  std::smatch m;
  static const std::regex result("result: complete after ([0-9.]+) s of game time \\(([0-9]+)");
  if (!std::regex_search(transcript, m, result)) return false;
  seconds = std::stod(m[1]);
  frames = std::stod(m[2]);
  return true;
}

void BM_AutoplayRainLevel0(benchmark::State& state) {
  engine::log::setQuiet(true);
  const fs::path dir =
      fs::temp_directory_path() / ("korvane-autoplay-bench-" + std::to_string(::getpid()));
  const fs::path store = dir / "prefs.json";
  app::AppOptions options;
  options.prefsPath = store.string();
  options.seed = 1;
  app::AutoplayOptions level;  // chapter 0, level 0
  double gameSeconds = 0, realSeconds = 0, seconds = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Each run is a fresh launch: the play counters start from zero.
    Korvane_GameScoreManagerScript::HeadShoot = 0;
    Korvane_GameScoreManagerScript::BodyShot = 0;
    Korvane_GameScoreManagerScript::OrbsCollected = 0;
    Korvane_GameScoreManagerScript::BulletsFired = 0;
    std::ostringstream out, err;
    state.ResumeTiming();
    const int status = app::autoplayCommand(options, level, out, err);
    state.PauseTiming();
    if (status != app::kExitOk || !readResult(out.str(), seconds, frames)) {
      state.SkipWithError("the pilot did not complete rain level 0");
      break;
    }
    gameSeconds += seconds;
    realSeconds += frames * options.step;
    state.ResumeTiming();
  }
  fs::remove_all(dir);
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["real_s_per_wall_s"] =
      benchmark::Counter(realSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s"] = seconds;
  state.counters["frames"] = frames;
  engine::log::setQuiet(false);
}

BENCHMARK(BM_AutoplayRainLevel0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
