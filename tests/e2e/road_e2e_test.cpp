// From launch to a mission and back: `korvane autoplay` without a chapter walks the road on a
// fresh store (consent when the build has it, the menu by clicks, desert level 0 by the
// pilot, back by the complete panel's button), and an automation script does the same by
// hand; the menu's cash label and the prefs file agree on the new balance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/autoplay/Road.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

const std::string kScenes = std::string(KORVANE_SOURCE_DIR) + "/scenes";

using Outcome = korvane_test::CommandOutcome;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The lines that start with one of the prefixes, in order.
std::vector<std::string> linesStarting(const std::string& text,
                                       const std::vector<std::string>& prefixes) {
  std::vector<std::string> out;
  for (const std::string& line : lines(text))
    for (const std::string& p : prefixes)
      if (line.rfind(p, 0) == 0) {
        out.push_back(line);
        break;
      }
  return out;
}

class RoadTest : public ::testing::Test {
 protected:
  Outcome korvane(std::vector<std::string> args) {
    // A launch: the play counters and the advertising state start afresh.
    Korvane_GameScoreManagerScript::HeadShoot = 0;
    Korvane_GameScoreManagerScript::BodyShot = 0;
    Korvane_GameScoreManagerScript::OrbsCollected = 0;
    Korvane_GameScoreManagerScript::BulletsFired = 0;
    AdvertisingWrapper::clearRequests();
    args.insert(args.end(), {"--prefs", prefs_.string(), "--log", (dir_ / "log.txt").string()});
    return korvane_test::runKorvane(args);
  }
  Json store() const {
    std::ifstream in(prefs_);
    std::ostringstream s;
    s << in.rdbuf();
    return Json::parse(s.str());
  }
  // The numbers of the "menu cash label: N (store: Cash M)" lines.
  static std::vector<std::pair<int, int>> menuCash(const std::string& transcript) {
    std::vector<std::pair<int, int>> out;
    const std::regex line("menu cash label: (-?[0-9]+) \\(store: Cash (-?[0-9]+)\\)");
    for (const std::string& l : lines(transcript)) {
      std::smatch m;
      if (std::regex_match(l, m, line)) out.emplace_back(std::stoi(m[1]), std::stoi(m[2]));
    }
    return out;
  }

  korvane_test::TempFolder folder_;
  const fs::path dir_ = folder_.path();
  const fs::path prefs_ = dir_ / "prefs.json";
};

TEST_F(RoadTest, FromLaunchTheRoadPlaysDesertLevel0AndReturnsToTheMenu) {
  const Outcome r = korvane({"autoplay", "--scenes", kScenes});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> road =
      linesStarting(r.out, {"scene: ", "click: ", "menu cash label: ", "result: "});
  // The consent panel comes first when the build order starts with it.
  std::vector<std::string> expected;
  if (!road.empty() && road[0].rfind("scene: KorvaneConsent", 0) == 0)
    expected = {road[0], std::string("click: ") + app::autoplay::road_paths::kConsentYes};
  const std::string menu = road.size() > expected.size() ? road[expected.size()] : "";
  EXPECT_EQ(menu.rfind("scene: KorvaneMainMenu (#", 0), 0u) << r.out;
  expected.push_back(menu);
  for (const char* line :
       {"menu cash label: 300 (store: Cash 300)", "click: /Canvas/MainPanel/PlayButton",
        "click: /Canvas/ChapterPanel/Chapter1", "click: /Canvas/ChapterPanel/LevelPage1/Level01",
        "click: /Canvas/ChapterPanel/PlayLevelButton", "scene: desertGame Scene (#",
        "click: /Canvas/LevelCompletePanel/MenuButton", "scene: KorvaneMainMenu (#",
        "menu cash label: ", "result: complete after "})
    expected.push_back(line);
  ASSERT_EQ(road.size(), expected.size()) << r.out;
  for (std::size_t k = 0; k < road.size(); ++k)
    EXPECT_EQ(road[k].rfind(expected[k], 0), 0u) << road[k] << " / " << expected[k];

  const auto cash = menuCash(r.out);
  ASSERT_EQ(cash.size(), 2u);
  const Json saved = store();
  EXPECT_GT(cash[1].first, 300) << "the reward is on the label";
  EXPECT_EQ(cash[1].first, cash[1].second);
  EXPECT_EQ(saved["int"]["Cash"], cash[1].first);
  EXPECT_EQ(saved["int"]["DesertLevel"], 1);
  EXPECT_EQ(saved["int"]["FirstTime"], 1);
  EXPECT_EQ(saved["int"]["w"], 1);
  EXPECT_NE(r.out.find("progress: DesertLevel 0 -> 1\n"), std::string::npos) << r.out;

  // A second launch on the same store starts from the balance the first one left.
  const Outcome again = korvane({"autoplay", "--scenes", kScenes, "--level", "1"});
  ASSERT_EQ(again.status, 0) << again.out << again.err;
  const auto cashAgain = menuCash(again.out);
  ASSERT_EQ(cashAgain.size(), 2u);
  EXPECT_EQ(cashAgain[0].first, cash[1].first) << "no second first-run set-up";
  EXPECT_NE(again.out.find("click: /Canvas/ChapterPanel/LevelPage1/Level02"), std::string::npos);
  EXPECT_EQ(store()["int"]["DesertLevel"], 2);
}

TEST_F(RoadTest, TheConsentSceneIsAnsweredWhenTheBuildStartsWithIt) {
  const Outcome r = korvane({"autoplay", "--scenes", kScenes, "--seed", "3"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> first = linesStarting(r.out, {"scene: ", "click: "});
  ASSERT_GE(first.size(), 3u) << r.out;
  EXPECT_EQ(first[0], "scene: KorvaneConsent (#0)");
  EXPECT_EQ(first[1], "click: /Canvas/TermsPanel/YesButton");
  EXPECT_EQ(first[2], "scene: KorvaneMainMenu (#1)");
  EXPECT_EQ(menuCash(r.out).at(0).first, 300);
}

TEST_F(RoadTest, TheSameSeedWalksTheSameRoad) {
  const Outcome a = korvane({"autoplay", "--scenes", kScenes, "--seed", "11"});
  fs::remove(prefs_);
  fs::remove(prefs_.string() + ".bak");
  const Outcome b = korvane({"autoplay", "--scenes", kScenes, "--seed", "11"});
  ASSERT_EQ(a.status, 0) << a.out << a.err;
  EXPECT_EQ(a.out, b.out);
}

TEST_F(RoadTest, ALevelTheMenuHasNotOpenedBlocksTheRoad) {
  const Outcome r = korvane({"autoplay", "--scenes", kScenes, "--level", "3"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("result: road blocked: the menu has not opened level 3 of the desert "
                       "chapter yet (progress 0)"),
            std::string::npos)
      << r.out;
}

// The same road by hand: an automation script from a fresh store.
TEST_F(RoadTest, AnAutomationScriptWalksTheRoadFromAFreshStore) {
  std::ostringstream script;
  script << "scene 0\n";
  {
    // The consent panel, when the build starts with it.
    std::ifstream build(kScenes + "/build.json");
    const Json order = Json::parse(build);
    if (order["scenes"][0]["name"] == "KorvaneConsent")
      // "Yes" loads the next scene 1.5 s after the press.
      script << "click " << app::autoplay::road_paths::kConsentYes << "\nwait 1.6\n";
  }
  script << R"(frames 1
inspect /Canvas/TopBar/CashPanel/CashText:Text
click /Canvas/MainPanel/PlayButton
click /Canvas/ChapterPanel/Chapter1
click /Canvas/ChapterPanel/LevelPage1/Level01
click /Canvas/ChapterPanel/PlayLevelButton
wait 5.1
pilot on
wait 40
pilot off
inspect /Canvas/LevelCompletePanel:Korvane_GameLevelCompleteScript
click /Canvas/LevelCompletePanel/MenuButton
frames 2
inspect /Canvas/TopBar/CashPanel/CashText:Text
)";
  const fs::path file = dir_ / "road.txt";
  std::ofstream(file) << script.str();
  const Outcome r = korvane({"run", file.string(), "--scenes", kScenes});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::vector<Json> docs;
  std::vector<std::string> scenes;
  for (const std::string& line : lines(r.out)) {
    if (line.rfind("scene: ", 0) == 0)
      scenes.push_back(line.substr(7, line.find(" (#") - 7));
    else if (!line.empty() && line[0] == '{')
      docs.push_back(Json::parse(line));
  }
  ASSERT_EQ(docs.size(), 3u) << r.out;
  EXPECT_EQ(docs[0]["text"], "300");
  const int reward = docs[1]["score"];
  EXPECT_GE(reward, 150);
  EXPECT_EQ(docs[2]["text"], std::to_string(300 + reward));
  ASSERT_GE(scenes.size(), 3u);
  EXPECT_EQ(scenes[scenes.size() - 3], "KorvaneMainMenu");
  EXPECT_EQ(scenes[scenes.size() - 2], "desertGame Scene");
  EXPECT_EQ(scenes.back(), "KorvaneMainMenu");
  const Json saved = store();
  EXPECT_EQ(saved["int"]["Cash"], 300 + reward);
  EXPECT_EQ(saved["int"]["DesertLevel"], 1);
}

}  // namespace
