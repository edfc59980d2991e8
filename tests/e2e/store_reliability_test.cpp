// The preferences store's promises met through the korvane executable: one writer whatever
// the lock file is, nothing the user owns moved, every value and every key the file held
// kept, and a full disk or a file size limit handled without a kill or a torn file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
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

// A scenes folder of one plain scene and a preferences path in a temp folder.
class StoreReliability : public korvane_test::PlainScenesTest {
 protected:
  Outcome runScript(const std::string& script, const std::string& prefs,
                    const std::function<void()>& inChild = {},
                    const std::string& program = KORVANE_BINARY) {
    writeFile(folder_.file("script.txt"), script);
    return korvane({"run", folder_.file("script.txt"), "--scenes", scenes_, "--prefs", prefs},
                   inChild, program);
  }
  Outcome runScript(const std::string& script) { return runScript(script, prefs_); }
  // The names in the temp folder that start with `prefix`'s file name.
  std::vector<std::string> filesStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(fs::path(prefix).parent_path()))
      if (entry.path().string().starts_with(prefix)) out.push_back(entry.path().string());
    return out;
  }
};

// --- The lock ---

TEST_F(StoreReliability, ALockFileThatCannotBeTakenRefusesTheStore) {
  struct Case {
    const char* what;
    std::function<void(const std::string& lock)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& lock) { fs::create_directory(lock); },
       "it is a folder, not a regular file"},
      {"a dangling symlink",
       [](const std::string& lock) { fs::create_symlink(lock + "-nowhere", lock); },
       "it is a symlink, not a regular file"},
      {"a symlink to a file",
       [this](const std::string& lock) {
         writeFile(folder_.file("elsewhere"), "");
         fs::create_symlink(folder_.file("elsewhere"), lock);
       },
       "it is a symlink, not a regular file"},
      {"a FIFO", [](const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
       "it is a FIFO, not a regular file"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string prefs = folder_.file("prefs" + std::to_string(n++) + ".json");
    writeFile(prefs, R"({"int": {"Cash": 1}, "float": {}, "string": {}})");
    c.make(prefs + ".lock");
    for (int launch = 0; launch < 2; ++launch) {  // the second would have run at once
      Outcome r = runScript("prefs Cash int 2\n", prefs);
      EXPECT_EQ(r.status, 2) << r.err;
      EXPECT_EQ(r.err, "prefs: " + prefs + " cannot be used: its lock file " + prefs +
                           ".lock cannot be taken: " + c.reason + " (nothing was changed)\n");
    }
    EXPECT_EQ(readFile(prefs), R"({"int": {"Cash": 1}, "float": {}, "string": {}})");
    EXPECT_FALSE(fs::exists(prefs + ".bak"));
  }
}

// --- What the user owns is never moved ---

TEST_F(StoreReliability, APrefsFolderOrALinkToOneIsRefusedAndLeftAlone) {
  const std::string folder = folder_.file("saves");
  fs::create_directory(folder);
  writeFile(folder + "/mine.txt", "the user's own file");
  const std::string link = folder_.file("link.json");
  fs::create_symlink(folder, link);
  for (const std::string& prefs : {folder, link}) {
    SCOPED_TRACE(prefs);
    for (const char* command : {"run", "dump"}) {
      SCOPED_TRACE(command);
      Outcome r = std::string(command) == "run"
                      ? runScript("prefs Cash int 2\n", prefs)
                      : korvane({"dump", "Plain", "--scenes", scenes_, "--prefs", prefs});
      EXPECT_EQ(r.status, 2) << r.err;
      EXPECT_EQ(r.err, "prefs: " + prefs +
                           " cannot be used: it is a folder, not a regular file (nothing was "
                           "changed)\n");
    }
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(readFile(folder + "/mine.txt"), "the user's own file");
  EXPECT_TRUE(fs::is_symlink(link));
  for (const std::string& aside : {folder + ".corrupt", folder + ".lock", link + ".corrupt"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(aside))) << aside;
}

TEST_F(StoreReliability, ADamagedFileThatCannotBeMovedAsideIsReportedAsSuch) {
  // A folder the program may not write: it runs as the user nobody (root ignores the bits).
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to start the program as the user nobody";
  const std::string locked = folder_.file("locked");
  fs::create_directory(locked);
  const std::string prefs = locked + "/prefs.json";
  const std::string damaged = R"({"int": {"Cash": 1)";
  writeFile(prefs, damaged);
  ::chmod(prefs.c_str(), 0666);
  ::chmod(folder_.path().c_str(), 0755);
  ::chmod(locked.c_str(), 0755);
  writeFile(folder_.file("script.txt"), "prefs Cash int 2\n");
  ::chmod(folder_.file("script.txt").c_str(), 0644);
  // The checkout may lie in a folder only root can enter: a link to the program is started.
  const std::string program = folder_.file("korvane");
  std::error_code ec;
  fs::create_hard_link(KORVANE_BINARY, program, ec);
  if (ec) fs::copy_file(KORVANE_BINARY, program, ec);
  ASSERT_FALSE(ec) << ec.message();
  auto asNobody = [] {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(122);
  };
  Outcome r = korvane({"run", folder_.file("script.txt"), "--scenes", scenes_, "--prefs", prefs},
                      asNobody, program);
  if (r.status == 122) GTEST_SKIP() << "the program cannot be started as the user nobody";
  EXPECT_EQ(r.status, 1) << r.err;  // nothing can be saved in that folder
  EXPECT_NE(r.err.find("is unusable"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("could not move it to " + prefs + ".corrupt (Permission denied"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("changed by another program"), std::string::npos) << r.err;
  EXPECT_EQ(countOf(r.err, "cannot save"), 1) << r.err;
  EXPECT_EQ(readFile(prefs), damaged);
}

// --- Every key the file held ---

TEST_F(StoreReliability, AKeyWrittenTwiceIsReportedOnceAndTheFileKeptBeforeTheFirstSave) {
  const std::string original =
      R"({"int": {"Cash": 100, "Level": 3, "Cash": 250}, "float": {}, "string": {}})";
  writeFile(prefs_, original);
  Outcome r = runScript("prefs Other int 1\nframes 3\nprefs Other int 2\nframes 3\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(countOf(r.err, "\n"), 1) << r.err;
  EXPECT_NE(r.err.find("\"Cash\" in \"int\""), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("written twice"), std::string::npos) << r.err;
  const std::vector<std::string> kept = filesStartingWith(prefs_ + ".duplicate-keys-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readFile(kept[0]), original);
  EXPECT_EQ(Json::parse(readFile(prefs_))["int"]["Cash"], 250);
  // The saved file holds each key once: the next launch has nothing to say.
  r = runScript("prefs Other int 3\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(filesStartingWith(prefs_ + ".duplicate-keys-").size(), 1u);
}

TEST_F(StoreReliability, FloatsAreSavedAsTheShortestTextThatReadsBackEqual) {
  writeFile(prefs_, R"({"int": {}, "float": {"Tiny": 1e-50, "Small": 1e-40, "Tenth": 0.1,
    "Largest": 3.4028235e38, "Volume": 0.3499999940395355}, "string": {}})");
  Outcome r = runScript("prefs Whole float 2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // 1e-50 is no float: it would be saved as 0; it stays in the file as it was.
  EXPECT_EQ(countOf(r.err, "\n"), 1) << r.err;
  EXPECT_NE(r.err.find("\"Tiny\" in \"float\" (1e-50 is out of range)"), std::string::npos)
      << r.err;
  const std::string text = readFile(prefs_);
  for (const char* entry : {"\"Tiny\": 1e-50", "\"Small\": 1e-40", "\"Tenth\": 0.1",
                            "\"Largest\": 3.4028235e+38", "\"Volume\": 0.35", "\"Whole\": 2.0"})
    EXPECT_NE(text.find(entry), std::string::npos) << entry << " in " << text;
  // What was saved reads back without a word, and saves to the same text.
  r = runScript("prefs Whole float 2\nprefs Other int 1\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(countOf(r.err, "\n"), 1) << r.err;  // Tiny, still
  Json doc = Json::parse(readFile(prefs_));
  EXPECT_EQ(doc["float"]["Small"].get<double>(), 1e-40);
  EXPECT_EQ(static_cast<float>(doc["float"]["Largest"].get<double>()),
            std::numeric_limits<float>::max());
  // A script may write what the file holds, and nothing a float would turn into 0.
  r = runScript("prefs Largest float 3.4028235e+38\n");
  EXPECT_EQ(r.status, 0) << r.err;
  r = runScript("prefs Gone float 1e-50\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, folder_.file("script.txt") + ":1: \"1e-50\" is not a float\n");
}

// --- A full disk, a file size limit, a backup that cannot be refreshed ---

TEST_F(StoreReliability, AFileSizeLimitIsAFailedSaveNotAKill) {
  ASSERT_EQ(runScript("prefs Cash int 420\n").status, 0);
  const std::string before = readFile(prefs_);
  std::string script = "scene Plain\n";
  for (int i = 0; i < 300; ++i) script += "prefs Cash int " + std::to_string(i) + "\nframes 1\n";
  // The signal is left as it is: the program itself must not die of it.
  Outcome r = runScript(script, prefs_, [] {
    ::signal(SIGXFSZ, SIG_DFL);
    struct rlimit limit {
      16, 16
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(r.status, 1) << r.err.substr(0, 1000);
  EXPECT_EQ(countOf(r.err, "cannot save"), 1) << r.err.substr(0, 1000);
  EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err.substr(0, 1000);
  EXPECT_NE(r.err.find(prefs_ + ": the preferences could not be saved"), std::string::npos);
  EXPECT_EQ(readFile(prefs_), before);
  EXPECT_TRUE(filesStartingWith(prefs_ + ".tmp-").empty());
}

TEST_F(StoreReliability, ABackupThatCannotBeRefreshedIsReportedOnce) {
  ASSERT_EQ(runScript("prefs Cash int 420\n").status, 0);
  // A folder in the backup's place: every refresh fails, every save of the file succeeds.
  fs::remove(prefs_ + ".bak");
  fs::create_directories(prefs_ + ".bak/in the way");
  std::string script = "scene Plain\n";
  for (int i = 0; i < 31; ++i) script += "prefs Cash int " + std::to_string(i) + "\nframes 1\n";
  Outcome r = runScript(script);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(countOf(r.err, "cannot refresh its backup"), 1) << r.err;
  EXPECT_EQ(countOf(r.err, "\n"), 1) << r.err;
  EXPECT_EQ(Json::parse(readFile(prefs_))["int"]["Cash"], 30);
  EXPECT_TRUE(filesStartingWith(prefs_ + ".bak.tmp-").empty());
}

}  // namespace
