// Every file the korvane executable reads or writes on a user's word is checked, met through
// the executable as a user would meet it: scripts and remote settings read like scene files
// (never blocking, never without bound), bounded ranges and sizes, short messages, failed
// writes reported, no window where no display is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/PlainScenesTest.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using korvane_test::countOf;
using korvane_test::korvane;
using korvane_test::Outcome;
using korvane_test::readFile;
using korvane_test::TempFolder;
using korvane_test::writeFile;

// Starts the built executable with chosen scripts, options and targets, and compares its exit
// status and messages. The base fixture supplies a small scenes folder, a preferences path and a
// temporary folder; run() and runText() add these common options to a script, while tests of other
// commands call korvane() directly. Status 2 stands for input that is refused, and 1 for a command
// that was accepted but failed.
class InputOutputChecks : public korvane_test::PlainScenesTest {
 protected:
  std::vector<std::string> common() { return {"--scenes", scenes_, "--prefs", prefs_}; }
  Outcome run(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"run", script};
    for (const std::string& a : common()) args.push_back(a);
    args.insert(args.end(), extra.begin(), extra.end());
    return korvane(args);
  }
  // Each call overwrites the same script.txt, so only the latest text is there to be run.
  Outcome runText(const std::string& text, std::vector<std::string> extra = {}) {
    writeFile(folder_.file("script.txt"), text);
    return run(folder_.file("script.txt"), std::move(extra));
  }
};

// --- Scripts and remote settings are read like scene files ---

TEST_F(InputOutputChecks, AScriptMustBeAFileOrAPipeOfBoundedSize) {
  // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever; the
  // program has to look at the file type first.
  const std::string fifo = folder_.file("fifo.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string big = folder_.file("big.txt");
  { std::ofstream create(big); }
  // 16 << 20 is 16777216 bytes, and the one added byte takes the file just over the limit.
  // Resizing sets the length without writing any data.
  fs::resize_file(big, (std::uintmax_t{16} << 20) + 1);  // sparse
  struct Case {
    std::string script;
    const char* reason;
  } cases[] = {
      {"/dev/zero", "it is a device, not a regular file"},
      {fifo, "it is a FIFO, not a regular file"},
      {folder_.path().string(), "it is a folder, not a regular file"},
      {big, "it is larger than 16 MB"},
      {folder_.file("missing.txt"), "no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Outcome r = run(c.script);
    EXPECT_EQ(r.status, 2);
    // The whole of stderr is compared, so the reason must come alone, on a single line.
    EXPECT_EQ(r.err, c.script + ": cannot read the script: " + c.reason + "\n");
  }
  // The shell's <(…) is a pipe, read to its end.
  Outcome piped = korvane({"-c",
                           "exec \"$0\" run <(printf 'prefs Cash int 5\\n') --scenes \"$1\" "
                           "--prefs \"$2\"",
                           KORVANE_BINARY, scenes_, prefs_},
                          {}, "/bin/bash");
  EXPECT_EQ(piped.status, 0) << piped.err;
  // The store shows that the piped script was really carried out and not just accepted.
  EXPECT_EQ(Json::parse(readFile(prefs_))["int"]["Cash"], 5);
}

TEST_F(InputOutputChecks, BrokenRemoteSettingsAreOneFailedFetchAndTheGameGoesOn) {
  const std::string fifo = folder_.file("remote-fifo.json");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  struct Case {
    const char* what;
    std::string text;  // empty: the FIFO
    // Positions are line:column, both from 1. In the nesting case `{"values": ` fills 11 columns,
    // so the brackets start at column 12. The outer object is level 1, which makes the 256th
    // bracket level 257, and it stands at column 12 + 255 = 267.
    std::string line;  // the expected error line, after the file name
  } cases[] = {
      {"huge exponent", R"({"values": {"Easy": 1e400}})", ":1:21: number out of range: 1e400"},
      {"huge negative", R"({"values": {"Easy": -1e400}})", ":1:21: number out of range: -1e400"},
      {"400 digits", "{\"values\":\n {\"Easy\": " + std::string(400, '7') + "}}",
       ":2:11: number out of range: 7777"},
      {"deep nesting", "{\"values\": " + std::string(300, '[') + std::string(300, ']') + "}",
       ":1:267: nesting deeper than 256 levels"},
      {"a FIFO", "", ": cannot read the remote configuration: it is a FIFO, not a regular file"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = fifo;
    if (!c.text.empty()) {
      file = folder_.file("remote" + std::to_string(n) + ".json");
      writeFile(file, c.text);
    }
    // Every case gets its own store, so that nothing saved by one can show up in the next. The
    // number goes up only here, after the settings file has used it.
    const std::string prefs = folder_.file("fresh" + std::to_string(n++) + ".json");
    writeFile(folder_.file("menu.txt"), "scene 0\nwait 0.1\nquit\n");
    // The real scenes: the first one fetches the remote settings.
    Outcome r =
        korvane({"run", folder_.file("menu.txt"), "--prefs", prefs, "--remote-config", file});
    // A failed fetch does not fail the run: the script still reaches its quit.
    EXPECT_EQ(r.status, 0) << r.err.substr(0, 500);
    EXPECT_EQ(countOf(r.err, "error: "), 1) << r.err.substr(0, 500);
    // Searched for as a part of the text, so the 400-digit case needs only the first few sevens
    // and leaves open where the message cuts the number.
    EXPECT_NE(r.err.find("error: " + file + c.line), std::string::npos) << r.err.substr(0, 500);
    // The failed fetch leaves the switch at its default: it is never stored.
    const std::string saved = readFile(prefs);
    // An empty text means that nothing was saved, which is fine here; it is tested first because
    // parsing it would throw.
    EXPECT_TRUE(saved.empty() || !Json::parse(saved)["int"].contains("RemoteConfigCheck"));
  }
  // The shell's <(…) is read once, as a stream, and its settings hold.
  const std::string prefs = folder_.file("piped.json");
  // bash -c hands the words after the command text over as $0, $1 and $2, so the paths need no
  // quoting inside it.
  Outcome piped = korvane({"-c",
                           "exec \"$0\" run \"$1\" --prefs \"$2\" --remote-config "
                           "<(printf '{\"values\": {\"ShowAdsAndroid\": false}}')",
                           KORVANE_BINARY, folder_.file("menu.txt"), prefs},
                          {}, "/bin/bash");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(countOf(piped.err, "error: "), 0) << piped.err;
  // The false from the piped settings arrives in the store as 0, which tells it apart from the
  // failed fetches above, where the key is absent.
  EXPECT_EQ(Json::parse(readFile(prefs))["int"]["RemoteConfigCheck"], 0);
}

// --- Bounds on what the command line asks for ---

TEST_F(InputOutputChecks, SeedRangesAndScreenSizesAreBounded) {
  // The first range holds 2^63 seeds. Times 6 x 40 = 240 levels, that is a multiple of 2^64, so a
  // plain 64-bit product would wrap to 0 and slip under the limit. The others sit close to their
  // bounds or well past them: 100001 seeds is one level too many, and 8193 is one pixel too wide.
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"autoplay", "--all", "--seeds", "0-9223372036854775807"},
       "korvane: autoplay --all: 6 chapter(s) x 40 level(s) x 9223372036854775808 seed(s) is "
       "more than 100000 levels in one run (narrow --seeds, --chapters or --levels)\n"},
      {{"autoplay", "--all", "--seeds", "1-100001", "--chapters", "0", "--levels", "0"},
       "korvane: autoplay --all: 1 chapter(s) x 1 level(s) x 100001 seed(s) is more than "
       "100000 levels in one run (narrow --seeds, --chapters or --levels)\n"},
      {{"shot", "Plain", "out.png", "--screen", "16384x16384"},
       "korvane: --screen: \"16384x16384\" is not a screen size WxH (1 to 8192 pixels a side)\n"},
      {{"run", "script.txt", "--screen", "8193x100"},
       "korvane: --screen: \"8193x100\" is not a screen size WxH (1 to 8192 pixels a side)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    std::vector<std::string> args = c.args;
    for (const std::string& a : common()) args.push_back(a);
    Outcome r = korvane(args);
    EXPECT_EQ(r.status, 2);
    // The cut only keeps a failure report short: the expected messages are below 1000 characters,
    // so the full text still has to match.
    EXPECT_EQ(r.err.substr(0, 1000), c.message);
  }
}

TEST_F(InputOutputChecks, LongInputIsCutInMessages) {
  // 10 << 20 is 10485760 bytes, the size that the message must give in place of the whole word.
  const std::string word(10 << 20, 'w');
  Outcome script = runText("scene Plain\n" + word + " now\n");
  EXPECT_EQ(script.status, 2);
  // The bound covers all of stderr, script path included, so the word cannot have been echoed in
  // full.
  EXPECT_LT(script.err.size(), 400u) << script.err.substr(0, 400);
  EXPECT_NE(script.err.find("(10485760 bytes)"), std::string::npos) << script.err.substr(0, 400);
  // One argument may not exceed 128 KB: 100 KB ones.
  const std::string argument(100 << 10, 'a');
  // The long text is tried in three places: as an option's value, as the command itself and as an
  // option's name.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"run", "x", "--seed", argument},
        std::vector<std::string>{argument}, std::vector<std::string>{"scenes", "--" + argument}}) {
    Outcome r = korvane(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_LT(r.err.size(), 500u) << r.err.substr(0, 500);
    // One newline means one message line, with no usage text after it.
    EXPECT_EQ(countOf(r.err, "\n"), 1) << r.err.substr(0, 500);
  }
}

// --- A failed write is an error ---

TEST_F(InputOutputChecks, AWriteThatFailsIsOneLineAndExitStatusOne) {
  const std::string fifo = folder_.file("picture-fifo.png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Pictures and dumps are refused by the type of their target, before anything is written. The
  // log may go to a device, so there the error is the one that the write itself gives.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {"a shot into /dev/full",
       {"shot", "Plain", "/dev/full"},
       "shot: /dev/full: cannot write it: it is a device, not a regular file\n"},
      {"a shot into a FIFO",
       {"shot", "Plain", fifo},
       "shot: " + fifo + ": cannot write it: it is a FIFO, not a regular file\n"},
      {"a log on a full disk",
       {"run", folder_.file("script.txt"), "--log", "/dev/full"},
       "/dev/full: cannot write it: No space left on device (the log file is incomplete)\n"},
      {"a screenshot into /dev/full",
       {"run", folder_.file("shot.txt")},
       folder_.file("shot.txt") +
           ":2: /dev/full: cannot write it: it is a device, not a regular file\n"},
      {"a dump into a FIFO",
       {"run", folder_.file("dump.txt")},
       folder_.file("dump.txt") + ":2: " + fifo +
           ": cannot write it: it is a FIFO, not a regular file\n"},
  };
  // A damaged preferences file gives the log a line to write.
  writeFile(prefs_, "{");
  writeFile(folder_.file("script.txt"), "scene Plain\nframes 2\n");
  // The failing command stands on the second line of its script, which is where the ":2" in the
  // expected messages comes from; the dump script below is laid out the same way.
  writeFile(folder_.file("shot.txt"), "scene Plain\nscreenshot /dev/full\n");
  writeFile(folder_.file("dump.txt"), "scene Plain\ndump " + fifo + "\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = c.args;
    for (const std::string& a : common()) args.push_back(a);
    Outcome r = korvane(args);
    // The options and scripts are valid and only the output fails, hence 1 and not 2.
    EXPECT_EQ(r.status, 1);
    // Besides the log's own lines (the damaged file, on stderr too), the one line.
    std::string lines;
    // Every case reads the damaged preferences file, so the lines about it are dropped before the
    // comparison and exactly one must remain.
    std::istringstream err(r.err);
    for (std::string line; std::getline(err, line);)
      if (!line.starts_with("error: prefs: ")) lines += line + "\n";
    EXPECT_EQ(lines, c.line) << r.err.substr(0, 1000);
  }
  // A picture written where asked leaves no temporary file behind.
  Outcome shot = korvane({"shot", "Plain", folder_.file("plain.png"), "--screen", "64x48",
                          "--scenes", scenes_, "--prefs", prefs_});
  EXPECT_EQ(shot.status, 0) << shot.err;
  // A PNG file starts with one non-text byte followed by these three letters, so the check skips
  // the first byte.
  EXPECT_EQ(readFile(folder_.file("plain.png")).substr(1, 3), "PNG");
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

// --- No display, no window ---

TEST_F(InputOutputChecks, AWindowWithoutADisplayIsAnErrorNotAHang) {
  // The function passed along clears both display variables for the program's environment, so the
  // result does not depend on the machine that runs the test.
  Outcome r = korvane({"play", "--window", "--scenes", scenes_, "--prefs", prefs_}, [] {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "play: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n");
  // A display named but not there: the video system's fallback shows nothing either.
  r = korvane({"play", "--window", "--scenes", scenes_, "--prefs", prefs_}, [] {
    ::setenv("DISPLAY", ":4242", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
  });
  // SDL_VIDEODRIVER is cleared as well, because a driver named there could open without a display
  // and hide the error.
  EXPECT_EQ(r.status, 1);
  // Only the start is compared, since the reason after it comes from the video system and may
  // differ between machines.
  EXPECT_NE(r.err.find("play: cannot open a window: "), std::string::npos) << r.err;
}

// --- A build order names its scene files inside its folder ---

TEST_F(InputOutputChecks, AbsolutePathsInTheBuildOrderAreRefused) {
  // The file exists and holds a plain scene, so its absolute path is the one thing left to object
  // to.
  writeFile(folder_.file("elsewhere.json"), R"({"objects": [{"name": "Root"}]})");
  writeFile(scenes_ + "/build.json", R"({"scenes": [{"name": "Far", "file": ")" +
                                         folder_.file("elsewhere.json") + R"("}]})");
  Outcome r = korvane({"scenes", "--check", "--scenes", scenes_});
  EXPECT_EQ(r.status, 2);
  // The finding is part of the check's report and is looked for on stdout; stderr is printed only
  // if the test fails.
  EXPECT_NE(
      r.out.find(scenes_ + "/build.json: scenes[0]: file: \"" + folder_.file("elsewhere.json") +
                 "\" is an absolute path; absolute paths are refused"),
      std::string::npos)
      << r.out << r.err;
}

}  // namespace
