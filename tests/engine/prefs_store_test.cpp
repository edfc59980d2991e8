/*
 * Tests a preferences store that keeps ints, floats and strings in memory and saves them to one
 * JSON file with a backup beside it. The usual path is attachFile to load, setters that mark the
 * store dirty, and flush to write; a second store then loads the file to show what was really
 * saved. A store holds its file until it is detached or destroyed, so tests let go of it before
 * attaching another writer. The fixture collects error lines, which lets a test demand silence as
 * well as a particular message. The last part kills a writer process over and over and checks that
 * what remains on disk is one complete save.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BitCast.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;
using Json = nlohmann::json;

using korvane_test::TempFolder;

// Binary mode keeps the bytes exactly as given, including zero bytes. An existing file is emptied
// and rewritten in place, not replaced by a new one.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// A missing file reads as an empty string, so tests that care about the difference also check that
// the file exists.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Captures error lines for the duration of a test.
class PrefsStoreTest : public ::testing::Test {
 protected:
  // The line is copied because the sink receives just a view of it. Other levels are dropped here;
  // tests that need them install a sink of their own.
  void SetUp() override {
    previous_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) errors_.emplace_back(line);
    });
  }
  // The sink holds a pointer to this fixture, so it must be taken out before the fixture is
  // destroyed. This also removes a sink that a test put in its place.
  void TearDown() override { engine::log::setSink(std::move(previous_)); }

  // A store attached to a file holding one value of each type, flushed once.
  void writeGoodState() {
    // A local store, so its destruction on return lets go of the file and the test can attach its
    // own. The flush leaves a backup too, which the recovery tests rely on.
    PrefsStore store;
    ASSERT_TRUE(store.attachFile(path_));
    store.setInt("Cash", 1500);
    store.setFloat("Music Volume", 0.35f);
    store.setString("Player Name", "Ryn");
    ASSERT_TRUE(store.flush());
  }
  // Compares whole maps, so an extra key or one under the wrong type fails as surely as a missing
  // one.
  void expectGoodState(const PrefsStore& store) {
    EXPECT_EQ(store.ints(), (PrefsStore::IntMap{{"Cash", 1500}}));
    EXPECT_EQ(store.floats(), (PrefsStore::FloatMap{{"Music Volume", 0.35f}}));
    EXPECT_EQ(store.strings(), (PrefsStore::StringMap{{"Player Name", "Ryn"}}));
  }

  TempFolder folder_;
  // Initialized from folder_, so it must stay declared after it.
  std::string path_ = folder_.file("prefs.json");
  std::vector<std::string> errors_;
  // The sink that was active before the test, handed back in TearDown.
  engine::log::Sink previous_;
};

// Saves edge values of the three types, loads them in a second store and compares; then it looks
// at the layout of the file itself.
TEST_F(PrefsStoreTest, RoundTripKeepsEveryValueExactly) {
  // Covers both ends of the int range and an empty key, which counts as an ordinary key.
  const PrefsStore::IntMap ints{{"Cash", 0},
                                {"min", std::numeric_limits<int>::min()},
                                {"max", std::numeric_limits<int>::max()},
                                {"Level 3 Selected", -7},
                                {"", 42}};
  // Values that a careless conversion to text would change. 16777217 is 2^24 + 1, which a float
  // cannot hold, so the literal is already 16777216 before it is stored.
  const PrefsStore::FloatMap floats{
      {"tenth", 0.1f},
      {"negative zero", -0.0f},
      {"largest", std::numeric_limits<float>::max()},
      {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
      {"third", 1.0f / 3.0f},
      {"big", 16777217.0f}};
  const PrefsStore::StringMap strings{{"empty", ""},
                                      {"quotes \"and\" \\ slashes", "line\nbreak\ttab"},
                                      {"unicode", "Zoë \u00e9 \u4e2d"},
                                      {"json-looking", "{\"int\": {}}"}};
  {
    // Scoped so that the writing store is gone before the next one attaches to the same file.
    PrefsStore store;
    ASSERT_TRUE(store.attachFile(path_));
    for (const auto& [key, value] : ints) store.setInt(key, value);
    for (const auto& [key, value] : floats) store.setFloat(key, value);
    for (const auto& [key, value] : strings) store.setString(key, value);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.dirty());
  }
  PrefsStore loaded;
  ASSERT_TRUE(loaded.attachFile(path_));
  // Loading fills the maps without counting as a change.
  EXPECT_FALSE(loaded.dirty());
  EXPECT_EQ(loaded.ints(), ints);
  EXPECT_EQ(loaded.strings(), strings);
  ASSERT_EQ(loaded.floats().size(), floats.size());
  for (const auto& [key, value] : floats) {
    // Compares bits because 0.0 == -0.0 would hide a lost sign. The fallback 99 is not among the
    // values, so a missing key cannot pass.
    EXPECT_EQ(engine::bitCast<std::uint32_t>(loaded.getFloat(key, 99.0f)),
              engine::bitCast<std::uint32_t>(value))
        << key;
  }
  EXPECT_TRUE(errors_.empty());

  // The file has exactly the three sections, and its backup the same contents.
  Json doc = Json::parse(readText(path_));
  EXPECT_EQ(doc.size(), 3u);
  EXPECT_TRUE(doc.at("int").is_object());
  EXPECT_TRUE(doc.at("float").is_object());
  EXPECT_TRUE(doc.at("string").is_object());
  // A single flush is enough to produce the backup.
  EXPECT_EQ(readText(PrefsStore::backupPath(path_)), readText(path_));
}

TEST_F(PrefsStoreTest, KeyOfAnotherTypeReadsAsDefault) {
  // No file is attached: the getters and setters work purely in memory.
  PrefsStore store;
  store.setInt("i", 5);
  store.setFloat("f", 2.5f);
  store.setString("s", "text");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  const Case cases[] = {
      {"i", 5, -1.0f, "default"},
      {"f", -1, 2.5f, "default"},
      {"s", -1, -1.0f, "text"},
      {"never written", -1, -1.0f, "default"},
  };
  // Each key is read as all three types. Just the type it was written with returns the value; no
  // conversion takes place, so the int 5 does not read as 5.0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.getInt(c.key, -1), c.asInt);
    EXPECT_EQ(store.getFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(store.getString(c.key, "default"), c.asString);
  }
  // With no fallback given, a mismatch yields 0, 0.0 or an empty string.
  EXPECT_EQ(store.getInt("f"), 0);
  EXPECT_EQ(store.getFloat("s"), 0.0f);
  EXPECT_EQ(store.getString("i"), "");
}

// A key lives under one type at a time, and writing another type removes the old entry. The final
// reload shows that the file drops it too.
TEST_F(PrefsStoreTest, WritingAnotherTypeMovesTheKeyAndSurvivesReload) {
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(path_));
  store.setInt("k", 3);
  store.setFloat("k", 1.5f);
  EXPECT_EQ(store.ints().count("k"), 0u);
  EXPECT_EQ(store.getInt("k", -1), -1);
  EXPECT_EQ(store.getFloat("k"), 1.5f);
  store.setString("k", "now text");
  EXPECT_EQ(store.floats().count("k"), 0u);
  EXPECT_EQ(store.getString("k"), "now text");
  ASSERT_TRUE(store.flush());
  // By now the file holds "k" as a string. This save must replace that entry, or the reload would
  // find the key in two sections.
  store.setInt("k", 9);
  ASSERT_TRUE(store.flush());
  store.detach();  // one store writes a file at a time

  PrefsStore loaded;
  ASSERT_TRUE(loaded.attachFile(path_));
  EXPECT_EQ(loaded.ints(), (PrefsStore::IntMap{{"k", 9}}));
  EXPECT_TRUE(loaded.floats().empty());
  EXPECT_TRUE(loaded.strings().empty());
}

// A flush is needed only after a real change, so writing an equal value or deleting an absent key
// must leave the store clean.
TEST_F(PrefsStoreTest, OnlyRealChangesMakeTheStoreDirty) {
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(path_));
  EXPECT_FALSE(store.dirty());
  store.setInt("a", 1);
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.flush());

  const std::vector<std::pair<const char*, std::function<void()>>> noChange{
      {"same int", [&] { store.setInt("a", 1); }},
      {"delete absent key", [&] { store.deleteKey("absent"); }},
  };
  for (const auto& [name, action] : noChange) {
    action();
    EXPECT_FALSE(store.dirty()) << name;
  }
  // The order of the rows matters: the float row changes the type of the 2 set just before, the
  // delete row needs "a" to exist still, and clear finds "z" left over.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"new int", [&] { store.setInt("a", 2); }},
      {"same number as float", [&] { store.setFloat("a", 2.0f); }},
      {"zero to negative zero",
       [&] {
         store.setFloat("z", 0.0f);
         // Flushes within the action so that the switch from 0 to -0 is the one change left to
         // detect. The two compare equal as floats, so the store has to tell them apart by sign.
         ASSERT_TRUE(store.flush());
         store.setFloat("z", -0.0f);
       }},
      {"delete key", [&] { store.deleteKey("a"); }},
      {"clear", [&] { store.clear(); }},
  };
  for (const auto& [name, action] : changes) {
    // Clears the flag, so each row is judged on its own change.
    ASSERT_TRUE(store.flush());
    action();
    EXPECT_TRUE(store.dirty()) << name;
  }
}

// A plain file stands where the folder should be. Attaching still succeeds, as there is no
// preferences file to read; the flush is what fails, and it must keep the value in memory and the
// dirty flag set for a later try.
TEST_F(PrefsStoreTest, FailedFlushLogsAndStaysDirty) {
  writeText(folder_.file("blocker"), "a file where a folder should be");
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(folder_.file("blocker/prefs.json")));
  store.setInt("a", 1);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(store.dirty());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("blocker/prefs.json"), std::string::npos) << errors_[0];
  EXPECT_EQ(store.getInt("a"), 1);
}

// Two levels of folders are missing, and the flush has to create both.
TEST_F(PrefsStoreTest, FlushCreatesMissingFolders) {
  const std::string nested = folder_.file("data/korvane/prefs.json");
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(nested));
  store.setInt("a", 1);
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(fs::is_regular_file(nested));
}

// Values set before attaching are dropped, not merged with the file. A missing file is a normal
// first start: attach returns true, logs nothing and creates nothing.
TEST_F(PrefsStoreTest, MissingFileGivesEmptyCleanStore) {
  PrefsStore store;
  store.setInt("left over", 1);
  EXPECT_TRUE(store.attachFile(path_));
  EXPECT_TRUE(store.ints().empty());
  EXPECT_TRUE(store.floats().empty());
  EXPECT_TRUE(store.strings().empty());
  EXPECT_FALSE(store.dirty());
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_TRUE(errors_.empty());
}

// The backup stands in for a missing main file, and attach still returns true because nothing was
// damaged.
TEST_F(PrefsStoreTest, MissingFileWithBackupRestoresTheBackup) {
  writeGoodState();
  fs::remove(path_);
  PrefsStore store;
  EXPECT_TRUE(store.attachFile(path_));
  expectGoodState(store);
  // The main file does not exist yet, so the restored state counts as unsaved and the next flush
  // writes it.
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(fs::exists(path_));
}

// One kind of damage and the detail that the log line has to give about it.
struct CorruptCase {
  const char* name;
  std::string contents;   // written over the main file
  const char* mentioned;  // part of the expected log line
};

// Adds the test parameter to the fixture, so each case has its own folder and log capture.
class PrefsCorruptFileTest : public PrefsStoreTest,
                             public ::testing::WithParamInterface<CorruptCase> {};

// A damaged file must be set aside byte for byte, the backup loaded in its place, and the whole
// event told in one error line.
TEST_P(PrefsCorruptFileTest, IsMovedAsideAndTheBackupLoaded) {
  const CorruptCase& c = GetParam();
  writeGoodState();
  // Removed first so that writeText creates a new file instead of rewriting the saved one in
  // place.
  fs::remove(path_);
  writeText(path_, c.contents);

  PrefsStore store;
  // False reports the damage even though usable values were loaded, so callers must not read it as
  // "nothing loaded".
  EXPECT_FALSE(store.attachFile(path_));
  expectGoodState(store);
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(readText(PrefsStore::corruptPath(path_)), c.contents);
  // One line names the file, the place or kind of the damage, and the use of the backup.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find(path_), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find(c.mentioned), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("backup"), std::string::npos) << errors_[0];

  // The next flush writes a good main file again.
  ASSERT_TRUE(store.flush());
  // Gives up the file so that the second store can attach for writing.
  store.detach();
  PrefsStore reloaded;
  EXPECT_TRUE(reloaded.attachFile(path_));
  expectGoodState(reloaded);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsCorruptFileTest,
    ::testing::Values(CorruptCase{"empty", "", "line 1, column 1"},
                      CorruptCase{"truncated", "{\"int\": {\"Cash\": 15", "line 1, column 20"},
                      CorruptCase{"trailing comma", "{\"int\": {\n  \"a\": 1,\n}}",
                                  "line 3, column 1"},
                      CorruptCase{"binary", std::string("\x00\xff\xfe", 3), "parse error"},
                      CorruptCase{"array", "[1, 2]", "array"}, CorruptCase{"null", "null", "null"}),
    [](const auto& info) {
      // gtest accepts just letters, digits and underscores in such names, so "trailing comma"
      // becomes "trailing_comma".
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

// A folder is not a damaged file: it is the user's, and nothing is moved or made beside it.
TEST_F(PrefsStoreTest, AFolderIsRefusedAndLeftWhereItIs) {
  fs::create_directory(path_);
  // Both kinds of access must refuse in the same way, leaving the store unattached with the reason
  // in attachError().
  for (PrefsStore::Access access : {PrefsStore::Access::ReadWrite, PrefsStore::Access::ReadOnly}) {
    PrefsStore store;
    EXPECT_FALSE(store.attachFile(path_, access));
    EXPECT_EQ(store.attachFailure(), PrefsStore::AttachFailure::Unreadable);
    EXPECT_FALSE(store.attached());
    EXPECT_NE(store.attachError().find("it is a folder"), std::string::npos) << store.attachError();
  }
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_FALSE(fs::exists(PrefsStore::corruptPath(path_)));
  // Not even a lock file may be left behind by the refused attempt.
  EXPECT_FALSE(fs::exists(PrefsStore::lockPath(path_)));
}

// With nothing to fall back on the store starts empty, but the damaged text is still moved aside
// instead of being lost.
TEST_F(PrefsStoreTest, CorruptFileWithoutBackupStartsEmpty) {
  writeText(path_, "{ not json");
  PrefsStore store;
  EXPECT_FALSE(store.attachFile(path_));
  EXPECT_TRUE(store.ints().empty());
  EXPECT_TRUE(fs::exists(PrefsStore::corruptPath(path_)));
  EXPECT_FALSE(fs::exists(path_));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("no backup"), std::string::npos) << errors_[0];
}

// The file is well-formed JSON, so it is not treated as corrupt: attach returns true, good entries
// load, and the bad ones are gathered into one error line.
TEST_F(PrefsStoreTest, WrongTypedValuesAreSkippedAndReported) {
  // Nothing is coerced into an int: 1.5 is not cut to 1, 99999999999 exceeds the int range, and
  // true is not 1. A float does accept the whole number 2, but not 1e300. "whole" appears in two
  // sections; the float entry is kept and the string one reported.
  writeText(path_, R"({
    "int": {"text": "x", "ok int": 2, "fraction": 1.5, "huge": 99999999999, "flag": true},
    "float": {"text": "y", "whole": 2, "too big": 1e300, "nothing": null, "ok float": 0.25},
    "string": {"number": 5, "ok string": "fine", "whole": "again"},
    "bool": {"x": true}
  })");
  PrefsStore store;
  EXPECT_TRUE(store.attachFile(path_));
  EXPECT_EQ(store.ints(), (PrefsStore::IntMap{{"ok int", 2}}));
  EXPECT_EQ(store.floats(), (PrefsStore::FloatMap{{"ok float", 0.25f}, {"whole", 2.0f}}));
  EXPECT_EQ(store.strings(), (PrefsStore::StringMap{{"ok string", "fine"}}));
  EXPECT_FALSE(fs::exists(PrefsStore::corruptPath(path_)));
  ASSERT_EQ(errors_.size(), 1u);
  for (const char* named :
       {"\"text\" in \"int\"", "\"fraction\"", "\"huge\"", "\"flag\"", "\"text\" in \"float\"",
        "\"too big\"", "\"nothing\"", "\"number\"", "\"whole\" in \"string\"", "\"bool\""}) {
    EXPECT_NE(errors_[0].find(named), std::string::npos) << named << " in: " << errors_[0];
  }
}

// JSON has no way to write NaN or infinity. Those values are left out with one error line, and the
// rest of the save goes ahead.
TEST_F(PrefsStoreTest, UnsavableValuesDoNotBreakTheSave) {
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(path_));
  store.setFloat("nan", std::nanf(""));
  store.setFloat("inf", std::numeric_limits<float>::infinity());
  // The literal is split because a hex escape takes in all the hex digits that follow, and "b" is
  // one of them.
  store.setString("bad utf8", std::string("a\xff"
                                          "b"));
  store.setInt("kept", 4);
  ASSERT_TRUE(store.flush());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("\"nan\""), std::string::npos) << errors_[0];
  store.detach();

  // Emptied so that the next check covers the load alone: the saved file must read back without
  // complaint.
  errors_.clear();
  PrefsStore loaded;
  ASSERT_TRUE(loaded.attachFile(path_));
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(loaded.getInt("kept"), 4);
  EXPECT_FALSE(loaded.hasKey("nan"));
  // The invalid byte 0xff comes back as the UTF-8 form of U+FFFD, the replacement character.
  EXPECT_EQ(loaded.getString("bad utf8"),
            "a\xef\xbf\xbd"
            "b");
}

// A writing store holds a lock on its file. A second writer is turned away until the first
// detaches, while a reader may attach meanwhile but cannot flush.
TEST_F(PrefsStoreTest, ASecondStoreOnTheSameFileIsRefusedUntilTheFirstLetsGo) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build has no file locks: a page is its store's one writer";
#endif
  PrefsStore first;
  ASSERT_TRUE(first.attachFile(path_));
  first.setInt("Cash", 420);
  PrefsStore second;
  second.setInt("left over", 1);
  EXPECT_FALSE(second.attachFile(path_));
  EXPECT_EQ(second.attachFailure(), PrefsStore::AttachFailure::Locked);
  EXPECT_FALSE(second.attached());
  // Even a refused attach discards what the store held before.
  EXPECT_TRUE(second.ints().empty());
  EXPECT_NE(second.attachError().find("in use by another korvane process"), std::string::npos);
  // Read-only access takes no lock.
  PrefsStore reader;
  EXPECT_TRUE(reader.attachFile(path_, PrefsStore::Access::ReadOnly));
  EXPECT_FALSE(reader.flush());
  first.detach();
  // The same object can try again after a refusal, once the lock is free.
  EXPECT_TRUE(second.attachFile(path_));
}

// Another program rewrites the file while the store is attached. The next flush still saves the
// game's value, but first puts the foreign contents in a separate file and names that file in the
// log.
TEST_F(PrefsStoreTest, AFileChangedUnderneathIsKeptBeforeTheGameWrites) {
  writeGoodState();
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(path_));
  const std::string external = R"({"int": {"Cash": 99999}, "float": {}, "string": {}})";
  writeText(path_, external);
  store.setInt("Cash", 1600);
  ASSERT_TRUE(store.flush());
  // The name of the kept file is known by its prefix alone, so the folder is searched for it.
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    if (entry.path().string().starts_with(PrefsStore::externalPrefix(path_)))
      kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readText(kept[0].string()), external);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("changed by another program"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find(kept[0].string()), std::string::npos) << errors_[0];

  // The store's own saves, and a file touched but not changed, are no external change.
  store.setInt("Cash", 1700);
  ASSERT_TRUE(store.flush());
  // A newer time with the same contents must not count as an edit; the error count stays at 1.
  fs::last_write_time(path_, fs::last_write_time(path_) + std::chrono::seconds(5));
  store.setInt("Cash", 1800);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(errors_.size(), 1u);
}

// Another program's edit that keeps the size and the modification time is still seen: the
// store compares the contents it read with what is there.
TEST_F(PrefsStoreTest, AnEditKeepingSizeAndTimeIsStillKept) {
  writeGoodState();
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(path_));
  const std::string before = readText(path_);
  const auto time = fs::last_write_time(path_);
  std::string edited = before;
  // "1500" and "9999" have the same length, so the file size does not change.
  edited.replace(edited.find("1500"), 4, "9999");
  writeText(path_, edited);
  // Writing has moved the modification time, so it is put back afterwards.
  fs::last_write_time(path_, time);
  // Guards the setup: if the size differed, the test would no longer show that contents are
  // compared.
  ASSERT_EQ(fs::file_size(path_), before.size());
  store.setInt("Cash", 1600);
  ASSERT_TRUE(store.flush());
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    if (entry.path().string().starts_with(PrefsStore::externalPrefix(path_)))
      kept.push_back(entry.path().string());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readText(kept[0]), edited);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("changed by another program"), std::string::npos) << errors_[0];
}

// Every finite float, saved as its shortest text, loads back bit for bit.
TEST_F(PrefsStoreTest, FloatsRoundTripThroughTheirShortestText) {
  // A fixed seed produces the same floats on each run, so a failure can be repeated.
  std::mt19937 random(7);
  PrefsStore::FloatMap floats{{"a third", 1.0f / 3.0f},
                              {"largest", std::numeric_limits<float>::max()},
                              {"lowest", std::numeric_limits<float>::lowest()},
                              {"smallest normal", std::numeric_limits<float>::min()},
                              {"smallest subnormal", std::numeric_limits<float>::denorm_min()}};
  while (floats.size() < 20000) {
    // Random bit patterns reach all magnitudes, subnormals included, which a uniform range of
    // values would hardly do. Patterns for NaN and infinity are discarded, as they cannot be
    // saved.
    const float f = engine::bitCast<float>(static_cast<std::uint32_t>(random()));
    // The current size makes the key unique; the five named entries come first, so the first
    // random one is "f5".
    if (std::isfinite(f)) floats.emplace("f" + std::to_string(floats.size()), f);
  }
  {
    PrefsStore store;
    ASSERT_TRUE(store.attachFile(path_));
    for (const auto& [key, value] : floats) store.setFloat(key, value);
    store.setFloat("volume", 0.35f);
    store.setFloat("whole", 2.0f);
    ASSERT_TRUE(store.flush());
  }
  const std::string text = readText(path_);
  // The text must be the short 0.35, not the longer decimal expansion of the nearest float. A
  // whole number keeps its ".0", and as the last key of its section it has no comma after it.
  EXPECT_NE(text.find("\"volume\": 0.35,"), std::string::npos);
  EXPECT_NE(text.find("\"whole\": 2.0\n"), std::string::npos);
  PrefsStore loaded;
  ASSERT_TRUE(loaded.attachFile(path_));
  // The fallback NAN matches no stored value's bits, so a lost key fails here too.
  for (const auto& [key, value] : floats)
    ASSERT_EQ(engine::bitCast<std::uint32_t>(loaded.getFloat(key, NAN)),
              engine::bitCast<std::uint32_t>(value))
        << key << " " << value;
  EXPECT_TRUE(errors_.empty());
}

// A broken backup must not stop the main save or fill the log: twenty saves give one error, and
// the later repair gives one message.
TEST_F(PrefsStoreTest, ABackupThatCannotBeRefreshedIsReportedOnceAndItsRecoveryToo) {
  std::vector<std::string> infos;
  // Replaces the fixture's sink to collect the other levels too, since recovery is not logged as
  // an error. TearDown still puts the original sink back.
  engine::log::setSink([&](engine::log::Level level, std::string_view line) {
    (level == engine::log::Level::Error ? errors_ : infos).emplace_back(line);
  });
  writeGoodState();
  const std::string backup = PrefsStore::backupPath(path_);
  fs::remove(backup);
  // A folder with something in it cannot be replaced by a file, so refreshing the backup keeps
  // failing.
  fs::create_directories(backup + "/in the way");
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(path_));
  for (int i = 0; i < 20; ++i) {
    store.setInt("a", i);
    ASSERT_TRUE(store.flush());  // the file itself is saved every time
  }
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("cannot refresh its backup " + backup), std::string::npos)
      << errors_[0];
  fs::remove_all(backup);
  // Waits until the first retry is due, with 100 ms to spare; the backup is not tried again before
  // that.
  std::this_thread::sleep_for(PrefsStore::kFirstRetryDelay + std::chrono::milliseconds(100));
  // A new value, so that the flush has something to write.
  store.setInt("a", 100);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(errors_.size(), 1u);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_NE(infos[0].find("refreshed the backup " + backup + " again"), std::string::npos)
      << infos[0];
  EXPECT_EQ(readText(backup), readText(path_));
}

// flushIfDue holds back after a failure, while flush tries regardless of the wait. The first
// success afterwards ends the failing state and is logged once.
TEST_F(PrefsStoreTest, AFailedSaveWaitsBeforeRetryingAndReportsTheRecovery) {
  std::vector<std::string> infos;
  engine::log::setSink([&](engine::log::Level level, std::string_view line) {
    (level == engine::log::Level::Error ? errors_ : infos).emplace_back(line);
  });
  writeText(folder_.file("blocker"), "a file where a folder should be");
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(folder_.file("blocker/prefs.json")));
  store.setInt("a", 1);
  EXPECT_FALSE(store.flushIfDue());
  EXPECT_TRUE(store.failing());
  // The hundred calls run well within the waiting time and stand for a game that keeps changing
  // values frame by frame.
  for (int frame = 0; frame < 100; ++frame) {
    store.setInt("a", frame);
    EXPECT_FALSE(store.flushIfDue());  // waiting: not even tried
  }
  EXPECT_FALSE(store.flush());  // tried, still failing, not reported again
  EXPECT_EQ(errors_.size(), 1u);
  // With the plain file out of the way, the flush can create the folder it needs.
  fs::remove(folder_.file("blocker"));
  ASSERT_TRUE(store.flush());
  EXPECT_FALSE(store.failing());
  ASSERT_EQ(infos.size(), 1u);
  // Two attempts failed, the first flushIfDue and the direct flush. The hundred calls made while
  // waiting do not count.
  EXPECT_NE(infos[0].find("saved " + folder_.file("blocker/prefs.json") + " again after 2"),
            std::string::npos)
      << infos[0];
}

TEST_F(PrefsStoreTest, ADanglingSymlinkGetsItsTargetWritten) {
  fs::create_directory(folder_.file("real"));
  // The link's text is relative, so it is resolved from the folder that holds the link, not from
  // the working directory.
  fs::create_symlink("real/state.json", path_);
  PrefsStore store;
  ASSERT_TRUE(store.attachFile(path_));
  // weakly_canonical accepts a path whose last part does not exist yet, as is the case here before
  // the first save.
  EXPECT_EQ(store.target(), fs::weakly_canonical(folder_.file("real/state.json")).string());
  store.setInt("Cash", 5);
  ASSERT_TRUE(store.flush());
  // The save has to go through the link; replacing the link with a regular file would cut it off
  // from its target. The backup goes beside the target as well.
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(Json::parse(readText(folder_.file("real/state.json")))["int"]["Cash"], 5);
  EXPECT_TRUE(fs::exists(folder_.file("real/state.json.bak")));
}

// XDG_DATA_HOME counts only when it is an absolute path. Unset, empty and relative values all fall
// back to the folder under HOME.
TEST(PrefsDefaultPathTest, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/korvane/prefs.json"},
      {nullptr, "/home/p", "/home/p/.local/share/korvane/prefs.json"},
      {"", "/home/p", "/home/p/.local/share/korvane/prefs.json"},
      {"relative/dir", "/home/p", "/home/p/.local/share/korvane/prefs.json"},
  };
  // Copies the value, since the pointer from getenv may not survive a later setenv. An empty
  // optional keeps "unset" apart from "set to an empty string".
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  auto restore = [](const char* name, const std::optional<std::string>& value) {
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  };
  const auto xdg = saved("XDG_DATA_HOME");
  const auto home = saved("HOME");
  for (const Case& c : cases) {
    c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", c.home, 1);
    // Non-fatal, so a mismatch still lets the loop finish and the environment be restored below.
    EXPECT_EQ(PrefsStore::defaultPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  // Other tests in this process read the same environment, so both variables are put back, or
  // unset again if they were unset.
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

TEST(PrefsFacadeTest, StaticCallsReachTheOneStore) {
  // The store behind the static calls is shared by the whole process, so the test empties it
  // before and after.
  engine::Prefs::deleteAll();
  engine::Prefs::setInt("Cash", 10);
  engine::Prefs::setString("name", "x");
  EXPECT_EQ(engine::Prefs::store().getInt("Cash"), 10);
  EXPECT_TRUE(engine::Prefs::hasKey("name"));
  // Changes the key's type through the static calls, which must drop the string just as a store of
  // one's own does.
  engine::Prefs::setFloat("name", 0.5f);
  EXPECT_EQ(engine::Prefs::getString("name", "gone"), "gone");
  EXPECT_EQ(engine::Prefs::getFloat("name"), 0.5f);
  engine::Prefs::deleteKey("Cash");
  EXPECT_EQ(engine::Prefs::getInt("Cash", 7), 7);
  engine::Prefs::save();  // no file attached: stays in memory, no error
  EXPECT_TRUE(engine::Prefs::store().dirty());
  engine::Prefs::deleteAll();
  EXPECT_FALSE(engine::Prefs::hasKey("name"));
}

// --- A writer killed at random moments never leaves a torn or mixed file. ---

constexpr int kKeysPerType = 70;

// The type is part of the name, so the three groups of keys never collide; a shared name would
// move a key from one type to another.
std::string intKey(int i) {
  return "int key " + std::to_string(i);
}
std::string floatKey(int i) {
  return "float key " + std::to_string(i);
}
std::string stringKey(int i) {
  return "string key " + std::to_string(i);
}
// The half is exact in binary for the counters reached here, so saved and expected values can be
// compared for equality.
float floatFor(int counter) {
  return static_cast<float>(counter) + 0.5f;
}
std::string stringFor(int counter) {
  return "value " + std::to_string(counter);
}

// Child process: continues from the file's counter and rewrites every key with each step,
// reporting on `readyFd` once the file is loaded. Never returns: leaving through _exit keeps
// it out of the test framework.
[[noreturn]] void runWriter(const std::string& path, int readyFd) {
  // The exit codes differ (3 for attach, 4 for flush, 5 for an exception, 6 for the pipe), so the
  // status printed by the parent tells what went wrong.
  try {
    // Drops the sink inherited from the parent process, so the child logs nothing.
    engine::log::setSink(nullptr);
    PrefsStore store;
    if (!store.attachFile(path)) ::_exit(3);
    const char ready = 1;
    // One byte tells the parent that loading is over; its value is not looked at.
    if (::write(readyFd, &ready, 1) != 1) ::_exit(6);
    ::close(readyFd);
    // Carries on from the last saved step, so the counter grows across rounds. A file that does
    // not exist yet reads as 0, and the first save is step 1.
    int counter = store.getInt("counter");
    for (;;) {
      ++counter;
      store.setInt("counter", counter);
      // All the values are set before the one flush, so a complete save holds a single counter
      // throughout; any mixture on disk would show.
      for (int i = 0; i < kKeysPerType; ++i) {
        store.setInt(intKey(i), counter);
        store.setFloat(floatKey(i), floatFor(counter));
        store.setString(stringKey(i), stringFor(counter));
      }
      // This key changes type with every step.
      if (counter % 2 == 0) {
        // Even steps store an int and odd ones a string. A file with "moving" under both types, or
        // under the wrong one for its counter, betrays a mixed save.
        store.setInt("moving", counter);
      } else {
        store.setString("moving", stringFor(counter));
      }
      if (!store.flush()) ::_exit(4);
    }
  } catch (...) {
    ::_exit(5);
  }
}

// The whole file the writer saves at step `counter`.
Json savedAt(int counter) {
  // Mirrors what runWriter sets, key by key; a change to one must be made in the other or the
  // comparison fails.
  Json ints = Json::object(), floats = Json::object(), strings = Json::object();
  ints["counter"] = counter;
  for (int i = 0; i < kKeysPerType; ++i) {
    ints[intKey(i)] = counter;
    floats[floatKey(i)] = static_cast<double>(floatFor(counter));
    strings[stringKey(i)] = stringFor(counter);
  }
  if (counter % 2 == 0) {
    ints["moving"] = counter;
  } else {
    strings["moving"] = stringFor(counter);
  }
  return Json{{"int", ints}, {"float", floats}, {"string", strings}};
}

// The step a file on disk holds; a test failure when its keys mix steps.
int savedStep(const std::string& path) {
  Json doc = Json::parse(readText(path));  // throws on a torn file
  // The counter says which step the file claims to be, and all the other keys are then held
  // against that step.
  const int counter = doc.at("int").at("counter").get<int>();
  EXPECT_EQ(doc, savedAt(counter)) << path;
  return counter;
}

// Five cases of 200 kills each (1,000 in all), run side by side by ctest.
class PrefsStoreKillTest : public ::testing::TestWithParam<unsigned> {};

// Starts a writer, kills it at a random moment and inspects the files, 200 times on the same path.
// Each round picks up the state left by the one before, so the saved counters may stand still but
// must not go back.
TEST_P(PrefsStoreKillTest, KilledWriterLeavesOldOrNewStateOnDisk) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build cannot start a writer process to kill";
#endif
  TempFolder folder;
  const std::string path = folder.file("prefs.json");
  const std::string backup = PrefsStore::backupPath(path);
  // The seed comes from the parameter, so the cases draw different delays and each can be
  // repeated. The kill itself still depends on timing.
  std::mt19937 rng(GetParam());
  // Up to 10 ms, so that kills fall at varying points of a save.
  std::uniform_int_distribution<int> delayMicros(0, 10000);
  int lastCounter = 0;
  int lastBackupCounter = 0;

  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int ready[2];
    // O_CLOEXEC would close the pipe in a program started by exec; the fork below keeps both ends
    // open, so each side closes the one it does not use.
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      ::close(ready[0]);
      // Does not return, so the child never runs the checks below.
      runWriter(path, ready[1]);
    }
    ::close(ready[1]);
    // The random delay starts once the writer has loaded the file, so it lands among saves.
    char byte = 0;
    // The parent has already closed its own write end, so if the child dies early the read returns
    // 0 instead of waiting forever.
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    EXPECT_TRUE(started) << "writer failed before it was ready";

    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    // The files may be read only after this: once the child has been reaped, nothing writes to
    // them any more.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A writer that ended by itself, for instance because attaching or saving failed, must not
    // pass as a killed one.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "writer stopped on its own with status " << status;

    if (!fs::exists(path)) {
      // Only before the very first save has landed.
      ASSERT_EQ(lastCounter, 0);
      continue;
    }
    int counter = 0;
    ASSERT_NO_THROW(counter = savedStep(path)) << readText(path);
    // Equal is allowed, because a kill may come before the round's first save is complete.
    ASSERT_GE(counter, lastCounter);
    lastCounter = counter;
    // The backup is refreshed right after the main file, so it never runs ahead of it.
    if (fs::exists(backup)) {
      int backupCounter = 0;
      // The backup is held to the same standard as the main file: readable and from a single step.
      ASSERT_NO_THROW(backupCounter = savedStep(backup)) << readText(backup);
      ASSERT_LE(backupCounter, counter);
      // The backup may lag behind the main file, but must not fall back to an older step than in
      // an earlier round.
      ASSERT_GE(backupCounter, lastBackupCounter);
      lastBackupCounter = backupCounter;
    }
    // savedStep reports mixed keys without stopping the test, so the loop ends here and the first
    // broken state stays in the folder's files unchanged by further rounds.
    if (::testing::Test::HasFailure()) break;
  }
  // The writer got through many saves, so the checks above saw real state changes.
  EXPECT_GT(lastCounter, 10);
}

// Each seed is a test of its own with its own temporary folder, which is what lets the cases run
// side by side.
INSTANTIATE_TEST_SUITE_P(Prefs, PrefsStoreKillTest, ::testing::Values(20240611u, 1u, 2u, 3u, 4u));

}  // namespace
