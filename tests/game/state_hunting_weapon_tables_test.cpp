/*
 * Compares the Hunting weapon tables with a full copy written out here, and checks the rules of
 * the look-up itself. A look-up takes a gun and an upgrade level, both counted from 0, and returns
 * seven stats as strings followed by a level label. The result is a reference to the one static
 * list G::perks, so the next look-up of either class replaces it. The remaining tests cover
 * indices out of range, that sharing, the format of the costs and the names of the single fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/GameConstants.h"

using G = GameConstants;
using Strings = std::vector<std::string>;

namespace {

class HuntingWeaponTables : public ::testing::Test {
 protected:
  // The list is static and would otherwise still hold the last row of the previous test.
  void SetUp() override { G::perks.clear(); }
};

// Returns a reference to the shared list, so a caller that needs a row beyond the next look-up
// must copy it.
const Strings& lookUp(bool sniper, int gun, int level) {
  return sniper ? G::getUpdatesSniper(gun, level) : G::getUpdatesAssault(gun, level);
}

// Every row of both tables, written out as the tables' design lists them (by gun, then
// upgrade level 0..3: Power, recoil, stability, MaxZoom, ReloadTime, Capacity, Cost): a
// change to any entry of the game's tables shows here.
// clang-format off
const Strings kSniperRows[] = {
    // gun 0, levels 0..3
    {"20", "5", "50", "45", "3", "1", "1150"},
    {"30", "4.5", "45", "40", "2.7", "2", "1150"},
    {"40", "4", "40", "30", "2.5", "3", "1250"},
    {"50", "3.5", "35", "30", "2", "4", "1450"},
    // gun 1, levels 0..3
    {"30", "4.75", "45", "40", "2.9", "2", "1250"},
    {"40", "4.30", "42", "35", "2.5", "3", "1250"},
    {"50", "3.9", "38", "27", "2.2", "4", "1350"},
    {"60", "3.2", "33", "20", "1.7", "5", "1550"},
    // gun 2, levels 0..3
    {"40", "4.55", "42", "40", "2.8", "2", "1350"},
    {"50", "4.20", "40", "32", "2.3", "3", "1350"},
    {"60", "3.75", "35.5", "25", "2", "4", "1450"},
    {"70", "3.0", "32", "15", "1.5", "5", "1650"},
    // gun 3, levels 0..3
    {"50", "4.30", "40", "38", "2.7", "2", "1450"},
    {"60", "4", "38", "30", "2.2", "3", "1450"},
    {"70", "3.7", "33", "20", "1.9", "5", "1550"},
    {"80", "2.9", "30", "17", "1.4", "5", "1750"},
    // gun 4, levels 0..3
    {"60", "4.20", "38", "35", "2.5", "3", "1550"},
    {"70", "3.9", "35", "28", "2.0", "4", "1550"},
    {"80", "3.65", "32", "17", "1.8", "5", "1650"},
    {"90", "2.75", "25", "12", "1", "6", "1850"},
};
// Assault rows keep an empty string in the zoom column, so Cost stays at index 6 in both tables.
const Strings kAssaultRows[] = {
    // gun 0, levels 0..3
    {"10", "3", "100", "", "1.5", "15", "750"},
    {"20", "2.5", "89", "", "1.3", "20", "950"},
    {"35", "2.3", "81", "", "0.9", "27", "1150"},
    {"40", "2", "71", "", "0.6", "30", "1450"},
    // gun 1, levels 0..3
    {"20", "2.9", "90", "", "1.4", "17", "750"},
    {"25", "2.6", "85", "", "1", "22", "1250"},
    {"38", "2.2", "76", "", "0.8", "30", "1250"},
    {"45", "1.8", "68", "", "0.59", "33", "1550"},
    // gun 2, levels 0..3
    {"25", "2.8", "90", "", "1.2", "20", "750"},
    {"27", "2.5", "83", "", "1", "26", "1350"},
    {"39", "2", "75", "", "0.8", "31", "1350"},
    {"47", "1.7", "66", "", "0.58", "34", "1650"},
    // gun 3, levels 0..3
    {"27", "2.7", "87", "", "1.1", "22", "850"},
    {"30", "2.4", "82", "", "0.9", "27", "1450"},
    {"40", "1.8", "72", "", "0.8", "32", "1450"},
    {"50", "1.6", "65", "", "0.57", "36", "1750"},
    // gun 4, levels 0..3
    {"30", "2.5", "86", "", "1", "23", "950"},
    {"37", "2", "81", "", "0.8", "27", "1350"},
    {"45", "1.9", "70", "", "0.7", "36", "1550"},
    {"55", "1.5", "63", "", "0.5", "40", "1850"},
};
// clang-format on

}  // namespace

TEST_F(HuntingWeaponTables, EveryGunAndLevelListsItsSevenStatsAndTheLevel) {
  for (bool sniper : {true, false}) {
    const Strings* rows = sniper ? kSniperRows : kAssaultRows;
    for (int gun = 0; gun < G::kGunCount; ++gun) {
      for (int level = 0; level < G::kUpgradeLevels; ++level) {
        SCOPED_TRACE(::testing::Message()
                     << (sniper ? "sniper " : "assault ") << gun << " level " << level);
        // Rows are stored gun by gun: gun 2 at level 1 is row 2 * 4 + 1 = 9, which for snipers
        // begins with "50", "4.20". Raising kGunCount or kUpgradeLevels requires more rows above,
        // or this index runs past the array.
        Strings expected = rows[gun * G::kUpgradeLevels + level];
        // The look-up counts levels from 0 but the label counts from 1, so level 0 reads "Level
        // 1".
        expected.push_back("Level " + std::to_string(level + 1));
        EXPECT_EQ(lookUp(sniper, gun, level), expected);
      }
    }
  }
}

TEST_F(HuntingWeaponTables, OutOfRangeLookUpIsEmpty) {
  struct Case {
    bool sniper;
    int gun, level;
  };
  // Tries the first index past the end (gun 5, level 4) and the one just below zero.
  const Case cases[] = {{true, 0, 4},  {true, 5, 0},   {true, -1, 0},
                        {false, 5, 0}, {false, 0, -1}, {false, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sniper << " " << c.gun << " " << c.level);
    // Fills the shared list first, so an empty result means that the failed look-up cleared it and
    // did not merely find it empty.
    G::getUpdatesSniper(0, 0);
    EXPECT_TRUE(lookUp(c.sniper, c.gun, c.level).empty());
  }
}

TEST_F(HuntingWeaponTables, EveryLookUpRefillsTheOneSharedList) {
  const Strings& first = G::getUpdatesSniper(0, 0);
  EXPECT_EQ(&first, &G::perks);
  // The reference taken from the sniper look-up now shows assault gun 2 at level 2, whose power is
  // "39" and whose label is "Level 3".
  G::getUpdatesAssault(2, 2);
  EXPECT_EQ(first[0], "39");
  EXPECT_EQ(first.back(), "Level 3");
}

// Costs are parsed as cash prices, and only sniper rifles have a zoom value.
TEST_F(HuntingWeaponTables, CostsAreWholeNumbersAndOnlySnipersZoom) {
  for (bool sniper : {true, false}) {
    for (int gun = 0; gun < G::kGunCount; ++gun) {
      for (int level = 0; level < G::kUpgradeLevels; ++level) {
        SCOPED_TRACE(::testing::Message() << sniper << " " << gun << " " << level);
        const Strings row = lookUp(sniper, gun, level);
        // Ends the test here if the row is short, because the checks below index up to row[7].
        ASSERT_EQ(row.size(), 8u);
        std::size_t used = 0;
        EXPECT_GT(std::stoi(row[6], &used), 0);
        // stoi stops at the first character that is not a digit: "12.5" would give 12 with 2 of 4
        // characters used. Comparing with the full length rejects such a cost.
        EXPECT_EQ(used, row[6].size());
        // Checks both directions at once: a sniper row must have a zoom value and an assault row
        // must not.
        EXPECT_EQ(row[3].empty(), !sniper);
        EXPECT_EQ(row[7], "Level " + std::to_string(level + 1));
      }
    }
  }
}

TEST_F(HuntingWeaponTables, FieldsAreNamedByClassGunLevelAndStat) {
  // The field names count from 1, so sniper5Level4 is gun 4 at level 3 in the look-up, the row
  // that begins with "90".
  EXPECT_EQ(G::sniper5Level4Power, "90");
  EXPECT_EQ(G::sniper2Level2recoil, "4.30");
  EXPECT_EQ(G::assault1Level1MaxZoom, "");
  EXPECT_EQ(G::assault5Level4Cost, "1850");
}
