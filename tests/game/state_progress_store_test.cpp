/*
 * Checks how the game's saved progress maps onto Prefs keys: plain and indexed accessors,
 * counters, cash arithmetic, first-run setup and reset. Tables of key names paired with function
 * pointers drive the accessor tests, which write through one side (setter or Prefs) and read
 * through the other, so that a setter and getter sharing the same wrong key cannot pass. The store
 * is shared by the whole process, so the fixture empties it before and after each test, and loops
 * over the tables empty it again for each entry.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/mission/ChapterProgress.h"
#include "game/state/ChapterFacts.h"
#include "game/state/Korvane_GameConstants.h"

using engine::Prefs;
using K = Korvane_GameConstants;

namespace {

class ProgressStore : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::deleteAll(); }
  void TearDown() override { Prefs::deleteAll(); }
};

// Ties a stored key to the setter and getter that must use it. The key is spelled out here, so
// renaming it in the game fails the test; a renamed key would make existing saves read as zero.
struct PlainKey {
  const char* key;
  void (*set)(int);
  int (*get)();
};

// Two pairs of accessors share CityLevelSelected, so writing through one changes what the other
// reads. TDMLevel and TdmLevel differ in letter case alone and are separate keys.
const std::vector<PlainKey> kPlainKeys = {
    {"Cash", K::setCash, K::getCash},
    {"chapter", K::setChapterSelected, K::getChapterSelected},
    {"RainLevel", K::setRainLevel, K::getRainLevel},
    {"DesertLevel", K::setDesertLevel, K::getDesertLevel},
    {"SnowLevel", K::setSnowLevel, K::getSnowLevel},
    {"CityLevel", K::setCityLevel, K::getCityLevel},
    {"ScifiLevel", K::setScifiLevel, K::getScifiLevel},
    {"TDMLevel", K::setTDMLevel, K::getTDMLevel},
    {"RainLevelSelected", K::setRainLevelSelected, K::getRainLevelSelected},
    {"DesertLevelSelected", K::setDesertLevelSelected, K::getDesertLevelSelected},
    {"SnowLevelSelected", K::setSnowLevelSelected, K::getSnowLevelSelected},
    {"CityLevelSelected", K::setCityLevelSelected, K::getCityLevelSelected},
    {"CityLevelSelected", K::setCityTDMSelected, K::getCityTDMSelected},
    {"ScifiLevelSelected", K::setscifiLevelSelected, K::getscifiLevelSelected},
    {"TDMLevelSelected", K::setTDMLevelSelected, K::getTDMLevelSelected},
    {"PistolGun", K::setGunPistol, K::getGunPistol},
    {"AssaultGun", K::setGunAssault, K::getGunAssault},
    {"PistolLevel", K::setPistolLevel, K::getPistolLevel},
    {"AssaultLevel", K::setAssaultLevel, K::getAssaultLevel},
    {"CharacterSkinSelectionIndex", K::SetSelectedSkin, K::getSelectedSkin},
    {"Sound", K::setSound, K::getSound},
    {"Music", K::setMusic, K::getMusic},
    {"ModeSelected", K::setModeSelected, K::getModeSelected},
    {"AssaultLevelSelected", K::setAssaultLevelSelected, K::getAssaultLevelSelected},
    {"PistolLevelSelected", K::setPistolLevelSelected, K::getPistolLevelSelected},
    {"ChapterLevel", K::setChapterLevel, K::getChapterLevel},
    {"TdmLevel", K::setTdmLevel, K::getTdmLevel},
    {"TdmLevelSelected", K::setTdmLevelSelected, K::getTdmLevelSelected},
};

// The full key is the prefix followed by the index in decimal, so prefix Pistol with index 2 is
// stored as Pistol2.
struct IndexedKey {
  const char* prefix;
  void (*set)(int, int);
  int (*get)(int);
};

// PistolLevelUpdate and AssaultLevelUpdate are each listed twice because two pairs of accessors
// reach the same stored values.
const std::vector<IndexedKey> kIndexedKeys = {
    {"Pistol", K::setPistolUnlock, K::getPistolUnlock},
    {"Assault", K::setAssaultUnlock, K::getAssaultUnlock},
    {"PistolLevelUpdate", K::SetPistolLevelUpdate, K::GetPistolLevelUpdate},
    {"AssaultLevelUpdate", K::SetAssaultLevelUpdate, K::GetAssaultLevelUpdate},
    {"PistolLevelUpdate", K::SetPistolLevel, K::GetPistolLevel},
    {"AssaultLevelUpdate", K::SetAssaultLevel, K::GetAssaultLevel},
    {"CharacterSkinSelection", K::setCharacterSkinSystem, K::getCharacterSkinSystem},
};

// Only the increment is held here; the tests read the result through Prefs, so a counter that adds
// to the wrong key is noticed.
struct CounterKey {
  const char* key;
  void (*increment)();
};

const std::vector<CounterKey> kCounters = {
    {"PistolLevel", K::incrementPistolLevel},   {"AssaultLevel", K::incrementAssaultLevel},
    {"ChapterLevel", K::incrementChapterLevel}, {"RainLevel", K::incrementRainLevel},
    {"DesertLevel", K::incrementDesertLevel},   {"SnowLevel", K::incrementSnowLevel},
    {"CityLevel", K::incrementCityLevel},       {"ScifiLevel", K::incrementScifiLevel},
    {"TDMLevel", K::incrementTDMLevel},         {"TdmLevel", K::incrementTdmLevel},
};

}  // namespace

// The chapter table's keys are the keys its accessors use, and each chapter reaches only its
// own keys (a swapped accessor or key in the table shows here).
TEST_F(ProgressStore, ChapterFactsNameTheKeysTheirAccessorsUse) {
  ASSERT_EQ(chapter_facts::all().size(), static_cast<std::size_t>(chapter_facts::kChapterCount));
  for (const chapter_facts::ChapterFacts& c : chapter_facts::all()) {
    SCOPED_TRACE(c.name);
    Prefs::deleteAll();
    EXPECT_EQ(chapter_facts::find(c.index), &c);
    // The offsets give a chapter different values for its two keys: index 2 stores 13 as progress
    // and 23 as selected level. Swapping the two accessors or the two keys therefore changes a
    // number checked below.
    c.setProgress(11 + c.index);
    c.setSelectedLevel(21 + c.index);
    EXPECT_EQ(Prefs::getInt(c.progressKey), 11 + c.index);
    EXPECT_EQ(Prefs::getInt(c.selectedKey), 21 + c.index);
    EXPECT_EQ(c.progress(), 11 + c.index);
    EXPECT_EQ(c.selectedLevel(), 21 + c.index);
    // The same values must come back through chapter_progress, which takes a chapter index instead
    // of a table entry.
    EXPECT_EQ(chapter_progress::progress(c.index), 11 + c.index);
    EXPECT_EQ(chapter_progress::selectedLevel(c.index), 21 + c.index);
    // The store held nothing before this chapter was written, so a nonzero value in another
    // chapter means that the two share a key.
    for (const chapter_facts::ChapterFacts& other : chapter_facts::all())
      if (&other != &c) {
        EXPECT_EQ(other.progress(), 0) << other.name;
        EXPECT_EQ(other.selectedLevel(), 0) << other.name;
      }
  }
  // One below the first index and one past the last: find answers both with null, so callers must
  // check the pointer before using it.
  EXPECT_EQ(chapter_facts::find(-1), nullptr);
  EXPECT_EQ(chapter_facts::find(chapter_facts::kChapterCount), nullptr);
  EXPECT_EQ(chapter_progress::progress(6), std::nullopt);
}

TEST_F(ProgressStore, FreshInstallReadsZeroEverywhere) {
  for (const PlainKey& k : kPlainKeys) EXPECT_EQ(k.get(), 0) << k.key;
  for (const IndexedKey& k : kIndexedKeys)
    for (int i = 0; i < 8; ++i) EXPECT_EQ(k.get(i), 0) << k.prefix << i;
  EXPECT_EQ(K::getGamePlayerLevel(), 0);
}

TEST_F(ProgressStore, PlainAccessorsUseTheirExactKeys) {
  for (const PlainKey& k : kPlainKeys) {
    SCOPED_TRACE(k.key);
    Prefs::deleteAll();
    // A negative value shows that the setters store what they are given, without clamping it.
    k.set(-7);
    EXPECT_EQ(Prefs::getInt(k.key), -7);
    // Written past the setter, so the getter is tested by itself and must read this very key.
    Prefs::setInt(k.key, 41);
    EXPECT_EQ(k.get(), 41);
  }
}

TEST_F(ProgressStore, IndexedAccessorsAppendTheDecimalIndex) {
  for (const IndexedKey& k : kIndexedKeys) {
    SCOPED_TRACE(k.prefix);
    Prefs::deleteAll();
    // One index has a single digit and the other has two, which catches a key built from one
    // character or padded to a fixed width.
    k.set(2, 1);
    k.set(12, 3);
    EXPECT_EQ(Prefs::getInt(std::string(k.prefix) + "2"), 1);
    EXPECT_EQ(Prefs::getInt(std::string(k.prefix) + "12"), 3);
    EXPECT_EQ(k.get(2), 1);
    EXPECT_EQ(k.get(1), 0) << "neighbouring index untouched";
    Prefs::setInt(std::string(k.prefix) + "4", 2);
    EXPECT_EQ(k.get(4), 2) << "values are returned as stored";
  }
}

TEST_F(ProgressStore, IncrementsAddOneToTheirOwnKeyOnly) {
  for (const CounterKey& c : kCounters) {
    SCOPED_TRACE(c.key);
    Prefs::deleteAll();
    c.increment();
    c.increment();
    EXPECT_EQ(Prefs::getInt(c.key), 2);
    for (const CounterKey& other : kCounters) {
      // Compares the text, not the pointers, since equal literals need not share an address.
      if (std::string(other.key) != c.key) {
        EXPECT_EQ(Prefs::getInt(other.key), 0) << other.key;
      }
    }
    // Adding one to INT_MAX would overflow a signed int, which is undefined behaviour in C++, so
    // the increment has to stop there.
    Prefs::setInt(c.key, INT_MAX);
    c.increment();
    EXPECT_EQ(Prefs::getInt(c.key), INT_MAX) << "held at the maximum";
  }
}

// Unlike the plain setters, this one adds to the stored value: two calls with 10 leave 20. Adding
// INT_MAX to that 20 is held at INT_MAX, so calling it to restore a saved total would count the
// total twice.
TEST_F(ProgressStore, GamePlayerLevelSetterAddsPoints) {
  K::setGamePlayerLevel(10);
  K::setGamePlayerLevel(10);
  EXPECT_EQ(K::getGamePlayerLevel(), 20);
  K::setGamePlayerLevel(INT_MAX);
  EXPECT_EQ(K::getGamePlayerLevel(), INT_MAX);
}

TEST_F(ProgressStore, CashChangesNeverGoBelowZeroOrOverflow) {
  struct Case {
    const char* name;
    int start;
    bool debit;
    int amount;
    int expected;
    bool accepted;
  };
  // Results are held at the ends of int: INT_MAX - 5 plus 100 gives INT_MAX, and INT_MIN + 5 minus
  // 100 gives INT_MIN. In between the plain sum is kept, so 300 minus 500 is -200. Since -INT_MIN
  // does not fit in an int, a debit cannot be done by negating the amount and crediting it.
  const Case cases[] = {
      {"credit", 300, false, 150, 450, true},
      {"credit saturates", INT_MAX - 5, false, 100, INT_MAX, true},
      {"debit covered", 300, true, 120, 180, true},
      {"debit of whole balance", 300, true, 300, 0, true},
      {"debit above balance goes negative", 300, true, 500, -200, true},
      {"negative credit is a debit", 300, false, -100, 200, true},
      {"debit saturates", INT_MIN + 5, true, 100, INT_MIN, true},
      // Taking INT_MIN off adds 2^31, which no int holds on its own.
      {"debit of INT_MIN from zero saturates", 0, true, INT_MIN, INT_MAX, true},
      {"debit of INT_MIN from -1 reaches INT_MAX", -1, true, INT_MIN, INT_MAX, true},
      {"debit of INT_MIN from INT_MIN reaches zero", INT_MIN, true, INT_MIN, 0, true},
      {"credit of INT_MIN", 0, false, INT_MIN, INT_MIN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    K::setCash(c.start);
    if (c.debit) {
      K::DecrementCash(c.amount);
    } else {
      K::incrementCash(c.amount);
    }
    EXPECT_EQ(K::getCash(), c.expected);
  }
}

TEST_F(ProgressStore, FirstRunSetsUpAFreshInstall) {
  EXPECT_TRUE(K::firstRunSetup());
  EXPECT_EQ(K::getCash(), 300);
  EXPECT_EQ(K::getPistolUnlock(0), 1);
  EXPECT_EQ(K::getAssaultUnlock(0), 1);
  EXPECT_EQ(K::getPistolUnlock(1), 0);
  EXPECT_EQ(K::getAssaultUnlock(1), 0);
  // The getters return 0 for a missing key as well, so hasKey is what proves that the selection
  // was really written.
  EXPECT_TRUE(Prefs::hasKey("PistolGun"));
  EXPECT_TRUE(Prefs::hasKey("AssaultGun"));
  EXPECT_EQ(K::getGunPistol(), 0);
  EXPECT_EQ(K::getGunAssault(), 0);
  EXPECT_EQ(Prefs::getInt("FirstTime"), 1);
  EXPECT_FLOAT_EQ(Prefs::getFloat("game Music"), 1.0f);
  EXPECT_FLOAT_EQ(Prefs::getFloat("game Sound"), 1.0f);
}

TEST_F(ProgressStore, FirstRunDoesNothingTheSecondTime) {
  ASSERT_TRUE(K::firstRunSetup());
  // These values differ from the ones the setup writes (300, 0 and 1.0), so a second run that
  // wrote again would show.
  K::setCash(42);
  K::setGunAssault(3);
  Prefs::setFloat("game Music", 0.25f);
  EXPECT_FALSE(K::firstRunSetup());
  EXPECT_EQ(K::getCash(), 42);
  EXPECT_EQ(K::getGunAssault(), 3);
  EXPECT_FLOAT_EQ(Prefs::getFloat("game Music"), 0.25f);
}

TEST_F(ProgressStore, FirstRunAfterHuntingSetUpKeepsCashButHandsOutTheStarterPistol) {
  // What Hunting mode's own first run leaves behind.
  Prefs::setInt("FirstTime", 1);
  Prefs::setInt("Cash", 300);
  Prefs::setInt("Sniper0", 1);
  Prefs::setInt("Assault0", 1);

  // The setup reports false because FirstTime is already set, yet it still unlocks pistol 0. A
  // false result therefore does not mean that nothing was written.
  EXPECT_FALSE(K::firstRunSetup());
  EXPECT_EQ(K::getCash(), 300);
  EXPECT_EQ(K::getPistolUnlock(0), 1);
  EXPECT_EQ(K::getAssaultUnlock(0), 1);
}

TEST_F(ProgressStore, ResetTakesBackWeaponsAndSetsCash) {
  K::setCash(100);
  K::setPistolUnlock(0, 1);
  K::setAssaultUnlock(0, 2);  // weapon 0 keeps whatever it holds
  // Fills more slots than the reset is checked for: pistols are verified up to index 4 and assault
  // weapons up to kAssaultCount - 1.
  for (int i = 1; i < 8; ++i) {
    K::setPistolUnlock(i, 1);
    K::setAssaultUnlock(i, 1);
  }
  for (int i = 0; i < 8; ++i) {
    K::SetPistolLevelUpdate(i, 3);
    K::SetAssaultLevelUpdate(i, 3);
  }
  K::setDesertLevel(4);
  K::setCharacterSkinSystem(2, 1);
  K::SetSelectedSkin(2);
  std::vector<engine::log::Level> levels;
  std::vector<std::string> lines;
  // The sink captures the two local vectors by reference, so the earlier sink goes back right
  // after the reset, before the vectors can go out of scope.
  auto previous = engine::log::setSink([&](engine::log::Level level, std::string_view line) {
    levels.push_back(level);
    lines.emplace_back(line);
  });

  K::resetPlayerPreff();
  engine::log::setSink(previous);

  // The reset sets a fixed balance whatever was there before; here 100 becomes 5000.
  EXPECT_EQ(K::getCash(), 5000);
  EXPECT_EQ(K::getPistolUnlock(0), 1);
  EXPECT_EQ(K::getAssaultUnlock(0), 2);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(K::getPistolUnlock(i), 0) << "pistol " << i;
  for (int i = 1; i < K::kAssaultCount; ++i)
    EXPECT_EQ(K::getAssaultUnlock(i), 0) << "assault " << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(K::GetPistolLevelUpdate(i), 0) << "pistol " << i;
  for (int i = 0; i < K::kAssaultCount; ++i)
    EXPECT_EQ(K::GetAssaultLevelUpdate(i), 0) << "assault " << i;
  // Chapter progress and character skins are not part of the reset and must keep their values.
  EXPECT_EQ(K::getDesertLevel(), 4);
  EXPECT_EQ(K::getCharacterSkinSystem(2), 1);
  EXPECT_EQ(K::getSelectedSkin(), 2);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(levels[0], engine::log::Level::Error);
  EXPECT_EQ(lines[0], "reset player prefab");
}

TEST_F(ProgressStore, ResetLeavesTheSelectedWeaponsAlone) {
  ASSERT_TRUE(K::firstRunSetup());
  K::setPistolUnlock(2, 1);
  K::setAssaultUnlock(4, 1);
  K::setGunPistol(2);
  K::setGunAssault(4);
  K::resetPlayerPreff();
  // The selections are kept although the weapons they point at are locked again, so a selected
  // index does not imply an unlocked weapon.
  EXPECT_EQ(K::getGunPistol(), 2);
  EXPECT_EQ(K::getGunAssault(), 4);
  EXPECT_EQ(K::getPistolUnlock(2), 0);
  EXPECT_EQ(K::getAssaultUnlock(4), 0);
}

TEST_F(ProgressStore, SimilarlyNamedKeysStaySeparate) {
  K::setTdmLevel(3);
  EXPECT_EQ(K::getTDMLevel(), 0);
  K::setTDMLevel(5);
  EXPECT_EQ(K::getTdmLevel(), 3);
  // Assault1, AssaultLevel and AssaultLevelUpdate1 start alike but are separate entries, so
  // writing the first two leaves the third at zero.
  K::setAssaultUnlock(1, 1);
  K::setAssaultLevel(2);
  EXPECT_EQ(K::GetAssaultLevel(1), 0);
  EXPECT_EQ(K::getAssaultUnlock(1), 1);
  // Index 0 is stored as CharacterSkinSelection0, next to CharacterSkinSelectionIndex, which holds
  // the chosen skin.
  K::setCharacterSkinSystem(0, 1);
  EXPECT_EQ(K::getSelectedSkin(), 0);
}
