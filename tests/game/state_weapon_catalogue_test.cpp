/*
 * Checks the weapon catalogue, which answers a weapon and an upgrade level with seven strings:
 * five numbers as text, a level label and a name. The pistol and assault look-ups refill the same
 * list, K::perks, and return a reference to it, so a caller that needs two rows at once must copy
 * the first. An index out of range gives an empty list. The tests compare single rows as text,
 * then walk the whole catalogue as numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state/Korvane_GameConstants.h"

using K = Korvane_GameConstants;
using Strings = std::vector<std::string>;

namespace {

class WeaponCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { K::perks.clear(); }
};

struct Entry {
  bool pistol;
  int weapon;
  int level;
  Strings expected;
};

// Passes on the reference to the shared list, so the result changes with the next call.
const Strings& lookUp(bool pistol, int weapon, int level) {
  return pistol ? K::getUpdatesPistol(weapon, level) : K::getUpdatesAssault(weapon, level);
}

}  // namespace

TEST_F(WeaponCatalogue, LookUpListsStatsLevelAndName) {
  // The level argument counts from 0 and the label from 1, so level 3 reads "Level 4". Numbers are
  // compared as text, which makes "4.30" and "4.3" different.
  const Entry entries[] = {
      {true, 0, 0, {"20", "5", "50", "3", "1150", "Level 1", "MP-5"}},
      {true, 1, 1, {"40", "4.30", "42", "2.5", "1250", "Level 2", "C7"}},
      {true, 2, 2, {"60", "3.75", "35.5", "2", "1450", "Level 3", "MPK-1"}},
      {true, 2, 3, {"70", "3.0", "32", "1.5", "1650", "Level 4", "MPK-1"}},
      {false, 0, 3, {"40", "2", "71", "0.6", "1450", "Level 4", "QBK-03"}},
      {false, 1, 3, {"45", "1.8", "68", "0.59", "1550", "Level 4", "RK2"}},
      {false, 2, 1, {"27", "2.5", "83", "1", "1350", "Level 2", "RK-TP-89"}},
      {false, 3, 2, {"40", "1.8", "72", "0.8", "1450", "Level 3", "SR-88"}},
      {false, 4, 0, {"30", "2.5", "86", "1", "950", "Level 1", "STG45"}},
      {false, 5, 0, {"30", "2.5", "86", "1", "950", "Level 1", "XMP-56"}},
      {false, 6, 0, {"30", "2.5", "86", "1", "950", "Level 1", "VEPRA"}},
      {false, 7, 0, {"30", "2.5", "86", "1", "950", "Level 1", "Pistol 5"}},
      {false, 7, 3, {"55", "1.5", "63", "0.5", "1850", "Level 4", "Pistol 5"}},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(::testing::Message()
                 << (e.pistol ? "pistol " : "assault ") << e.weapon << " level " << e.level);
    EXPECT_EQ(lookUp(e.pistol, e.weapon, e.level), e.expected);
  }
}

TEST_F(WeaponCatalogue, OutOfRangeLookUpIsEmpty) {
  struct Case {
    bool pistol;
    int weapon, level;
  };
  // Covers the nearest bad index on each side: pistols end at weapon 2, assault weapons at 7 and
  // levels at 3.
  const Case cases[] = {{true, 3, 0},  {true, -1, 0},  {true, 0, 4},  {true, 0, -1},
                        {false, 8, 0}, {false, -1, 0}, {false, 0, 4}, {false, 7, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pistol << " " << c.weapon << " " << c.level);
    K::getUpdatesAssault(0, 0);  // leave something in the shared list
    EXPECT_TRUE(lookUp(c.pistol, c.weapon, c.level).empty());
  }
}

TEST_F(WeaponCatalogue, EveryLookUpRefillsTheOneSharedList) {
  const Strings& first = K::getUpdatesPistol(0, 0);
  EXPECT_EQ(&first, &K::perks);
  // The reference taken above is never assigned again, yet it now shows the assault weapon's row.
  K::getUpdatesAssault(3, 1);
  EXPECT_EQ(first.size(), 7u);
  EXPECT_EQ(first.back(), "SR-88");
  K::getUpdatesPistol(9, 0);
  EXPECT_TRUE(first.empty());
}

// The shop scales its stat bars to the best value of each category, and every upgrade must
// improve a weapon: a mistyped stat breaks one of these.
TEST_F(WeaponCatalogue, UpgradesImproveEveryStatUpToTheBarScales) {
  struct Category {
    bool pistol;
    int count;
    float power, recoil, stability, reload;
  };
  // The best value is the highest power but the lowest of the other three. For pistols all four
  // come from weapon 2 at level 3: 70, 3.0, 32 and 1.5.
  const Category categories[] = {{true, K::kPistolCount, 70, 3, 32, 1.5f},
                                 {false, K::kAssaultCount, 55, 1.5f, 63, 0.5f}};
  for (const Category& c : categories) {
    // The minima start far above the real stats, so the first row replaces them.
    float maxPower = 0, minRecoil = 1e9f, minStability = 1e9f, minReload = 1e9f;
    for (int w = 0; w < c.count; ++w) {
      for (int level = 0; level < K::kUpgradeLevels; ++level) {
        SCOPED_TRACE(::testing::Message() << c.pistol << " weapon " << w << " level " << level);
        // This must be a copy. The look-up of the previous level refills the shared list, and a
        // reference would then compare that row with itself.
        const Strings now = lookUp(c.pistol, w, level);
        ASSERT_EQ(now.size(), 7u);
        maxPower = std::max(maxPower, std::stof(now[0]));
        minRecoil = std::min(minRecoil, std::stof(now[1]));
        minStability = std::min(minStability, std::stof(now[2]));
        minReload = std::min(minReload, std::stof(now[3]));
        EXPECT_GT(std::stoi(now[4]), 0);
        // The first level has no earlier one to compare with.
        if (level == 0) continue;
        const Strings before = lookUp(c.pistol, w, level - 1);
        EXPECT_GT(std::stof(now[0]), std::stof(before[0]));
        // Recoil, stability and reload must all fall with each upgrade. Pistol 2 goes from 3.75,
        // 35.5 and 2 at level 2 to 3.0, 32 and 1.5 at level 3.
        for (int stat = 1; stat <= 3; ++stat)
          EXPECT_LT(std::stof(now[stat]), std::stof(before[stat]));
      }
    }
    EXPECT_FLOAT_EQ(maxPower, c.power);
    EXPECT_FLOAT_EQ(minRecoil, c.recoil);
    EXPECT_FLOAT_EQ(minStability, c.stability);
    EXPECT_FLOAT_EQ(minReload, c.reload);
  }
}

TEST_F(WeaponCatalogue, StatFieldsKeepTheirWrittenForm) {
  // The fields are strings and keep their trailing zeros, which a number would lose.
  EXPECT_EQ(K::Pistol2Level2recoil, "4.30");
  EXPECT_EQ(K::Pistol3Level4recoil, "3.0");
  EXPECT_EQ(K::assault5Level4Cost, "1850");
  EXPECT_EQ(K::Pistol1Level1Power, "20");
}
