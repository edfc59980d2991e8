// Bad files, other writers and hostile paths met through the built korvane executable, as a
// user would meet them: the exit status, the message on stderr and the files afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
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

// A scenes folder of one plain scene, a script and a preferences path in a temp folder.
class HardeningTest : public korvane_test::PlainScenesTest {
 protected:
  // `korvane run` of `script` with the temp folder's scenes and preferences.
  Outcome runScript(const std::string& script, const std::vector<std::string>& extra = {},
                    const std::function<void()>& inChild = {}) {
    // Overwrites the script of an earlier call, while the store at prefs_ stays, so successive
    // calls act as successive launches.
    writeFile(folder_.file("script.txt"), script);
    std::vector<std::string> args{"run", folder_.file("script.txt"), "--scenes", scenes_, "--prefs",
                                  prefs_};
    args.insert(args.end(), extra.begin(), extra.end());
    // `inChild` runs in the new process before the program starts. A test uses it to change the
    // user or the limits there without touching its own process.
    return korvane(args, inChild);
  }
  // The check writes its findings to stdout, so the tests look in `out` here and in `err` for
  // `run` and `dump`.
  Outcome scenesCheck() { return korvane({"scenes", "--check", "--scenes", scenes_}); }
  Json prefsOnDisk(const std::string& path) { return Json::parse(readFile(path)); }
};

// --- Numbers beyond range and deep nesting in every JSON the program reads ---

struct BadJson {
  // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
  // no spaces or dashes.
  const char* name;
  std::string value;    // a JSON value placed where a number may stand
  const char* message;  // part of the report
};

// A depth of 3 gives `[[[]]]`: well-formed JSON in which nothing but the depth is at fault.
std::string deepArray(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// The numbers follow JSON's grammar but exceed a double, whose largest value is about 1.8e308. For
// the 400 digits the expected text holds just the first four, as each message is searched for as a
// part of the report.
const BadJson kBadJson[] = {
    {"huge_exponent", "1e400", "number out of range: 1e400"},
    {"huge_negative", "-1e309", "number out of range: -1e309"},
    {"400_digits", std::string(400, '9'), "number out of range: 9999"},
    {"deep_nesting", deepArray(100000), "nesting deeper than 256 levels"},
};

class BadJsonTest : public HardeningTest, public ::testing::WithParamInterface<BadJson> {};

TEST_P(BadJsonTest, APrefsFileIsMovedAsideAndTheBackupUsed) {
  const BadJson& c = GetParam();
  // A good first run leaves a store and its backup. The bad document then replaces the main file
  // alone, so the backup can still supply Cash.
  ASSERT_EQ(runScript("prefs Cash int 420\n").status, 0);
  const std::string bad = R"({"int": {"Cash": 420, "Bad": )" + c.value + "}}";
  writeFile(prefs_, bad);
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    Outcome r = runScript("prefs Other int 1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    if (launch == 0) {
      EXPECT_NE(r.err.find("is unusable"), std::string::npos) << r.err;
      // Output is cut to 300 characters throughout these tests, since a report that quoted the
      // value could be very long.
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err.substr(0, 300);
      // The file moved aside must hold the bad text byte for byte, so that nothing of the player's
      // data is lost.
      EXPECT_EQ(readFile(prefs_ + ".corrupt"), bad);
    } else {
      EXPECT_EQ(r.err, "");  // the next launch finds a good file
    }
    EXPECT_EQ(prefsOnDisk(prefs_)["int"]["Cash"], 420);
  }
}

TEST_P(BadJsonTest, AScriptSetValueIsABadLine) {
  const BadJson& c = GetParam();
  Outcome r = runScript("scene Plain\nset /Root position " + c.value + "\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind(folder_.file("script.txt") + ":2: not valid JSON at column ", 0), 0u)
      << r.err.substr(0, 300);
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err.substr(0, 300);
  EXPECT_EQ(countOf(r.err, "\n"), 1);
}

TEST_P(BadJsonTest, ASceneFileIsReportedWithItsLine) {
  const BadJson& c = GetParam();
  writeFile(scenes_ + "/plain.json",
            "{\"objects\": [\n  {\"name\": \"Root\", \"layer\": " + c.value + "}\n]}");
  Outcome r = scenesCheck();
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out.rfind(scenes_ + "/plain.json:2:", 0), 0u) << r.out.substr(0, 300);
  EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out.substr(0, 300);
}

// Names each test after its case, such as `huge_exponent`, where gtest would otherwise use an
// index.
INSTANTIATE_TEST_SUITE_P(Hardening, BadJsonTest, ::testing::ValuesIn(kBadJson),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HardeningTest, DeepSceneChildrenAreRefusedNotRecursedInto) {
  // 7,000 levels of children, as a generator gone wrong might write them.
  std::string scene = "{\"objects\": [";
  // Each child opens an object and an array, so 7,000 of them with the outer pair nest 14,002
  // levels deep. The second loop closes them in the reverse order, which keeps the text
  // well-formed.
  for (int i = 0; i < 7000; ++i) scene += "{\"name\": \"n\", \"children\": [";
  for (int i = 0; i < 7000; ++i) scene += "]}";
  scene += "]}";
  writeFile(scenes_ + "/plain.json", scene);
  Outcome check = scenesCheck();
  EXPECT_EQ(check.status, 2);
  EXPECT_NE(check.out.find("nesting deeper than 256 levels"), std::string::npos) << check.out;
  Outcome dump = korvane({"dump", "Plain", "--scenes", scenes_, "--prefs", prefs_});
  EXPECT_EQ(dump.status, 2) << dump.err;
  EXPECT_NE(dump.err.find("nesting deeper than 256 levels"), std::string::npos) << dump.err;
}

// --- One store, one writer ---

TEST_F(HardeningTest, ASecondProcessOnTheSameStoreIsRefused) {
  // The first process runs frames for a long while, holding the store.
  std::string longScript = "scene Plain\nprefs Cash int 420\n";
  // This asks for 200 million frames, so that the first process is still running when the second
  // one starts; the test kills it afterwards.
  for (int i = 0; i < 200; ++i) longScript += "frames 1000000\n";
  writeFile(folder_.file("long.txt"), longScript);
  TempFolder firstOutput;
  std::vector<std::string> args{
      KORVANE_BINARY, "run", folder_.file("long.txt"), "--scenes", scenes_, "--prefs", prefs_};
  // execv wants a null-terminated array of mutable pointers. They point into the strings of
  // `args`, which must not change or go away before the call. Building the array ahead of the fork
  // leaves the child with nothing but system calls.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t first = ::fork();
  ASSERT_NE(first, -1);
  if (first == 0) {
    // The child's output goes to /dev/null to keep it out of the test's own. If execv fails, _exit
    // ends the child at once, so that it does not carry on as a second copy of the test and remove
    // the temp folders.
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(121);
  }
  // Wait until the first process holds the lock.
  bool held = false;
  // Polls for at most about 5 s, 500 tries with 10 ms between them. The lock file is opened
  // without O_CREAT, so the probe does not create it.
  for (int i = 0; i < 500 && !held; ++i) {
    int fd = ::open((prefs_ + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      // A shared lock that is refused without waiting means that another process holds the
      // exclusive one. If it is granted, closing the descriptor gives it back.
      held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
      ::close(fd);
    }
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The second run is left out if the lock was not seen. The result is judged after the kill and
  // the wait, because a failed ASSERT returns from the test and would leave the first process
  // running.
  Outcome second = held ? runScript("prefs Cash int 540\n") : Outcome{};
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  ASSERT_TRUE(held) << "the first process never took the lock";
  EXPECT_EQ(second.status, 2);
  EXPECT_EQ(second.err, "prefs: " + prefs_ + " is in use by another korvane process (it holds " +
                            prefs_ + ".lock); close that one first\n");

  // Once the first process is gone the store is free again.
  Outcome third = runScript("prefs Cash int 540\n");
  // SIGKILL gave the first process no chance to tidy up, so this also shows that a lock file left
  // on disk does not block the store: the lock itself goes with the process.
  EXPECT_EQ(third.status, 0) << third.err;
}

// --- Entries the store cannot use stay in the file ---

TEST_F(HardeningTest, UnusableEntriesStayInTheFileUntilTheGameWritesTheirKeys) {
  // Four entries are unusable: a string among the ints, a number above the int limit of
  // 2147483647, one above the float limit of about 3.4e38, and an unknown section. Level is the
  // one entry that can be read.
  const std::string original = R"({
    "int": {"Cash": "500", "Huge": 99999999999, "Level": 3},
    "float": {"Far": 1e300},
    "string": {},
    "later": {"x": [1, 2]}
  })";
  writeFile(prefs_, original);
  Outcome r = runScript("prefs Level int 4\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // One line names all four entries, rather than one line for each.
  EXPECT_EQ(countOf(r.err, "\n"), 1) << r.err;
  for (const char* named : {"\"Cash\"", "\"Huge\"", "\"Far\"", "\"later\""})
    EXPECT_NE(r.err.find(named), std::string::npos) << named << " in " << r.err;
  // The backup is checked as well, since entries kept in the main file alone would be lost as soon
  // as the backup had to be used.
  for (const std::string& file : {prefs_, prefs_ + ".bak"}) {
    SCOPED_TRACE(file);
    Json doc = prefsOnDisk(file);
    EXPECT_EQ(doc["int"]["Cash"], "500");
    EXPECT_EQ(doc["int"]["Huge"], 99999999999);
    EXPECT_EQ(doc["int"]["Level"], 4);
    EXPECT_EQ(doc["float"]["Far"], 1e300);
    EXPECT_EQ(doc["later"], Json::parse(R"({"x": [1, 2]})"));
  }
  // The game's own write of a key replaces what it could not read.
  r = runScript("prefs Cash int 7\nprefs Far float 0.5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  Json doc = prefsOnDisk(prefs_);
  EXPECT_EQ(doc["int"]["Cash"], 7);
  EXPECT_EQ(doc["float"]["Far"], 0.5);
  EXPECT_EQ(doc["int"]["Huge"], 99999999999);
}

// --- Paths stay inside the scenes folder; only regular files are read ---

TEST_F(HardeningTest, ScenesAndPrefabsOutsideTheScenesFolderAreRefused) {
  fs::create_directory(folder_.file("outside"));
  writeFile(folder_.file("outside/secret.json"), R"({"objects": [{"name": "Secret"}]})");
  // The link's own path lies inside the scenes folder and its target outside, so a check of the
  // path text would let it through.
  fs::create_symlink(folder_.file("outside/secret.json"), scenes_ + "/link.json");
  // /dev/zero has no end, so reading it whole would not finish.
  fs::create_symlink("/dev/zero", scenes_ + "/zero.json");
  writeFile(scenes_ + "/build.json", R"({"scenes": [
    {"name": "Plain", "file": "plain.json"},
    {"name": "Escape", "file": "../../../../../../../../etc/passwd"}
  ]})");
  // Five ways out of the folder: an absolute path, `..`, a link to a file, a device, and a link to
  // a device. Root is an ordinary object beside them.
  writeFile(scenes_ + "/plain.json", R"({"objects": [
    {"name": "Root"},
    {"name": "Absolute", "prefab": ")" + folder_.file("outside/secret.json") +
                                         R"("},
    {"name": "Up", "prefab": "../outside/secret.json"},
    {"name": "Linked", "prefab": "link.json"},
    {"name": "Zero", "prefab": "/dev/zero"},
    {"name": "ZeroLink", "prefab": "zero.json"}
  ]})");
  Outcome check = scenesCheck();
  EXPECT_EQ(check.status, 2);
  EXPECT_NE(check.out.find("passwd: not read: it is outside the folder"), std::string::npos)
      << check.out;
  for (const char* object : {"/Absolute", "/Up", "/Linked", "/Zero", "/ZeroLink"})
    EXPECT_NE(check.out.find(std::string(object) + ": cannot use prefab"), std::string::npos)
        << object << " in " << check.out;

  Outcome dump = korvane({"dump", "Plain", "--scenes", scenes_, "--prefs", prefs_});
  // A refused prefab does not stop the scene from loading, so the dump succeeds and must merely
  // lack the object named Secret. The Escape scene has its own file refused, so there the command
  // fails.
  EXPECT_EQ(dump.status, 0) << dump.err;
  EXPECT_EQ(dump.out.find("Secret"), std::string::npos) << dump.out;
  Outcome escape = korvane({"dump", "Escape", "--scenes", scenes_, "--prefs", prefs_});
  EXPECT_EQ(escape.status, 2);
  // Lines of /etc/passwd begin with a user name and a colon; `root:` in the output would mean that
  // its text had been printed.
  EXPECT_EQ(escape.out.find("root:"), std::string::npos);
}

TEST_F(HardeningTest, FifosAndHugeFilesAreRefusedWithoutHanging) {
  // Opening a FIFO for reading blocks until a writer appears, and here none does, so the file type
  // has to be found out without a blocking open.
  ASSERT_EQ(::mkfifo((scenes_ + "/fifo.json").c_str(), 0644), 0);
  { std::ofstream big(scenes_ + "/big.json"); }
  // 64 shifted left by 20 is 67,108,864 bytes, and the 1 puts the file a single byte over the
  // limit.
  fs::resize_file(scenes_ + "/big.json", (std::uintmax_t{64} << 20) + 1);  // sparse
  writeFile(scenes_ + "/build.json", R"({"scenes": [
    {"name": "Fifo", "file": "fifo.json"}, {"name": "Big", "file": "big.json"}]})");
  Outcome check = scenesCheck();
  EXPECT_EQ(check.status, 2);
  EXPECT_NE(check.out.find("fifo.json: cannot read the file: it is a FIFO, not a regular file"),
            std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find("big.json: cannot read the file: it is larger than 64 MB"),
            std::string::npos)
      << check.out;

  ASSERT_EQ(::mkfifo(prefs_.c_str(), 0644), 0);
  Outcome r = runScript("prefs Cash int 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "prefs: " + prefs_ +
                       " cannot be used: it is a FIFO, not a regular file (nothing was changed)\n");
  // Unlike a file with bad JSON, the FIFO is not moved aside.
  EXPECT_FALSE(fs::exists(prefs_ + ".corrupt"));
}

TEST_F(HardeningTest, ASymlinkedPrefsFileIsWrittenInPlaceWithItsMode) {
  fs::create_directory(folder_.file("real"));
  const std::string target = folder_.file("real/state.json");
  writeFile(target, R"({"int": {"Cash": 1}, "float": {}, "string": {}})");
  ::chmod(target.c_str(), 0640);
  fs::create_symlink(target, prefs_);
  Outcome r = runScript("prefs Cash int 2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // Renaming a new file over the link's own path would have left a regular file here and the
  // target with its old value.
  EXPECT_TRUE(fs::is_symlink(prefs_));
  EXPECT_EQ(prefsOnDisk(target)["int"]["Cash"], 2);
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The backup lies beside the target, not beside the link, and has the same 0640 mode, so it is
  // readable by no one who could not read the store.
  EXPECT_EQ(fs::status(target + ".bak").permissions(), fs::status(target).permissions());
}

TEST_F(HardeningTest, AnUnreadablePrefsFileIsAnErrorAndStaysWhereItIs) {
  writeFile(prefs_, R"({"int": {"Cash": 1}})");
  ::chmod(prefs_.c_str(), 0);
  // Permission bits do not stop root: run the program as another user then.
  const bool root = ::geteuid() == 0;
  // Lets the user nobody enter the test's folder.
  if (root) ::chmod(folder_.path().c_str(), 0755);
  // The group is changed first, because after setuid the process no longer has the right to do it.
  // Status 122 tells the test that the change failed. For a user other than root this does
  // nothing.
  auto asNobody = [root] {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(122);
  };
  writeFile(folder_.file("script.txt"), "prefs Cash int 2\n");
  ::chmod(folder_.file("script.txt").c_str(), 0644);
  // The checkout may lie in a folder only root can enter: the user nobody starts a link (or
  // a copy) of the program inside the test's own folder.
  std::string program = KORVANE_BINARY;
  if (root) {
    const std::string own = folder_.file("korvane");
    std::error_code ec;
    // A hard link cannot cross file systems, so a copy is the fallback. If that fails too, the
    // program's original path is kept.
    fs::create_hard_link(program, own, ec);
    if (ec) fs::copy_file(program, own, ec);
    if (!ec) program = own;
  }
  Outcome r = korvane({"run", folder_.file("script.txt"), "--scenes", scenes_, "--prefs", prefs_},
                      asNobody, program);
  if (r.status == 122)
    GTEST_SKIP() << "running as root, and the program cannot be started as the user nobody, "
                    "for whom the permission bits would count";
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err,
            "prefs: " + prefs_ +
                " cannot be used: cannot open it: Permission denied (nothing was changed)\n");
  ::chmod(prefs_.c_str(), 0644);
  // The mode was set back just above because an ordinary user could not read the file otherwise.
  EXPECT_EQ(readFile(prefs_), R"({"int": {"Cash": 1}})");
  EXPECT_FALSE(fs::exists(prefs_ + ".corrupt"));
}

// --- A failed save: reported once, retried now and then, the old file intact ---

TEST_F(HardeningTest, AFailingSaveIsReportedOnceAndLeavesTheOldFile) {
  ASSERT_EQ(runScript("prefs Cash int 420\n").status, 0);
  const std::string before = readFile(prefs_);
  // A value that changes every frame, and files that may not grow past 16 bytes: every
  // save fails as on a full disk.
  std::string script = "scene Plain\n";
  // 600 changes with a frame after each give the program many occasions to save, so a report for
  // each failure would show in the count below.
  for (int i = 0; i < 600; ++i) script += "prefs Cash int " + std::to_string(i) + "\nframes 1\n";
  // By default SIGXFSZ kills a process that writes past its limit. When it is ignored, the write
  // fails with "File too large" instead. Both the ignored signal and the limit survive the start
  // of the program.
  Outcome r = runScript(script, {}, [] {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {
      16, 16
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(countOf(r.err, "cannot save"), 1) << r.err.substr(0, 1000);
  EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err.substr(0, 1000);
  EXPECT_NE(r.err.find(prefs_ + ": the preferences could not be saved"), std::string::npos);
  // The two lines are the one report of a failed save and the closing message that goes with
  // status 1.
  EXPECT_EQ(countOf(r.err, "\n"), 2) << r.err.substr(0, 1000);
  // The old content must survive, so a failing save may not have truncated or partly overwritten
  // the file.
  EXPECT_EQ(readFile(prefs_), before);
}

// --- The frame step ---

TEST_F(HardeningTest, TheFrameStepMustLieBetweenATenthOfAMillisecondAndOneSecond) {
  // 0.00009 and 1.5 lie just outside the range; `nan` and `inf` can be read as floating-point
  // values but are no usable step.
  for (const char* step : {"1e-9", "1e-300", "0.00009", "1.5", "nan", "inf", "-0.01"}) {
    SCOPED_TRACE(step);
    Outcome r = runScript("wait 1\n", {"--step", step});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("korvane: --step: \"") + step +
                         "\" is not a frame step (seconds, from 0.0001 to 1)\n");
  }
  // Both ends belong to the range. The smaller makes about 10,000 frames of the one-second wait,
  // the larger about one.
  for (const char* step : {"0.0001", "1"}) {
    SCOPED_TRACE(step);
    Outcome r = runScript("wait 1\n", {"--step", step});
    EXPECT_EQ(r.status, 0) << r.err;
  }
}

}  // namespace
