// `korvane autoplay --hunting`: the hunting pilot plays level 0 of both kinds from a fresh
// store, and the transcript and the store file show the targets, coins, cash and progress;
// bad options fail as they should.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "game/state/GameConstants.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

namespace {

using Outcome = korvane_test::CommandOutcome;

// Runs `autoplay` against the shipped scenes and checks exit status, transcript and the store file
// left behind. All runs of one test share the prefs.json in folder_, so cash and progress carry
// from one call of autoplay() to the next; gtest builds a new fixture, and with it a new folder,
// for each test.
class HuntingAutoplayTest : public ::testing::Test {
 protected:
  Outcome autoplay(std::vector<std::string> args) {
    // The selected mode and level are static and outlive a run, so they are put back to 0 before
    // each one; otherwise a choice left by an earlier run could pass for the one made by the
    // options.
    GameConstants::modeSelected = 0;
    GameConstants::levelSelected = 0;
    args.insert(args.begin(), "autoplay");
    args.insert(args.end(),
                {"--prefs", folder_.file("prefs.json"), "--log", folder_.file("log.txt"),
                 "--scenes", std::string(KORVANE_SOURCE_DIR) + "/scenes"});
    return korvane_test::runKorvane(args);
  }
  // The parse throws when the file is absent or malformed, so this is for use after a run that has
  // written the store.
  nlohmann::json storeFile() const {
    std::ifstream in(folder_.file("prefs.json"));
    return nlohmann::json::parse(in);
  }
  korvane_test::TempFolder folder_;
};

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(HuntingAutoplayTest, ThePilotCompletesSniperThenAssaultLevelZeroFromAFreshStore) {
  const Outcome sniper = autoplay({"--hunting", "sniper", "--level", "0", "--seed", "7"});
  ASSERT_EQ(sniper.status, 0) << sniper.out << sniper.err;
  EXPECT_TRUE(has(sniper.out, "first-run set-up: cash 300")) << sniper.out;
  EXPECT_TRUE(has(sniper.out, "] intro: skip tapped")) << sniper.out;
  EXPECT_TRUE(has(sniper.out, "] target killed 3/3")) << sniper.out;
  EXPECT_TRUE(has(sniper.out, "targets killed: 3/3")) << sniper.out;
  // The newline pins the whole number: without it, "coins: 2500" would match too.
  EXPECT_TRUE(has(sniper.out, "coins: 250\n")) << sniper.out;
  // The 300 from the first-run set-up plus the 250 coins of the level.
  EXPECT_TRUE(has(sniper.out, "cash: 300 -> 550\n")) << sniper.out;
  EXPECT_TRUE(has(sniper.out, "progress: SniperLevel 0 -> 1\n")) << sniper.out;
  EXPECT_TRUE(has(sniper.out, "time left: ")) << sniper.out;

  const Outcome assault = autoplay({"--hunting", "assault", "--level", "0", "--seed", "7"});
  ASSERT_EQ(assault.status, 0) << assault.out << assault.err;
  // The store already went through its set-up in the sniper run, so the message must not come
  // again.
  EXPECT_FALSE(has(assault.out, "first-run set-up")) << assault.out;
  // Cash goes on from the sniper run's 550, and the assault level adds 200.
  EXPECT_TRUE(has(assault.out, "cash: 550 -> 750\n")) << assault.out;
  EXPECT_TRUE(has(assault.out, "progress: AssaultLevel 0 -> 1\n")) << assault.out;

  const nlohmann::json saved = storeFile();
  EXPECT_EQ(saved["int"]["Cash"], 750);
  EXPECT_EQ(saved["int"]["SniperLevel"], 1);
  EXPECT_EQ(saved["int"]["AssaultLevel"], 1);
}

TEST_F(HuntingAutoplayTest, ALevelThatRunsOutOfTimeFailsAndBadOptionsAreRefused) {
  // A level that is not open yet is played all the same, with a note. Running out of time is
  // status 1, a played and lost level, as against the 2 of refused options below.
  const Outcome late = autoplay({"--hunting", "sniper", "--level", "5", "--time-limit", "12"});
  EXPECT_EQ(late.status, 1) << late.out << late.err;
  EXPECT_TRUE(has(late.out, "note: level 5 is not open yet")) << late.out;
  EXPECT_TRUE(has(late.out, "progress: SniperLevel 0 -> 0\n")) << late.out;
  EXPECT_TRUE(has(late.out, "result: failed")) << late.out;

  EXPECT_EQ(autoplay({"--hunting", "archer", "--level", "0"}).status, 2);
  // Level 5 is accepted above, so 6 is the lowest number past the end.
  EXPECT_EQ(autoplay({"--hunting", "sniper", "--level", "6"}).status, 2);
  EXPECT_EQ(autoplay({"--hunting", "sniper", "--chapter", "0", "--level", "0"}).status, 2);
  EXPECT_EQ(autoplay({"--hunting", "archer", "--all"}).status, 2);
  EXPECT_EQ(autoplay({"--hunting", "assault", "--all", "--chapters", "0"}).status, 2);
  EXPECT_EQ(autoplay({"--hunting", "assault", "--all", "--levels", "6"}).status, 2);
  EXPECT_EQ(autoplay({"--hunting", "sniper", "--level", "0", "--skill", "clumsy"}).status, 2);
}

}  // namespace
