// `korvane autoplay` on the real chapter scenes: the built-in pilot plays level 0 of every
// chapter from a fresh store through the touch controls, and the store file shows the reward
// and the opened level; the same seed gives the same transcript, in this process and in the
// built binary; bad options and a level that runs out of time fail as they should.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Runs the autoplay command as a player would type it, mostly inside this process and once as the
// built binary, and compares exit status, transcript and store file. The fixture gives each test a
// temporary folder, and its autoplay method resets the play counters and adds the store and log
// paths before each run. The chapter table feeds the parameterized test, where the reward read
// from the transcript has to explain the saved cash. Status 0 means a completed level, 1 a failed
// one and 2 refused options.
struct Chapter {
  int index;
  const char* progressKey;
  const char* selectedKey;
};

// Each row ties the number given to --chapter to the store keys that hold the chapter's progress
// and its selected level.
const Chapter kChapters[] = {
    {0, "RainLevel", "RainLevelSelected"},   {1, "DesertLevel", "DesertLevelSelected"},
    {2, "SnowLevel", "SnowLevelSelected"},   {3, "CityLevel", "CityLevelSelected"},
    {4, "ScifiLevel", "ScifiLevelSelected"}, {5, "TDMLevel", "TDMLevelSelected"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Chapter.
// Without it a failure would print the struct's raw bytes, pointers included.
void PrintTo(const Chapter& c, std::ostream* os) {
  *os << "chapter " << c.index;
}

using Outcome = korvane_test::CommandOutcome;

// A launch of the application: the play counters start from zero.
void resetPlayCounters() {
  // These are static and outlive a run in the same process; counts left by one run could otherwise
  // show up in the next and make two equal runs differ.
  Korvane_GameScoreManagerScript::HeadShoot = 0;
  Korvane_GameScoreManagerScript::BodyShot = 0;
  Korvane_GameScoreManagerScript::OrbsCollected = 0;
  Korvane_GameScoreManagerScript::BulletsFired = 0;
}

// GoogleTest builds a new fixture for each test, so a test begins with an empty folder and no
// store. Naming the stores lets one test keep several side by side.
class AutoplayTest : public ::testing::Test {
 protected:
  std::string prefs(const std::string& store) const { return (dir_ / store).string(); }

  // The subcommand goes in front of the caller's options and the paths behind them. Stores may
  // differ between runs of a test, but the log path is the same for all of them.
  Outcome autoplay(std::vector<std::string> args, const std::string& store = "prefs.json") {
    resetPlayCounters();
    args.insert(args.begin(), "autoplay");
    args.insert(args.end(), {"--prefs", prefs(store), "--log", (dir_ / "log.txt").string()});
    return korvane_test::runKorvane(args);
  }

  // Parses the store as it was saved. A missing or empty file makes the parser throw, which fails
  // the test.
  Json storeFile(const std::string& store = "prefs.json") const {
    std::ifstream in(dir_ / store);
    std::ostringstream s;
    s << in.rdbuf();
    return Json::parse(s.str());
  }

  // Must be declared before dir_, which is initialized from it.
  korvane_test::TempFolder folder_;
  const fs::path dir_ = folder_.path();
};

// The whole number after `label` in the transcript line that starts with `lineStart`.
int numberIn(const std::string& transcript, const std::string& lineStart,
             const std::string& label) {
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    // Keeps only lines that begin with lineStart. One that does but lacks the label is passed over
    // too, and the search goes on.
    if (line.rfind(lineStart, 0) != 0) continue;
    std::smatch m;
    // The label becomes part of the pattern as it stands, so it must hold no regex special
    // characters. With the label "reward", the text "reward 150" gives 150.
    if (std::regex_search(line, m, std::regex(label + " (-?[0-9]+)"))) return std::stoi(m[1]);
  }
  ADD_FAILURE() << "no \"" << label << "\" in a line starting \"" << lineStart << "\" of\n"
                << transcript;
  // The failure is already recorded but does not stop the test. The callers' lower bounds, 1 and
  // 100, reject this value as well.
  return -1;
}

class AutoplayChapterTest : public AutoplayTest, public ::testing::WithParamInterface<Chapter> {};

TEST_P(AutoplayChapterTest, ThePilotCompletesLevel0FromAFreshStoreAndTheStoreShowsIt) {
  const Chapter& c = GetParam();
  const Outcome r = autoplay({"--chapter", std::to_string(c.index), "--level", "0", "--seed", "7"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("first-run set-up: cash 300"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("] stage 1/1: "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Soldier_"), std::string::npos) << "a scene object's name\n" << r.out;
  EXPECT_NE(r.out.find("] kill 1: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("] level complete: reward "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nresult: complete after "), std::string::npos) << r.out;
  EXPECT_GE(numberIn(r.out, "kills", "kills"), 1);

  // The reward is random to the test, so it is read once and then checked against both the printed
  // and the saved cash: a reward of 150 must give "300 -> 450" and a stored 450.
  const int reward = numberIn(r.out, "tally:", "reward");
  EXPECT_GE(reward, 100);
  EXPECT_NE(r.out.find("cash: 300 -> " + std::to_string(300 + reward) + "\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(std::string("progress: ") + c.progressKey + " 0 -> 1\n"), std::string::npos)
      << r.out;

  const Json saved = storeFile();
  EXPECT_EQ(saved["int"]["Cash"], 300 + reward);
  EXPECT_EQ(saved["int"][c.progressKey], 1);
  EXPECT_EQ(saved["int"]["FirstTime"], 1);
  EXPECT_EQ(saved["int"]["w"], c.index);
  EXPECT_EQ(saved["int"]["chapter"], c.index);
  // The selected level is still the one just played, while the progress key has moved on to 1.
  EXPECT_EQ(saved["int"][c.selectedKey], 0);
}

// The progress key becomes the test's name suffix, so keys must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Chapters, AutoplayChapterTest, ::testing::ValuesIn(kChapters),
                         [](const auto& info) { return std::string(info.param.progressKey); });

// The built binary's transcript, on a store of its own.
Outcome runBinary(const std::vector<std::string>& args) {
  std::string command = KORVANE_BINARY;
  // The quotes keep spaces and shell characters in an argument literal; an argument must not
  // contain a single quote itself.
  for (const std::string& a : args) command += " '" + a + "'";
  command += " 2>/dev/null";
  Outcome r;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  // Reads until the pipe ends, before closing it, so the child is never cut off while still
  // writing.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    r.out.append(buffer, n);
  const int status = ::pclose(pipe);
  // The wait status has to be unpacked to get the exit code. A child ended by a signal has none
  // and gives -1, which cannot pass for success.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST_F(AutoplayTest, TheSameSeedGivesTheSameTranscript) {
  const std::vector<std::string> level = {"--chapter", "0", "--level", "0", "--seed", "99"};
  // Separate stores make both runs start fresh; on a shared one the second would begin with the
  // first one's cash and progress.
  const Outcome first = autoplay(level, "first.json");
  const Outcome second = autoplay(level, "second.json");
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_EQ(second.out, first.out);
  EXPECT_EQ(storeFile("second.json"), storeFile("first.json"));

  std::vector<std::string> args = {"autoplay"};
  args.insert(args.end(), level.begin(), level.end());
  args.insert(args.end(), {"--prefs", prefs("binary.json")});
  const Outcome binary = runBinary(args);
  EXPECT_EQ(binary.status, 0);
  EXPECT_EQ(binary.out, first.out);
}

// With the controls mirrored the pilot swipes in the mirrored weapon zone: it plays the
// level exactly as with the usual layout, weapon switches included.
TEST_F(AutoplayTest, TheLeftHandedLayoutPlaysTheSameLevelAsTheUsualOne) {
  const std::vector<std::string> level = {"--chapter", "0", "--level", "0", "--seed", "7"};
  const Outcome usual = autoplay(level, "usual.json");
  ASSERT_EQ(usual.status, 0) << usual.out << usual.err;
  // Without a weapon switch the run would say nothing about the mirrored zone, so the comparison
  // needs one.
  ASSERT_NE(usual.out.find("] weapon 2: "), std::string::npos) << "no weapon switch\n" << usual.out;
  // The temporary stream closes at the end of this statement, before the run reads the file.
  // FirstTime is left out, so the first-run set-up happens here as in the usual run.
  std::ofstream(prefs("left.json")) << R"({"int": {"leftHanded": 1}, "float": {}, "string": {}})";
  const Outcome left = autoplay(level, "left.json");
  ASSERT_EQ(left.status, 0) << left.out << left.err;
  EXPECT_EQ(left.out, usual.out);
  EXPECT_EQ(storeFile("left.json")["int"]["leftHanded"], 1);
}

TEST_F(AutoplayTest, TheTranscriptNamesWhatThePlayerSeesAndLeavesDiagnosticsToTheLog) {
  const Outcome r = autoplay({"--chapter", "1", "--level", "0", "--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("] weapon 1: MP-5\n"), std::string::npos) << "the shop's name\n" << r.out;
  EXPECT_NE(r.out.find("] weapon 2: QBK-03\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("] kill 1: Scout\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Pistol_"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("info:"), std::string::npos) << "diagnostics on stderr:\n" << r.err;
  // Read before the hunting run below, which is given the same log path. Finding a known line here
  // shows that the diagnostics were moved and not merely dropped from stderr.
  std::ifstream log(dir_ / "log.txt");
  std::ostringstream logged;
  logged << log.rdbuf();
  EXPECT_NE(logged.str().find("Damage Sent"), std::string::npos) << "the log lost its lines";

  const Outcome hunt = autoplay({"--hunting", "sniper"}, "hunt.json");
  ASSERT_EQ(hunt.status, 0) << hunt.out << hunt.err;
  EXPECT_EQ(hunt.err.find("info:"), std::string::npos) << hunt.err;
}

TEST_F(AutoplayTest, ALevelThatRunsOutOfTimeFailsAndSavesNoProgress) {
  const Outcome r = autoplay({"--chapter", "1", "--level", "0", "--time-limit", "2"});
  // The options are valid and the level itself fails, hence 1 and not 2.
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("stopped: time limit of 2.0 s of game time reached\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("tally: none"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("progress: DesertLevel 0 -> 0\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nresult: failed after 2.00 s of game time"), std::string::npos) << r.out;
  const Json saved = storeFile();
  EXPECT_EQ(saved["int"]["Cash"], 300) << "the first-run set-up is kept";
  // The key must be absent, not zero, although the transcript shows a missing value as 0.
  EXPECT_FALSE(saved["int"].contains("DesertLevel"));
}

TEST_F(AutoplayTest, BadOptionsExitWith2AndOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Several values lie just outside their range: chapters run from 0 to 5 and levels from 0 to 39.
  // Each message is a part of the expected line, not all of it.
  const Case cases[] = {
      {{"--chapter", "6", "--level", "0"}, "--chapter 6: no such chapter"},
      {{"--chapter", "-1", "--level", "0"}, "--chapter -1: no such chapter"},
      {{"--chapter", "0", "--level", "40"}, "--level 40: no such level"},
      {{"--chapter", "0", "--level", "two"}, "--level: \"two\" is not a level index"},
      {{"--chapter", "0", "--level", "0", "--time-limit", "0"}, "--time-limit: \"0\""},
      {{"--all", "--seeds", "3-1"}, "--seeds: \"3-1\" is not N or A-B"},
      {{"--all", "--levels", "40"}, "--levels: \"40\""},
      {{"--all", "--jobs", "0"}, "--jobs: \"0\""},
      {{"--level", "0", "--from-launch", "--chapter", "9"}, "--chapter 9: no such chapter"},
      {{"--level", "41"}, "--level 41: no such level"},
      // A typed line break is quoted, so the refusal stays one line.
      {{"--all", "--skill", "s0\n0"}, "--skill: \"s0\\n0\" is not a skill"},
      {{"--all", "--hunting", "x\ny"}, "--hunting \"x\\ny\": sniper, assault or both"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome r = autoplay(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Counts real line breaks. The one typed in "s0\n0" must come back as a backslash and an n, or
    // the count would be 2.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // All cases share this store path, so a file left by an earlier case would be noticed too.
    EXPECT_FALSE(fs::exists(prefs("prefs.json"))) << "nothing written";
  }
}

}  // namespace
