// `korvane autoplay --all` on a small sample of the real chapter scenes, and what a long
// play relies on: a level leaves nothing behind but its fallen soldiers, an idle player is
// killed in time, and a store set up by Hunting mode still gets the Mission starter weapons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/Session.h"
#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/LevelSweep.h"
#include "app/autoplay/MissionWatch.h"
#include "app/pilot/Pilot.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/mission/ForestLevelScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "game/state/Korvane_GameConstants.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Plays chapter and hunting levels from the source tree's scenes, partly through the command line
// and partly by calling the app code directly. The command tests go through run, which adds a
// store path in a temporary folder, and then read the exit status, the transcript lines or the
// store file. The idle test plays single levels under a time limit. The leftover test builds its
// own session in steps: cleared store, first-run set-up, menu choice, scene load, baseline count,
// and only then the pilot, so that the final count can be compared with the baseline.
app::AppOptions sceneOptions(std::uint64_t seed = 1) {
  app::AppOptions options;
  options.scenesDir = std::string(KORVANE_SOURCE_DIR) + "/scenes";
  options.seed = seed;
  return options;
}

using Outcome = korvane_test::CommandOutcome;

// The arguments are taken by value, so the added options never reach the caller's list and one
// list can be run twice. They go at the end because the subcommand has to stay first.
Outcome run(std::vector<std::string> args, const fs::path& dir) {
  args.insert(args.end(), {"--prefs", (dir / "prefs.json").string(), "--scenes",
                           std::string(KORVANE_SOURCE_DIR) + "/scenes"});
  return korvane_test::runKorvane(args);
}

TEST(AutoplayAll, PlaysEachLevelOnceAndSumsUpTheSameOverAnyNumberOfWorkers) {
  korvane_test::TempFolder folder;
  // Two levels by two seeds make four plays.
  const std::vector<std::string> sample = {"autoplay", "--all", "--chapters", "0",
                                           "--levels", "0-1",   "--seeds",    "1-2"};
  std::vector<std::string> two = sample;
  two.insert(two.end(), {"--jobs", "2"});
  const Outcome one = run(sample, folder.path());
  const Outcome spread = run(two, folder.path());
  ASSERT_EQ(one.status, 0) << one.out << one.err;
  EXPECT_EQ(spread.status, 0) << spread.err;
  // Comparing the whole text also pins the order of the lines, which must not depend on which
  // worker finishes first.
  EXPECT_EQ(spread.out, one.out) << "each level's result depends on its seed alone";

  // The pattern fixes the result at won and the kills at exactly 1, so a lost level or a second
  // kill drops the line from the played list. Times, frame counts and damage may vary; the two
  // groups catch level and seed.
  const std::regex line(
      "chapter 0 level ([01]) seed ([12]): won, game time [0-9.]+ s, frames [0-9]+, kills 1, "
      "damage taken [0-9.]+");
  std::istringstream lines(one.out);
  std::vector<std::string> played;
  for (std::string l; std::getline(lines, l);) {
    std::smatch m;
    // The match must cover the whole line, which passes over the heading and the summary.
    if (std::regex_match(l, m, line)) played.push_back(m[1].str() + "/" + m[2].str());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"0/1", "0/2", "1/1", "1/2"})) << one.out;
  EXPECT_NE(one.out.find("  chapter 0 (rain): won 4, lost 0\n"), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("  mean slow-motion share of frames: "), std::string::npos);
  // Only the leading "1." is fixed: the ratio may be anything from 1 to just under 2.
  EXPECT_NE(one.out.find("  real duration at 60 frames a second / game time: 1."),
            std::string::npos)
      << one.out;
  // Levels 0 and 1 fall into both ranges, so four wins out of four show as 100 % in each row.
  EXPECT_NE(one.out.find("  share won, per tens of levels:\n    levels | rain | all\n    0-4 | "
                         "100 % | 100 %\n    0-9 | 100 % | 100 %\n"),
            std::string::npos)
      << one.out;
  EXPECT_FALSE(fs::exists(folder.path() / "prefs.json")) << "the store file is never touched";
}

TEST(AutoplayAll, APersonsSkillPlaysTheSameRunTwiceAndHuntingLevelsAreSweptToo) {
  // Each of the two equal runs gets its own folder, so nothing the first one saves can steer the
  // second.
  korvane_test::TempFolder folder, other;
  const std::vector<std::string> casual = {"autoplay", "--chapter", "0",     "--level",
                                           "0",        "--skill",   "casual"};
  const Outcome first = run(casual, folder.path());
  const Outcome again = run(casual, other.path());
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_EQ(again.out, first.out) << "seeded: the same run";
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // test. No seed was given; the heading shows that 1 is used then.
  EXPECT_EQ(first.out.rfind("autoplay: chapter 0 (rain), level 0, seed 1, skill casual\n", 0), 0u)
      << first.out;

  const Outcome hunts = run({"autoplay", "--all", "--hunting", "both", "--levels", "0", "--seeds",
                             "1", "--skill", "casual", "--jobs", "2"},
                            folder.path());
  ASSERT_EQ(hunts.status, 0) << hunts.out << hunts.err;
  EXPECT_NE(hunts.out.find("2 hunting mode(s), 1 level(s) each, 1 seed(s), skill casual\n"),
            std::string::npos)
      << hunts.out;
  // Either result is accepted, since this skill may lose; what counts is that both kinds were
  // played. The line break in front ties the match to the start of a line.
  for (const char* kind : {"sniper", "assault"})
    EXPECT_TRUE(std::regex_search(hunts.out,
                                  std::regex(std::string("\nhunting ") + kind +
                                             " level 0 seed 1: (won|lost), game time [0-9.]+ s")))
        << kind << "\n"
        << hunts.out;
  EXPECT_NE(hunts.out.find("  share won, per level:\n    level | sniper | assault | all\n"),
            std::string::npos)
      << hunts.out;
  EXPECT_EQ(run({"autoplay", "--all", "--skill", "clumsy"}, folder.path()).status, 2);
}

// A level in which the player does nothing, and the latest game time by which he must be dead.
struct IdleCase {
  int chapter, level;
  double deadline;  // game seconds from the level's start
};

TEST(AutoplayAll, APlayerWhoStandsStillIsKilledInTime) {
  const IdleCase cases[] = {{0, 1, 90}, {3, 20, 90}, {4, 39, 30}, {5, 39, 30}};
  for (const IdleCase& c : cases) {
    SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " level " + std::to_string(c.level));
    app::autoplay::LevelResult r;
    std::ostringstream err;
    // The limit lies one second past the deadline. With a deadline of 30 the play may last 31 s: a
    // death at 30.5 fails the game time check, and a player alive at 31 shows up as a stop reason.
    ASSERT_TRUE(app::autoplay::playOneLevel(sceneOptions(2), c.chapter, c.level, c.deadline + 1,
                                            /*idle=*/true, r, err))
        << err.str();
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.stopped, "") << "killed, not out of time";
    EXPECT_LE(r.gameTime, c.deadline);
    EXPECT_GT(r.gameTime, 6) << "nobody fires before the controls are on";
  }
}

TEST(AutoplayAll, ALevelLeavesOnlyItsFallenSoldiersBehind) {
  // The store is shared by the whole process, so values left by an earlier test have to go before
  // the session starts.
  engine::Prefs::store().clear();
  std::ostringstream out, err, quiet;
  app::Session session(sceneOptions(1), out, err);
  ASSERT_TRUE(session.start(app::PrefsAccess::None)) << err.str();
  engine::World& world = session.world();
  // The set-up and the menu choice are put into the empty store before the scene loads, in place
  // of a launch and a visit to the menu.
  Korvane_GameConstants::firstRunSetup();
  const app::autoplay::ChapterEntry& rain = *app::autoplay::chapterEntry(0);
  app::autoplay::storeMenuChoice(rain, 20);
  ASSERT_TRUE(world.loadSceneNow(world.buildIndexOf(rain.scene)));
  // The scene's own objects once the player is in play (its spare guns gone), before the
  // first stage.
  world.runFor(0.5);
  // The baseline for the final count, taken before the pilot is switched on.
  const std::size_t own = world.objectsInOrder(true).size();

  app::autoplay::MissionWatch watch(world, quiet);
  ASSERT_TRUE(watch.observe());
  app::pilot::Pilot::of(world).setOn(true);
  // Peaks are recorded at each step because markers and explosions are gone by the end. Without
  // them, a level that never showed any would pass the leftover checks just as well.
  std::size_t mostMarkers = 0;
  bool explosion = false;
  engine::SceneObject* indicators = world.find("/Canvas/Indicators");
  ASSERT_NE(indicators, nullptr);
  // Bounds the loop at 120 game seconds from here; a level still running then fails the check for
  // completion.
  const double limit = world.time() + 120;
  while (watch.end() == app::autoplay::MissionEnd::Running && world.time() < limit) {
    world.step();
    watch.observe();
    mostMarkers = std::max(mostMarkers, indicators->transform().childCount());
    explosion = explosion || world.find("Explosion") != nullptr;
  }
  ASSERT_EQ(watch.end(), app::autoplay::MissionEnd::Complete);
  // Three of the children are templates, so a fourth shows that markers were really added.
  EXPECT_GE(mostMarkers, 4u) << "marker pairs were on screen";
  EXPECT_TRUE(explosion) << "the pilot threw a grenade";
  world.runFor(15);  // orbs, holes, blood and explosions run out

  const ForestLevelScript* level =
      world.findObjectOfType<ForestLevelManagerScript>(true)->currentLevel();
  // The soldiers stay with their stages, dead, each with its body parts and hit display.
  std::function<std::size_t(const engine::Transform&)> objectsIn = [&](const engine::Transform& t) {
    // Counts the object itself and then everything below it: a soldier with two childless parts
    // gives 3. The lambda is held in a std::function because it calls itself by name.
    std::size_t n = 1;
    for (const engine::Transform* child : t.children()) n += objectsIn(*child);
    return n;
  };
  std::size_t soldiers = 0;
  for (const auto& stage : level->LevelTriggers)
    for (const auto& soldier : stage->getComponent<levelTriggerObjectScript>()->EnemySpawn)
      soldiers += objectsIn(soldier->transform());
  // The equality is exact in both directions: a forgotten effect raises the count, and a removed
  // soldier or scene object lowers it.
  EXPECT_EQ(world.objectsInOrder(true).size(), own + soldiers);
  EXPECT_EQ(indicators->transform().childCount(), 3u) << "the templates only";
}

TEST(AutoplayAll, AStoreSetUpByHuntingModeGetsTheStarterWeapons) {
  korvane_test::TempFolder folder;
  {
    // The inner scope closes the stream, so the text is in the file before the command opens it.
    // FirstTime is already set while no weapon key exists.
    std::ofstream store(folder.path() / "prefs.json");
    store << R"({"int": {"FirstTime": 1, "Cash": 50}})";
  }
  const Outcome r = run({"autoplay", "--chapter", "0", "--level", "0"}, folder.path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::ifstream in(folder.path() / "prefs.json");
  const nlohmann::json saved = nlohmann::json::parse(in);
  EXPECT_EQ(saved["int"]["Pistol0"], 1) << saved.dump();
  EXPECT_EQ(saved["int"]["Assault0"], 1) << saved.dump();
  // Cash still at 50 shows that the weapons were added without running the whole first-run set-up
  // again.
  EXPECT_NE(r.out.find("cash before: 50\n"), std::string::npos) << "no second first-run gift";
}

}  // namespace
