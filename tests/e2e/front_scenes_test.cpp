// The front of the game end to end: the consent scene at build position 0 on a fresh and on
// a used store, the privacy button of a later scene, the remote switch from --remote-config,
// and advertisements ended by the automation command `ad complete|close`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "game/services/AdvertisingWrapper.h"
#include "game/services/MediationSettings.h"
#include "kits/ads/AdService.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Asks for advertisements the way the menus do; a completed rewarded video pays 200.
class AdProbe : public engine::Behaviour {
 public:
  // The strings here are the names a script's `call /Probe ...` line uses. Renaming one without
  // the other breaks the script of the advertisement test below.
  static void describe(engine::TypeInfo<AdProbe>& t) {
    t.operation("StartAds", &AdProbe::StartAds)
        .operation("Rewarded", &AdProbe::Rewarded)
        .operation("Interstitial", &AdProbe::Interstitial);
  }
  void StartAds(bool consent) { AdvertisingWrapper::start(consent); }
  // Loads and shows in one call, so a script needs a single `call` per video. The pay sits in the
  // callback, which reads Cash when it runs and adds 200 to it, so a second completed video would
  // bring 400.
  void Rewarded() {
    AdvertisingWrapper::loadRewardedVideo(MediationSettings::rewardedAdUnitId);
    AdvertisingWrapper::showRewardedVideo(MediationSettings::rewardedAdUnitId, [] {
      engine::Prefs::setInt("Cash", engine::Prefs::getInt("Cash") + 200);
    });
  }
  void Interstitial() { AdvertisingWrapper::requestInterstitial("Interstitial_Test"); }
};

}  // namespace

KORVANE_REGISTER(AdProbe)

namespace {

const std::string kFixtures = std::string(KORVANE_SOURCE_DIR) + "/tests/e2e/fixtures";

// Deriving from CommandOutcome keeps this an aggregate, so run() can wrap what runKorvane returns
// in braces. The output is split by the first character of a line: `{` goes to json(), the rest,
// empty lines included, to lines(). A dump therefore has to be asked for with `--compact`, because
// a document spread over several lines would fail to parse here.
struct Result : korvane_test::CommandOutcome {
  std::vector<Json> json() const {
    std::vector<Json> docs;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == '{') docs.push_back(Json::parse(line));
    return docs;
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> all;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.empty() || line[0] != '{') all.push_back(line);
    return all;
  }
};

class FrontScenes : public ::testing::Test {
 protected:
  // Runs a script as one launch of the game. Without a `prefs` argument the launches of a test
  // share prefs_, which is how a second launch sees what the first one stored. An `extra` list
  // goes to the end of the command line.
  Result run(const std::string& script, std::vector<std::string> extra = {},
             const fs::path& prefs = {}) {
    fs::path file = dir_ / "script.txt";
    // The temporary stream is destroyed at the end of this statement, which closes the file. The
    // script is thus complete on disk before the command opens it.
    std::ofstream(file) << script;
    std::vector<std::string> args = {"run", file.string(), "--prefs",
                                     (prefs.empty() ? prefs_ : prefs).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return {korvane_test::runKorvane(args)};
  }
  // Reads the store from disk, after the run, so it shows what was saved and not what a dump saw
  // in memory. An absent file gives an empty object, in which `contains` is false, and that
  // differs from a stored 0.
  Json storedInts(const fs::path& prefs = {}) {
    // No file: nothing was ever stored.
    std::ifstream in(prefs.empty() ? prefs_ : prefs);
    return in ? Json::parse(in)["int"] : Json::object();
  }
  std::string write(const std::string& name, const std::string& content) {
    std::string path = (dir_ / name).string();
    std::ofstream(path) << content;
    return path;
  }

  // The order of these three counts: dir_ is initialised from folder_ and prefs_ from dir_, and
  // members are initialised in the order they are declared.
  korvane_test::TempFolder folder_;
  const fs::path dir_ = folder_.path();
  const fs::path prefs_ = dir_ / "prefs.json";
};

TEST_F(FrontScenes, AFreshStoreAnswersTheConsentPanelAndTheNextLaunchGoesStraightPast) {
  // First launch: the panel waits for an answer; "yes" starts the advertising 0.5 s after
  // the press and loads the next scene 1 s later.
  Result first = run(R"(scene 0
wait 5
dump --compact
click /Canvas/TermsPanel/YesButton
wait 0.45
dump --compact
wait 0.1
dump --compact
wait 0.9
dump --compact
wait 0.1
inspect /Canvas/TopBar/CashPanel/CashText:Text
)");
  ASSERT_EQ(first.status, 0) << first.err;
  // The dumps stand 0.45, 0.55 and 1.45 s after the click, on either side of the 0.5 s start and
  // just before the load at 1.5 s. The last wait reaches 1.55 s, by which time the menu is loaded.
  std::vector<Json> docs = first.json();
  // Four dumps and the object printed by `inspect` make five.
  ASSERT_EQ(docs.size(), 5u) << first.out;
  EXPECT_EQ(docs[0]["scene"], "KorvaneConsent");
  EXPECT_TRUE(docs[0]["objects"]["/Canvas/TermsPanel"]["activeInHierarchy"]);
  EXPECT_EQ(docs[0]["prefs"]["int"]["RemoteConfigCheck"], 1);  // the defaults: ads on
  EXPECT_FALSE(docs[1]["objects"]["/Canvas/TermsPanel"]["activeInHierarchy"]);
  // Both keys are there 0.45 s after the press, so the answer is stored before the advertising
  // starts.
  EXPECT_EQ(docs[1]["prefs"]["int"]["userConsent"], 1);
  EXPECT_EQ(docs[1]["prefs"]["int"]["TermsShown"], 1);
  EXPECT_EQ(docs[2]["scene"], "KorvaneConsent");
  EXPECT_EQ(docs[3]["scene"], "KorvaneConsent");
  // Each line carries the scene's name and build position. The second launch must give the same
  // two lines, although it asks for the scene by name and not by number.
  const std::vector<std::string> scenes = {"scene: KorvaneConsent (#0)",
                                           "scene: KorvaneMainMenu (#1)"};
  EXPECT_EQ(first.lines(), scenes);
  EXPECT_EQ(storedInts()["userConsent"], 1);
  EXPECT_EQ(storedInts()["TermsShown"], 1);
  auto& ads = kits::ads::AdService::instance();
  EXPECT_TRUE(ads.started());
  EXPECT_TRUE(ads.consent());
  for (const auto& [partner, consent] : ads.partnerConsents()) EXPECT_TRUE(consent) << partner;

  // Second launch with the same store: no panel, the advertising starts with the stored
  // answer after 0.5 s and the next scene follows after 1.5 s.
  Result second = run(R"(scene KorvaneConsent
dump --compact
wait 1.4
dump --compact
wait 0.15
)");
  ASSERT_EQ(second.status, 0) << second.err;
  // The dump at 1.4 s still finds the consent scene; 0.15 s more makes 1.55 s and passes the
  // change at 1.5 s.
  docs = second.json();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_FALSE(docs[0]["objects"]["/Canvas/TermsPanel"]["activeInHierarchy"]);
  EXPECT_EQ(docs[1]["scene"], "KorvaneConsent");
  EXPECT_EQ(second.lines(), scenes);
  EXPECT_TRUE(kits::ads::AdService::instance().consent());
}

TEST_F(FrontScenes, ANoAnswerIsStoredAndTheAdvertisingIsNotPersonalised) {
  Result r = run(R"(scene 0
click /Canvas/TermsPanel/NoButton
wait 2
)");
  ASSERT_EQ(r.status, 0) << r.err;
  // A refusal is a stored 0 beside TermsShown 1, which tells it apart from a question not yet
  // answered. The advertising starts all the same, with its consent flag off.
  EXPECT_EQ(storedInts()["userConsent"], 0);
  EXPECT_EQ(storedInts()["TermsShown"], 1);
  EXPECT_TRUE(kits::ads::AdService::instance().started());
  EXPECT_FALSE(kits::ads::AdService::instance().consent());
}

TEST_F(FrontScenes, ThePrivacyButtonOfALaterSceneShowsThePanelAgainAndLoadsNothing) {
  // The fixture's menu uses the game's own prefabs, which must lie inside its scenes folder.
  const fs::path scenes = dir_ / "scenes";
  // Creates the scenes folder and the one inside it together; copy_file does not create missing
  // folders.
  fs::create_directories(scenes / "prefabs");
  for (const char* file : {"build.json", "start.json", "menu.json"})
    fs::copy_file(kFixtures + "/privacy/" + file, scenes / file);
  for (const char* file : {"privacy_consent.json", "sound_manager.json"})
    fs::copy_file(std::string(KORVANE_SOURCE_DIR) + "/scenes/prefabs/" + file,
                  scenes / "prefabs" / file);
  // The store starts as already answered with yes, so the open panel in the first dump comes from
  // the button and the 0 in the second from the No press. Waiting 3 s outlasts the 1.5 s delay of
  // the consent scene, so a delayed load would show as a second scene line.
  Result r = run(R"(prefs TermsShown int 1
prefs userConsent int 1
scene Menu
click /Canvas/PrivacyConsent/PrivacyButton
dump --compact
click /Canvas/PrivacyConsent/TermsPanel/NoButton
wait 3
dump --compact
)",
                 {"--scenes", scenes.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<Json> docs = r.json();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_TRUE(docs[0]["objects"]["/Canvas/PrivacyConsent/TermsPanel"]["activeInHierarchy"]);
  EXPECT_FALSE(docs[1]["objects"]["/Canvas/PrivacyConsent/TermsPanel"]["activeInHierarchy"]);
  EXPECT_EQ(docs[1]["scene"], "Menu");
  EXPECT_EQ(docs[1]["prefs"]["int"]["userConsent"], 0);
  // The sound manager's prefab, with the scene's switches set on its instance, stores them.
  EXPECT_EQ(docs[1]["prefs"]["int"]["music"], 1);
  EXPECT_EQ(docs[1]["prefs"]["int"]["sound"], 1);
  EXPECT_EQ(r.lines(), std::vector<std::string>{"scene: Menu (#1)"});
  EXPECT_FALSE(kits::ads::AdService::instance().started());

  // Both prefabs of the menu load without a problem.
  std::ostringstream out, err;
  EXPECT_EQ(app::runCommandLine({"scenes", "--check", "--scenes", scenes.string()}, out, err), 0)
      << out.str() << err.str();
}

TEST_F(FrontScenes, TheRemoteSwitchComesFromTheRemoteConfigFileABrokenOneIsAFailedFetch) {
  struct Case {
    const char* what;
    std::string file;  // empty: no option
    int stored;        // -1: never written
  };
  const Case cases[] = {
      {"no file: the defaults", "", 1},
      {"switched off", write("off.json", R"({"values": {"ShowAdsAndroid": false}})"), 0},
      {"broken", write("broken.json", R"({"values": {"ShowAdsAndroid": tru)"), -1},
      {"missing", (dir_ / "missing.json").string(), -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own store, fresh0.json to fresh3.json. With a shared one, the 1 stored by
    // the first case would still be there when a later case expects the key to be absent.
    const fs::path prefs = dir_ / ("fresh" + std::to_string(n++) + ".json");
    std::vector<std::string> extra;
    if (!c.file.empty()) extra = {"--remote-config", c.file};
    Result r = run("scene 0\nwait 0.1\nquit\n", extra, prefs);
    // A failed fetch is no error of the command: the broken and the missing file also end with
    // status 0.
    ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
    Json ints = storedInts(prefs);
    if (c.stored < 0)
      EXPECT_FALSE(ints.contains("RemoteConfigCheck")) << c.what;
    else
      EXPECT_EQ(ints["RemoteConfigCheck"], c.stored) << c.what;
  }
}

TEST_F(FrontScenes, AScriptEndsAdvertisementsWithAdCompleteOrClose) {
  Result r = run(R"(prefs RemoteConfigCheck int 1
scene Ads
call /Probe StartAds true
call /Probe Rewarded
wait 10
ad close
call /Probe Rewarded
wait 10
ad complete
ad complete
call /Probe Interstitial
ad complete
prefs RemoteConfigCheck int 0
call /Probe Rewarded
ad complete
)",
                 {"--scenes", kFixtures + "/ads"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(storedInts()["Cash"], 200);  // only the video watched to the end pays
  // Every call prints a line (these return nothing).
  const std::vector<std::string> lines = {"scene: Ads (#0)",
                                          "null",
                                          "null",
                                          "null",
                                          "no advertisement is showing",
                                          "null",
                                          "null",
                                          "no advertisement is showing"};
  // In order: StartAds, the two Rewarded calls, the second `ad complete` with nothing left to end,
  // Interstitial, the last Rewarded, and the final `ad complete`. That one finds nothing because
  // the switch was set to 0 before the call. An `ad` command that does end something prints no
  // line.
  EXPECT_EQ(r.lines(), lines);
  using kits::ads::AdEventKind;
  const auto& ads = kits::ads::AdService::instance();
  EXPECT_EQ(ads.placements(AdEventKind::Show),
            (std::vector<std::string>{MediationSettings::rewardedAdUnitId,
                                      MediationSettings::rewardedAdUnitId, "Interstitial_Test"}));
  // The first video was closed; the second video and the interstitial were completed.
  EXPECT_EQ(ads.placements(AdEventKind::Closed).size(), 1u);
  EXPECT_EQ(ads.placements(AdEventKind::Completed).size(), 2u);
}

TEST_F(FrontScenes, TheIntroTypesItsConversationAndEndsInTheMenuOrIsSkipped) {
  // At 3.5 s the conversation is under way and the skip button still hidden; the 60 s after that
  // are enough for the rest. The second run clicks the button after 4 s.
  Result whole = run(R"(scene KorvaneIntro
wait 3.5
dump --compact
wait 60
)");
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::vector<Json> docs = whole.json();
  ASSERT_EQ(docs.size(), 1u);
  const Json& objects = docs[0]["objects"];
  EXPECT_EQ(objects["/Canvas/ChatPanel/Content/LeftMessageRow/Name"]["text"],
            "Commander Hale");
  EXPECT_FALSE(objects["/Canvas/SkipButton"]["activeInHierarchy"]);
  // The intro's build position, as scenes/build.json lists it.
  std::ifstream buildFile(std::string(KORVANE_SOURCE_DIR) + "/scenes/build.json");
  const Json build = Json::parse(buildFile);
  // The position is looked up so that moving the intro in the build list does not break the test.
  // If the name is not found, the expected line ends in `(#-1)` and the comparison fails.
  int intro = -1;
  for (std::size_t i = 0; i < build["scenes"].size(); ++i)
    if (build["scenes"][i]["name"] == "KorvaneIntro") intro = static_cast<int>(i);
  const std::vector<std::string> scenes = {"scene: KorvaneIntro (#" + std::to_string(intro) + ")",
                                           "scene: KorvaneMainMenu (#1)"};
  EXPECT_EQ(whole.lines(), scenes);
  EXPECT_EQ(storedInts()["Cash"], 300);  // the first-run set-up ran on the way out

  Result skipped = run(R"(scene KorvaneIntro
wait 4
click /Canvas/SkipButton
frames 1
)");
  ASSERT_EQ(skipped.status, 0) << skipped.err;
  // One frame after the click the menu is loaded, without waiting for the conversation to end.
  EXPECT_EQ(skipped.lines(), scenes);
  EXPECT_EQ(storedInts()["Cash"], 300);  // only once
}

TEST_F(FrontScenes, TheGeneratedFilesAreWhatTheGeneratorWrites) {
  if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const std::string source = KORVANE_SOURCE_DIR;
  // The generator writes into the temp folder, so the checked-in scenes stay untouched and can be
  // compared with its output.
  const std::string command =
      "python3 '" + source + "/tools/gen_front_scenes.py' '" + dir_.string() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Binary mode compares the exact bytes, line ends included. A file that cannot be opened reads
  // as an empty string, so one the generator did not write differs from its checked-in text.
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  for (const char* file :
       {"korvane_consent.json", "korvane_intro.json", "prefabs/sound_manager.json",
        "prefabs/privacy_consent.json", "build.json"})
    EXPECT_EQ(read(dir_ / file), read(fs::path(source) / "scenes" / file)) << file;
}

}  // namespace
