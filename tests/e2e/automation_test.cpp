// The korvane commands driven through the library entry point, on the fixture scenes in
// tests/e2e/fixtures (the countdown demo in fixtures/demo for `play`), plus one run of the
// built binary.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AutomationHooks.h"
#include "app/Cli.h"
#include "app/automation/ScriptLexer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The component the fixture scenes bind their widgets to.
class AutomationProbe : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AutomationProbe>& t) {
    // The strings are the names that scripts and scene files use. "started" is stored in
    // hasStarted because started() is already the start callback.
    t.field("title", &AutomationProbe::title)
        .field("clicks", &AutomationProbe::clicks)
        .field("sound", &AutomationProbe::sound)
        .field("volume", &AutomationProbe::volume)
        .field("label", &AutomationProbe::label)
        .field("panel", &AutomationProbe::panel)
        .field("started", &AutomationProbe::hasStarted)
        .operation("Buy", &AutomationProbe::Buy)
        .operation("Add", &AutomationProbe::Add)
        .operation("SetSound", &AutomationProbe::SetSound)
        .operation("SetVolume", &AutomationProbe::SetVolume)
        .operation("Rename", &AutomationProbe::Rename)
        .operation("Total", &AutomationProbe::Total)
        .operation("Explode", &AutomationProbe::Explode)
        .operation("LoadSecond", &AutomationProbe::LoadSecond);
  }
  std::string title;
  int clicks = 0;
  bool sound = false;
  float volume = 0;
  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::SceneObject> panel;
  // Lets a script see, through inspect, that the component had started before the line ran.
  bool hasStarted = false;

  void started() override { hasStarted = true; }
  void Buy() {
    ++clicks;
    // The label may be empty, as it is for /Probe in the scene Second; the click still counts
    // there.
    if (label) label->text = "Bought " + std::to_string(clicks);
    // Gives the store an entry written by game code, next to those a script makes with `prefs`.
    engine::Prefs::setInt("bought", clicks);
  }
  void Add(int n) { clicks += n; }
  void SetSound(bool on) { sound = on; }
  void SetVolume(float v) { volume = v; }
  void Rename(std::string t) { title = std::move(t); }
  // The one operation that returns a value, so `call` prints a number for it and null for the
  // others that succeed.
  int Total() { return clicks; }
  // Stands for game code that fails: the run must report the operation and stop, not crash.
  void Explode() { throw std::runtime_error("boom"); }
  // Only asks for the load. The scene changes in a later frame, so a script needs `frames 1`
  // before it can inspect the new scene.
  void LoadSecond() { world().loadScene("Second"); }
};

}  // namespace

KORVANE_REGISTER(AutomationProbe)

namespace {

const std::string kFixtures = std::string(KORVANE_SOURCE_DIR) + "/tests/e2e/fixtures";

// Adds JSON reading to the outcome of a command run in this process.
struct Result : korvane_test::CommandOutcome {
  // The lines of stdout that hold JSON, parsed.
  std::vector<Json> json() const {
    // Each document must fit on one line. An indented dump cannot be read this way: its first line
    // is a lone "{", which Json::parse rejects with an exception. Results such as null or 7 are
    // passed over.
    std::vector<Json> docs;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && (line[0] == '{' || line[0] == '[')) docs.push_back(Json::parse(line));
    return docs;
  }
};

Result korvane(const std::vector<std::string>& args) {
  // The braces initialise the base part of the aggregate with the returned outcome.
  return {korvane_test::runKorvane(args)};
}

// Gives an empty string for a file that cannot be opened, so callers that care about the
// difference check fs::exists first.
std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class AutomationTest : public ::testing::Test {
 protected:
  // Only names the file. It does not exist until a run saves the store, which lets tests check
  // that nothing was written.
  void SetUp() override { prefs_ = dir_ / "prefs.json"; }

  // Uses the same script.txt each time, so a later call replaces the text. Tests call
  // writeScript("") after a run just to get the path that error messages begin with.
  fs::path writeScript(const std::string& text) {
    fs::path script = dir_ / "script.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // command reads it.
    std::ofstream(script) << text;
    return script;
  }
  // Runs `text` as a script on the widget fixture scenes.
  Result run(const std::string& text) {
    return korvane({"run", writeScript(text).string(), "--prefs", prefs_.string(), "--scenes",
                    kFixtures + "/ui"});
  }

  // Must stay above dir_, which is initialised from it; members are initialised in the order they
  // are declared.
  korvane_test::TempFolder folder_;
  const fs::path dir_ = folder_.path();
  fs::path prefs_;
};

TEST_F(AutomationTest, WidgetsCallsAndFieldsReachTheBoundComponent) {
  // The script presses the button twice, by object and by component, so clicks is 2 at the first
  // inspect. Add 5 then makes it 7, which Total prints and the second inspect shows.
  Result r = run(R"(# widgets fire their bindings
scene "Shop Test"
click /Canvas/BuyButton
click /Canvas/BuyButton:Button   # the same button, named by component
toggle /Canvas/Sound on
slider /Canvas/Volume 0.75
inspect /Canvas/Shop
call /Canvas/Shop Add 5
call @AutomationProbe Total
call /Canvas/Shop:AutomationProbe Rename "new title"
set /Canvas/Shop volume 0.125
set /Canvas/Shop:AutomationProbe panel "/Canvas/Label"
inspect /Canvas/Shop:AutomationProbe
)");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<Json> docs = r.json();
  // One document for each `inspect`; what the `call` lines print is not JSON in braces or brackets
  // and is not counted.
  ASSERT_EQ(docs.size(), 2u) << r.out;
  // After the widgets: two clicks, the toggle's and slider's values passed on.
  EXPECT_EQ(docs[0]["clicks"], 2);
  EXPECT_EQ(docs[0]["sound"], true);
  // 0.75 has an exact float value, so comparing it with a double is exact; the same goes for 0.125
  // below.
  EXPECT_EQ(docs[0]["volume"], 0.75);
  // A reference to a Text is shown with its path and its text, while a reference to an object, as
  // in panel, is just the path.
  EXPECT_EQ(docs[0]["label"], (Json{{"path", "/Canvas/Label"}, {"text", "Bought 2"}}));
  EXPECT_EQ(docs[0]["panel"], "/Canvas/Hidden Panel");
  // The operation's result is printed on its own line.
  EXPECT_NE(r.out.find("\n7\n"), std::string::npos) << r.out;
  // After call and set.
  EXPECT_EQ(docs[1]["clicks"], 7);
  EXPECT_EQ(docs[1]["title"], "new title");
  EXPECT_EQ(docs[1]["volume"], 0.125);
  // The path given to `set` was resolved to an object and replaced the panel the scene file had
  // bound.
  EXPECT_EQ(docs[1]["panel"], "/Canvas/Label");
}

TEST_F(AutomationTest, PrefsShowInTheDumpAndReachTheFileAtQuit) {
  // The values are set before a scene is open, so the store must carry them into the scene and on
  // to the file.
  Result r = run(R"(prefs coins int 7
prefs "player name" string "Ryn Two"
prefs volume float 0.1
scene "Shop Test"
click /Canvas/BuyButton
dump --compact
quit
)");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("scene: Shop Test (#0)\n"), std::string::npos) << r.out;
  std::vector<Json> docs = r.json();
  // Only the compact dump is a JSON line here; the scene line before it is plain text.
  ASSERT_EQ(docs.size(), 1u) << r.out;
  const Json& d = docs[0];
  EXPECT_EQ(d["scene"], "Shop Test");
  EXPECT_EQ(d["buildIndex"], 0);
  // Opening the scene runs one frame; the click and the dump after it run none.
  EXPECT_EQ(d["frame"], 1);
  // The dump comes before `quit`, so the application is still running in it.
  EXPECT_EQ(d["quit"], false);
  EXPECT_EQ(d["timeScale"], 1.0);
  // "bought" comes from the probe's Buy and "coins" from the script; both land in the same group
  // of whole numbers.
  EXPECT_EQ(d["prefs"]["int"], (Json{{"bought", 1}, {"coins", 7}}));
  // The float nearest to 0.1 widens to about 0.100000001 as a double, so this holds only if the
  // dump writes the short decimal form.
  EXPECT_EQ(d["prefs"]["float"]["volume"], 0.1);
  EXPECT_EQ(d["prefs"]["string"]["player name"], "Ryn Two");
  const Json& objects = d["objects"];
  EXPECT_EQ(objects["/Canvas/Label"]["text"], "Bought 1");
  EXPECT_EQ(objects["/Canvas/Hidden Panel"]["active"], false);
  // "active" is the object's own flag and stays true under a hidden parent; "activeInHierarchy"
  // takes the parents into account.
  EXPECT_EQ(objects["/Canvas/Hidden Panel/InnerButton"]["active"], true);
  EXPECT_EQ(objects["/Canvas/Hidden Panel/InnerButton"]["activeInHierarchy"], false);
  EXPECT_EQ(objects["/Canvas/LockedButton"]["interactable"], false);
  EXPECT_EQ(objects["/Canvas/Sound"]["isOn"], false);
  EXPECT_EQ(objects["/Canvas/Volume"]["value"], 0.5);
  EXPECT_EQ(objects["/Canvas/Fill"]["fill"], 0.25);

  // The dump showed the values in memory; this reads what was left on disk after the run ended.
  Json file = Json::parse(readFile(prefs_));
  EXPECT_EQ(file["int"]["coins"], 7);
  EXPECT_EQ(file["int"]["bought"], 1);
  EXPECT_EQ(file["string"]["player name"], "Ryn Two");
}

TEST_F(AutomationTest, ComponentsAreCountedInSceneOrderHiddenOnesIncluded) {
  Result r = run(R"(scene "Shop Test"
inspect @AutomationProbe#0
inspect @AutomationProbe#1
inspect @AutomationProbe#2
inspect @AutomationProbe#3
)");
  // The fourth probe does not exist, so the run fails, yet the three documents printed before the
  // bad line are kept.
  EXPECT_EQ(r.status, 2);
  std::vector<Json> docs = r.json();
  ASSERT_EQ(docs.size(), 3u) << r.out;
  EXPECT_EQ(docs[0]["title"], "shop");
  // This probe sits on a hidden object and still takes its place in the count; skipping it would
  // shift the number of the next one.
  EXPECT_EQ(docs[1]["title"], "hidden");
  EXPECT_EQ(docs[2]["title"], "extra");
  EXPECT_EQ(r.err, writeScript("").string() +
                       ":5: @AutomationProbe#3: the scene holds only 3 components of type "
                       "AutomationProbe\n");
}

TEST_F(AutomationTest, ABadLineStopsTheRunWithItsLineAndExitStatus2) {
  struct Case {
    std::string line;
    std::string message;
  };
  // Covers commands, arguments, targets, operations and fields. In the broken JSON case the value
  // "[1," fills columns 25 to 27, so the error is at column 28, just past the end. The unquoted
  // path with a space splits into two words, so it fails on the argument count before any object
  // is looked up.
  const Case cases[] = {
      {"jump", "unknown command \"jump\""},
      {"click", "wrong number of arguments (usage: click TARGET)"},
      {"wait soon", "\"soon\" is not a number"},
      {"frames -1", "\"-1\" is not a number of frames (0 to 1000000)"},
      {"wait 3601", "wait: SECONDS must be from 0 to 3600"},
      {"toggle /Canvas/Sound maybe", "expected on or off, not \"maybe\""},
      {"click Canvas/BuyButton",
       "\"Canvas/BuyButton\" is not a target (use /path, /path:Type, @Type or @Type#N)"},
      {"set /Canvas/Shop volume [1,", "not valid JSON at column 28: syntax error"},
      {"scene Nowhere", "no scene \"Nowhere\" in the build order"},
      {"click /Canvas/NoSuchButton", "no object /Canvas/NoSuchButton"},
      {"click /Canvas/Label", "/Canvas/Label has no button"},
      {"click /Canvas/Hidden Panel/InnerButton", "wrong number of arguments (usage: click TARGET)"},
      {"click \"/Canvas/Hidden Panel/InnerButton\"",
       "/Canvas/Hidden Panel/InnerButton is hidden (/Canvas/Hidden Panel is hidden)"},
      {"click /Canvas/LockedButton", "/Canvas/LockedButton is not interactable"},
      {"toggle /Canvas/Volume on", "/Canvas/Volume has no toggle"},
      {"call /Canvas/Shop Fly", "no component of /Canvas/Shop has the operation \"Fly\""},
      {"call /Canvas/Shop:AutomationProbe Fly",
       "/Canvas/Shop:AutomationProbe has no operation \"Fly\""},
      {"call /Canvas/Shop Add many", "Add needs a whole number, not \"many\""},
      {"call /Canvas/Shop Add", "Add needs a whole number"},
      {"call /Canvas/Shop Buy 3", "Buy takes no argument"},
      {"call /Canvas/Shop Explode", "/Canvas/Shop:AutomationProbe: Explode failed (see the log)"},
      {"set /Canvas/Shop speed 3", "no component of /Canvas/Shop has the field \"speed\""},
      {"set /Canvas/Shop clicks \"three\"",
       "/Canvas/Shop:AutomationProbe: clicks: expected Int, got \"three\""},
      {"inspect /Canvas/Shop:Slider", "/Canvas/Shop has no component Slider"},
      {"inspect @Unheard", "unknown component type \"Unheard\""},
      {"touch 0 began 1921 10", "touch 1921 10 is outside the screen (0 0 to 1920 1080)"},
      {"touch 1 moved 5 -0.5", "touch 5 -0.5 is outside the screen (0 0 to 1920 1080)"},
      {"timescale -1", "timescale: X must be from 0 to 100"},
      {"timescale fast", "\"fast\" is not a number"},
      {"hide /Canvas/Nowhere", "no object /Canvas/Nowhere"},
      {"show /Canvas/Label[1]", "no object /Canvas/Label[1]"},
      {"dump --compact a b", "wrong number of arguments (usage: dump [--compact] [FILE])"},
      {"dump a b", "wrong number of arguments (usage: dump [--compact] [FILE])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A store saved by an earlier case must not be mistaken for the output of this one.
    fs::remove(prefs_);
    // The bad line is the third, between two store entries: "before" may be kept, but "after" must
    // not be reached.
    Result r = run("prefs before int 1\nscene \"Shop Test\"\n" + c.line + "\nprefs after int 1\n");
    EXPECT_EQ(r.status, 2);
    // Calling writeScript here empties the script, which is harmless as the run has finished.
    const std::string prefix = writeScript("").string() + ":3: ";
    // The message is the whole last line of stderr (a JSON parser's detail may follow).
    ASSERT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
    EXPECT_EQ(r.err.substr(prefix.size(), c.message.size()), c.message) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
    // One newline, and it is the last character: the error is a single line with nothing else on
    // stderr.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The run stops at the bad line: nothing after it happens.
    std::string saved = fs::exists(prefs_) ? readFile(prefs_) : "";
    // The file may be absent, since a malformed line is found before the first command runs. A
    // missing file is treated as an empty one, and whether "before" was saved is left open.
    EXPECT_EQ(saved.find("after"), std::string::npos) << saved;
  }
}

TEST_F(AutomationTest, AMalformedLineStopsTheScriptBeforeAnythingRuns) {
  Result r = run("prefs coins int 5\nquit\nwait\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            writeScript("").string() + ":3: wrong number of arguments (usage: wait SECONDS)\n");
  // The first line was well formed but did not run either, so no store was written.
  EXPECT_FALSE(fs::exists(prefs_));
}

TEST_F(AutomationTest, SceneLoadsRequestedByTheGameArePrintedWhenApplied) {
  // LoadSecond only requests the scene; `frames 1` gives the engine the frame in which it is
  // applied.
  Result r = run("scene \"Shop Test\"\ncall /Canvas/Shop LoadSecond\nframes 1\ninspect /Marker\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // rfind with position 0 tests how the text begins. The null is the result of `call`, printed
  // before the load takes effect; the brace opens the output of `inspect`.
  EXPECT_EQ(r.out.rfind("scene: Shop Test (#0)\nnull\nscene: Second (#1)\n{", 0), 0u) << r.out;
  ASSERT_EQ(r.json().size(), 1u);
  EXPECT_EQ(r.json()[0]["text"], "second");
}

TEST_F(AutomationTest, CommandsPrintWhatTestersReadAndNameEveryCopyOnItsOwn) {
  // Each script runs on the scene Second: two roots "Item", the second with two "Label"s
  // (the second of them hidden, its probe disabled). An expected line ending in "..." is a
  // prefix.
  struct Case {
    std::string script;
    std::vector<std::string> out;
  };
  // In the `hide` case, @AutomationProbe#3 is the fourth probe in scene order: /Probe,
  // /Item/Label, /Item[1]/Label, then /Item[1]/Label[1]. Showing it sets its own active flag
  // although its parent is hidden, and its component stays disabled.
  const Case cases[] = {
      {"echo \"step one\"  # a comment\necho\necho a  b", {"\"step one\"", "", "a  b"}},
      {"call /Probe Buy\ncall /Probe Total\ncall /Probe Rename x", {"null", "1", "null"}},
      {"inspect /Probe",
       {R"({"enabled":true,"active":true,"title":"probe","clicks":0,"sound":false,"volume":0.0,)"
        R"("label":null,"panel":null,"started":true})"}},
      // Same-named siblings, written as `dump` prints them.
      {"inspect /Item/Label\ninspect /Item[1]/Label\ninspect /Item[1]/Label[1]",
       {R"({"enabled":true,"active":true,"title":"first",...)",
        R"({"enabled":true,"active":true,"title":"second",...)",
        R"({"enabled":false,"active":false,"title":"second b",...)"}},
      {"set /Item[1]/Label panel \"/Item[1]/Label[1]\"\ninspect /Item[1]/Label",
       {R"({"enabled":true,"active":true,"title":"second","clicks":0,"sound":false,"volume":0.0,)"
        R"("label":null,"panel":"/Item[1]/Label[1]","started":true})"}},
      {"hide /Item[1]\ninspect /Item[1]\nshow /Item[1]/Label[1]\ninspect @AutomationProbe#3",
       {R"({"enabled":true,"active":false,...)", R"({"enabled":false,"active":true,...)"}},
      // A scene the game loads again has started before the next line.
      {"set /Probe title \"old\"\ncall /Probe LoadSecond\nframes 1\ninspect /Probe",
       {"null", "scene: Second (#1)",
        R"({"enabled":true,"active":true,"title":"probe",...,"started":true})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Opening the scene prints a line of its own, so the case's output starts at the second line.
    Result r = run("scene Second\n" + c.script + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Counted before the loop, which would otherwise index past the end when output is missing.
    ASSERT_EQ(lines.size(), c.out.size() + 1) << r.out;
    for (std::size_t i = 0; i < c.out.size(); ++i) {
      const std::string& want = c.out[i];
      const std::string& got = lines[i + 1];
      // What stands before the dots must begin the line and what stands after them must end it.
      // With nothing after the dots, the tail is empty and matches any line.
      std::size_t dots = want.find("...");
      if (dots == std::string::npos) {
        EXPECT_EQ(got, want);
      } else {
        EXPECT_EQ(got.substr(0, dots), want.substr(0, dots)) << got;
        std::string tail = want.substr(dots + 3);
        // The min keeps the start position from wrapping below zero when the line is shorter than
        // the tail.
        EXPECT_EQ(got.substr(got.size() - std::min(got.size(), tail.size())), tail) << got;
      }
    }
  }
}

TEST_F(AutomationTest, DumpPutsOneNodeOnALineAndCompactKeepsOneLine) {
  // The same state is dumped twice with no frame between, so both forms must hold equal documents.
  Result r = run("scene Second\ntimescale 0.25\nframes 4\ndump\ndump --compact\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u) << r.out;
  // The indented document runs from "{" to "}"; the compact one is the last line.
  ASSERT_EQ(lines[1], "{");
  std::string indented;
  std::size_t i = 1;
  // Stops at the closing brace of the whole document, the only one without indentation; the braces
  // of inner objects have spaces before them.
  for (; i < lines.size() && lines[i] != "}"; ++i) indented += lines[i] + "\n";
  // Fails if no closing brace was found or if no line follows it, so that lines.back() below is
  // the compact dump.
  ASSERT_LT(i + 2, lines.size() + 1) << r.out;
  // The loop left out the last brace, so it is put back for parsing.
  Json doc = Json::parse(indented + "}");
  EXPECT_EQ(doc, Json::parse(lines.back()));
  // Exactly one line follows the indented document: the compact one.
  EXPECT_EQ(i + 2, lines.size()) << r.out;
  EXPECT_EQ(doc["timeScale"], 0.25);
  // The frame run on opening the scene passes at full speed, before `timescale`; the next four
  // count a quarter each. In all that is 1/60 + 1/60, or about 0.033 seconds.
  EXPECT_DOUBLE_EQ(doc["time"].get<double>(), 1.0 / 60 + 4 * 0.25 / 60);
  // One object a line, every copy under a path of its own.
  std::vector<std::string> paths;
  // An object's line begins with four spaces, a quote and a slash. The path therefore starts at
  // index 5 and runs to the next quote.
  for (const std::string& line : lines)
    if (line.rfind("    \"/", 0) == 0) paths.push_back(line.substr(5, line.find('"', 5) - 5));
  // The first of several same-named siblings keeps the plain name and the second gets [1], so no
  // path appears twice.
  EXPECT_EQ(paths, (std::vector<std::string>{"/Marker", "/Probe", "/Item", "/Item/Label",
                                             "/Item[1]", "/Item[1]/Label", "/Item[1]/Label[1]"}));
  // Confirms that the indexed path leads to the hidden copy and not to its visible sibling.
  EXPECT_EQ(doc["objects"]["/Item[1]/Label[1]"]["active"], false);
}

TEST_F(AutomationTest, ThePlayCountersAreFieldsOfOneComponentInEveryChapter) {
  Result r = korvane({"run",
                      writeScript(R"(scene "rainGame Scene"
set @Korvane_GameScoreManagerScript HeadShoot 4
inspect @Korvane_GameScoreManagerScript
inspect @Korvane_GameScoreManagerScript#1
)")
                          .string(),
                      "--prefs", prefs_.string(), "--scenes",
                      std::string(KORVANE_SOURCE_DIR) + "/scenes"});
  // The counter is static and the command runs in this process, so the value outlives the run. It
  // is read and reset before the assertions, which could otherwise leave the test early and pass 4
  // on to later tests.
  int headShots = Korvane_GameScoreManagerScript::HeadShoot;
  Korvane_GameScoreManagerScript::HeadShoot = 0;
  EXPECT_EQ(headShots, 4);
  // Only the third line prints a document; the fourth asks for a second manager and ends the run
  // with an error.
  ASSERT_EQ(r.json().size(), 1u) << r.out << r.err;
  Json counters = r.json()[0];
  EXPECT_EQ(counters["HeadShoot"], 4);
  for (const char* field : {"BodyShot", "OrbsCollected", "BulletsFired"})
    EXPECT_TRUE(counters.contains(field)) << counters;
  // Together with the document above, this shows that there is exactly one such component in the
  // scene.
  EXPECT_NE(r.err.find(":4: @Korvane_GameScoreManagerScript#1: the scene holds only 1 component"),
            std::string::npos)
      << r.err;
}

TEST_F(AutomationTest, PilotAndAdReportWhenNothingAnswersAndReachHooksThatDo) {
  // With no hook to answer, each command prints a notice and the run still succeeds.
  Result none = run("pilot on\nad complete\n");
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out, "no pilot in this scene\nno advertisement is showing\n");

  std::vector<std::string> calls;
  auto& hooks = app::AutomationHooks::instance();
  // Returning true tells the command that it was answered, so it prints no notice.
  int pilot = hooks.addPilot([&](engine::World&, bool on) {
    calls.push_back(on ? "pilot on" : "pilot off");
    return true;
  });
  int ad = hooks.addAd([&](engine::World&, app::AdOutcome o) {
    calls.push_back(o == app::AdOutcome::Completed ? "ad completed" : "ad closed");
    return true;
  });
  Result answered = run("pilot on\npilot off\nad close\n");
  // The hooks hold references to the local `calls` and the registry outlives this test, so they
  // are removed before an assertion can return.
  hooks.removeHook(pilot);
  hooks.removeHook(ad);
  ASSERT_EQ(answered.status, 0) << answered.err;
  EXPECT_EQ(answered.out, "");
  // The hooks ran once for each line, in script order, and got the state or outcome that the line
  // named.
  EXPECT_EQ(calls, (std::vector<std::string>{"pilot on", "pilot off", "ad closed"}));
}

TEST_F(AutomationTest, TheStoreIsFlushedAtTheEndOfEveryFrameThatChangedIt) {
  // The pilot hook looks at the file while the script runs.
  std::vector<std::string> seen;
  // A pilot hook is called in the middle of a script, which makes it a window on the file between
  // two commands.
  int hook = app::AutomationHooks::instance().addPilot([&](engine::World&, bool) {
    seen.push_back(fs::exists(prefs_) ? readFile(prefs_) : "(none)");
    return true;
  });
  // The first `pilot on` comes after the change but before a frame has ended; the second comes
  // after one more frame.
  Result r = run("scene Second\nprefs coins int 3\npilot on\nframes 1\npilot on\n");
  // The hook refers to `seen` and to this fixture, so it must be gone before the test can return.
  app::AutomationHooks::instance().removeHook(hook);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(seen.size(), 2u);
  // The `prefs` line alone changes the store in memory and does not write the file.
  EXPECT_EQ(seen[0], "(none)");
  EXPECT_EQ(Json::parse(seen[1])["int"]["coins"], 3);
}

TEST_F(AutomationTest, TheDemoCountsDownInGameTimeAndQuits) {
  // The waits before the first dump add up to 3.9 seconds and the next brings them to 4.1, so the
  // two dumps lie on either side of the demo's end. The last wait shows that a script may go on
  // after the quit without failing.
  Result r = korvane({"run",
                      writeScript(R"(scene EngineDemo
inspect /Canvas/Countdown:Text
wait 1
inspect /Canvas/Countdown:Text
wait 2
inspect /Canvas/Countdown:Text
wait 0.9
dump --compact
wait 0.2
dump --compact
wait 5
)")
                          .string(),
                      "--prefs", prefs_.string(), "--scenes", kFixtures + "/demo"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<Json> docs = r.json();
  // Three documents come from `inspect` and two from `dump`.
  ASSERT_EQ(docs.size(), 5u) << r.out;
  EXPECT_EQ(docs[0]["text"], "3");
  EXPECT_EQ(docs[1]["text"], "2");
  EXPECT_EQ(docs[2]["text"], "Go!");
  EXPECT_EQ(docs[3]["quit"], false);
  EXPECT_EQ(docs[4]["quit"], true);
  // Frames stop once the application has quit.
  EXPECT_EQ(docs[4]["frame"], 241);
  // The scene can still be dumped after the quit.
  EXPECT_EQ(docs[4]["objects"]["/Canvas/Countdown"]["text"], "Go!");
}

TEST_F(AutomationTest, SceneCheckReportsEveryProblemWithFileAndObjectPath) {
  const std::string folder = kFixtures + "/broken";
  Result r = korvane({"scenes", "--check", "--scenes", folder});
  // Problems in the scenes give status 2, but the findings go to stdout.
  EXPECT_EQ(r.status, 2);
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::string broken = folder + "/broken.json: ";
  const std::vector<std::string> expected = {
      broken + "/Canvas/Label: Text: unknown field \"txt\"",
      broken + "/Canvas/Ghost: unknown component type \"NoSuchComponent\"",
      broken + "/Canvas/Button: Button.onClick[0].target: no object with id \"nowhere\"",
      folder + "/missing.json: the scene file is missing (build position 2, \"Missing\")",
  };
  // Checked first because the loop uses the same index for both lists.
  ASSERT_EQ(lines.size(), expected.size()) << r.out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The loader's wording may vary; the file and object path lead every line.
    std::string lead = expected[i].substr(0, expected[i].find(": ", folder.size() + 2) + 2);
    EXPECT_EQ(lines[i].rfind(lead, 0), 0u) << lines[i];
  }
  // The last line, about the missing file, is compared in full.
  EXPECT_EQ(lines.back(), expected.back());

  // The counterpart: a folder without problems gives status 0 and a single summary line.
  Result good = korvane({"scenes", "--check", "--scenes", kFixtures + "/ui"});
  EXPECT_EQ(good.status, 0) << good.out;
  EXPECT_EQ(good.out, "2 scenes checked: no problems\n");
  Result list = korvane({"scenes", "--scenes", kFixtures + "/ui"});
  // Without --check the command lists the build order: number, name and file.
  EXPECT_EQ(list.out, "#0 \"Shop Test\" shop.json\n#1 \"Second\" second.json\n");
}

// A level manager without its level-complete panel could never end a level on screen.
TEST_F(AutomationTest, SceneCheckReportsAnEmptyRequiredReferenceWithFileAndPath) {
  std::ofstream(dir_ / "build.json") << R"({"scenes": [{"name": "Level", "file": "level.json"}]})";
  const std::string scene = (dir_ / "level.json").string();
  // Rewrites the scene with `complete` placed before the other two references. The argument brings
  // its own trailing comma, so an empty string leaves valid JSON with the field left out.
  auto write = [&](const std::string& complete) {
    std::ofstream(scene) << R"({"name": "Level", "objects": [
      {"id": "fail", "name": "Fail"}, {"id": "pause", "name": "Pause"}, {"id": "done", "name": "Done"},
      {"name": "Game", "children": [{"name": "Manager", "components": [
        {"type": "ForestLevelManagerScript", )" +
                                complete + R"("LevelFail": "fail", "LevelPause": "pause"}]}]}]})";
  };
  const std::string expected =
      scene +
      ": /Game/Manager: ForestLevelManagerScript.LevelComplete: required reference is empty\n";
  // A reference set to null and one not written at all must give the same report.
  for (const std::string complete : {R"("LevelComplete": null, )", ""}) {
    SCOPED_TRACE(complete.empty() ? "left out" : "null");
    write(complete);
    Result r = korvane({"scenes", "--check", "--scenes", dir_.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, expected);
  }
  // With the third reference filled in, the same scene passes, so the earlier failures came from
  // that field alone.
  write(R"("LevelComplete": "done", )");
  Result good = korvane({"scenes", "--check", "--scenes", dir_.string()});
  EXPECT_EQ(good.status, 0) << good.out;
}

TEST_F(AutomationTest, SceneCheckReportsAMissingOrBrokenBuildOrder) {
  // The folder is still empty here, so the build order itself is what cannot be read.
  Result missing = korvane({"scenes", "--check", "--scenes", dir_.string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, (dir_ / "build.json").string() + ": cannot read the file\n");

  // The comma before the closing brace is not valid JSON and stands on the second line of the
  // file.
  std::ofstream(dir_ / "build.json") << "{\"scenes\": [\n  {\"name\": \"A\",}\n]}\n";
  Result bad = korvane({"scenes", "--check", "--scenes", dir_.string()});
  EXPECT_EQ(bad.status, 2);
  // Compares only the file and line number, leaving the parser's own wording and the column open.
  EXPECT_EQ(bad.out.rfind((dir_ / "build.json").string() + ":2:", 0), 0u) << bad.out;
  Result play = korvane({"play", "--scenes", dir_.string(), "--prefs", prefs_.string()});
  EXPECT_EQ(play.status, 2);
  // `play` stops on the same problem with the same text, but on stderr where the check uses
  // stdout.
  EXPECT_EQ(play.err, bad.out);
}

TEST_F(AutomationTest, DumpPrintsTheLoadedTreeByNameOrNumber) {
  // Second is at position 1 of the build order, so both arguments must load the same scene.
  for (const std::string scene : {"Second", "1"}) {
    Result r = korvane({"dump", scene, "--scenes", kFixtures + "/ui", "--prefs", prefs_.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    Json tree = Json::parse(r.out);
    EXPECT_EQ(tree["scene"], "Second");
    // This command lists objects as an array with a path in each, unlike the script's `dump`,
    // which keys them by path.
    EXPECT_EQ(tree["objects"][0]["path"], "/Marker");
  }
  Result unknown =
      korvane({"dump", "Third", "--scenes", kFixtures + "/ui", "--prefs", prefs_.string()});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, kFixtures + "/ui/build.json: no scene \"Third\" in the build order\n");
}

TEST_F(AutomationTest, BadCommandLinesExitWith2AndOneLine) {
  // Covers a missing or unknown command, a missing script argument, values out of range or
  // incomplete, and files that cannot be opened.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"fly"},
      {"run"},
      {"play", "--seed", "-1"},
      {"play", "--step", "0"},
      {"play", "--step", "fast"},
      {"play", "--screen", "1920x"},
      {"play", "--screen", "0x1080"},
      {"play", "--log", "/nonexistent-folder/korvane.log"},
      {"run", "/nonexistent-folder/script.txt"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    Result r = korvane(args);
    EXPECT_EQ(r.status, 2);
    // One newline means a single line of error, without a page of usage text.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // Asking for help is not an error: status 0, with the text on stdout.
  Result help = korvane({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--prefs"), std::string::npos);
}

TEST_F(AutomationTest, AStoreThatCannotBeSavedFailsTheRunWithStatus1) {
  // Folders cannot be created under /proc, even by root, so saving fails whatever rights the test
  // runs with.
  const std::string unwritable = "/proc/korvane-no-such-folder/prefs.json";
  // A script can end by running out of lines or by `quit`; a failed save must be reported in both
  // cases.
  for (const std::string script : {"prefs coins int 1\n", "prefs coins int 1\nquit\n"}) {
    SCOPED_TRACE(script);
    Result r = korvane({"run", writeScript(script).string(), "--prefs", unwritable, "--scenes",
                        kFixtures + "/ui"});
    // Status 1 sets a failed save apart from the 2 given for bad scripts and command lines.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(unwritable), std::string::npos) << r.err;
  }
}

TEST_F(AutomationTest, PlayRunsTheDemoUntilItQuits) {
  Result r =
      korvane({"play", "--headless", "--prefs", prefs_.string(), "--scenes", kFixtures + "/demo"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The demo's own quit ends the command, and stdout holds nothing but the scene line.
  EXPECT_EQ(r.out, "scene: EngineDemo (#0)\n");
}

TEST_F(AutomationTest, TheBuiltBinaryPlaysTheDemo) {
  // Runs through the shell: the folder paths are quoted in case they hold spaces, and stderr is
  // dropped so that only stdout is compared.
  std::string command = std::string(KORVANE_BINARY) + " play --headless --prefs '" +
                        prefs_.string() + "' --scenes '" + kFixtures +
                        "/demo' --step 0.05 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  // Longer lines arrive in pieces of at most 255 characters and are joined again in `out`.
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // Called after the output has been read to its end, so the program is not cut off while it still
  // writes.
  int status = ::pclose(pipe);
  // pclose gives a wait status, and WEXITSTATUS has a meaning only when the process exited
  // normally and was not ended by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out, "scene: EngineDemo (#0)\n");
}

TEST(ScriptLexer, SplitsWordsQuotesAndComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // A # inside a word is kept, as in @Type#2, while one at the start of a word begins a comment.
  // Quoted text joins what follows it directly, and "" is a word of its own, though empty.
  const Case cases[] = {
      {"  click   /Canvas/Buy  ", {"click", "/Canvas/Buy"}},
      {"scene \"rainGame Scene\" # comment", {"scene", "rainGame Scene"}},
      {"inspect @Type#2", {"inspect", "@Type#2"}},
      {"# only a comment", {}},
      {"click \"/Canvas/Main Menu\":Korvane_X", {"click", "/Canvas/Main Menu:Korvane_X"}},
      {"prefs k string \"say \\\"hi\\\" \\\\o/\"", {"prefs", "k", "string", "say \"hi\" \\o/"}},
      {"prefs k string \"\"", {"prefs", "k", "string", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<app::automation::Token> tokens;
    std::string error;
    // A line with nothing but a comment is a success with no words, not an error.
    ASSERT_TRUE(app::automation::splitLine(c.line, tokens, error)) << error;
    std::vector<std::string> words;
    for (const auto& t : tokens) words.push_back(t.text);
    EXPECT_EQ(words, c.words);
  }
  std::vector<app::automation::Token> tokens;
  std::string error;
  // "scene " takes six columns, so the quote that is never closed stands in column 7.
  EXPECT_FALSE(app::automation::splitLine("scene \"open", tokens, error));
  EXPECT_EQ(error, "unterminated quote starting at column 7");
}

}  // namespace
