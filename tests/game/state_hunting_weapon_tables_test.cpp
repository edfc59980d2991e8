/*
 * Checks the rows of weapon stats that GameConstants returns for a gun and an upgrade level, both
 * counted from 0. The look-ups return a reference to one static list that is refilled by each
 * call, so a row needed after the next look-up has to be copied. Some rows are compared in full,
 * and a loop over all guns and levels checks the form of the rest.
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
  void SetUp() override { G::perks.clear(); }
};

// Passes on the reference without copying, so the next look-up changes what an earlier caller
// sees.
const Strings& lookUp(bool sniper, int gun, int level) {
  return sniper ? G::getUpdatesSniper(gun, level) : G::getUpdatesAssault(gun, level);
}

}  // namespace

TEST_F(HuntingWeaponTables, LookUpListsSevenStatsAndTheLevel) {
  struct Case {
    bool sniper;
    int gun, level;
    Strings expected;
  };
  // Index 3 is the zoom, empty for assault guns, and index 6 is the cost. The last entry counts
  // from 1, so level 3 reads Level 4.
  const Case cases[] = {
      {true, 0, 0, {"20", "5", "50", "45", "3", "1", "1150", "Level 1"}},
      {true, 1, 1, {"40", "4.30", "42", "35", "2.5", "3", "1250", "Level 2"}},
      {true, 2, 3, {"70", "3.0", "32", "15", "1.5", "5", "1650", "Level 4"}},
      {true, 3, 2, {"70", "3.7", "33", "20", "1.9", "5", "1550", "Level 3"}},
      {true, 4, 1, {"70", "3.9", "35", "28", "2.0", "4", "1550", "Level 2"}},
      {true, 4, 3, {"90", "2.75", "25", "12", "1", "6", "1850", "Level 4"}},
      {false, 0, 0, {"10", "3", "100", "", "1.5", "15", "750", "Level 1"}},
      {false, 1, 3, {"45", "1.8", "68", "", "0.59", "33", "1550", "Level 4"}},
      {false, 3, 1, {"30", "2.4", "82", "", "0.9", "27", "1450", "Level 2"}},
      {false, 4, 3, {"55", "1.5", "63", "", "0.5", "40", "1850", "Level 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.sniper ? "sniper " : "assault ") << c.gun << " level " << c.level);
    EXPECT_EQ(lookUp(c.sniper, c.gun, c.level), c.expected);
  }
}

TEST_F(HuntingWeaponTables, OutOfRangeLookUpIsEmpty) {
  struct Case {
    bool sniper;
    int gun, level;
  };
  // Guns run from 0 to 4 and levels from 0 to 3, and each row goes one step beyond one of these
  // ends.
  const Case cases[] = {{true, 0, 4},  {true, 5, 0},   {true, -1, 0},
                        {false, 5, 0}, {false, 0, -1}, {false, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sniper << " " << c.gun << " " << c.level);
    // Fills the shared list with a valid row first, so an empty result shows that the failed
    // look-up cleared it.
    G::getUpdatesSniper(0, 0);
    EXPECT_TRUE(lookUp(c.sniper, c.gun, c.level).empty());
  }
}

TEST_F(HuntingWeaponTables, EveryLookUpRefillsTheOneSharedList) {
  const Strings& first = G::getUpdatesSniper(0, 0);
  EXPECT_EQ(&first, &G::perks);
  G::getUpdatesAssault(2, 2);
  // The reference was taken from a sniper look-up but now shows the row of assault gun 2 at level
  // 2.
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
        ASSERT_EQ(row.size(), 8u);
        std::size_t used = 0;
        EXPECT_GT(std::stoi(row[6], &used), 0);
        // stoi stops at the first character that is not part of a number: 12.5 would give 12 with
        // 2 characters used out of 4, and fail here.
        EXPECT_EQ(used, row[6].size());
        EXPECT_EQ(row[3].empty(), !sniper);
        EXPECT_EQ(row[7], "Level " + std::to_string(level + 1));
      }
    }
  }
}

TEST_F(HuntingWeaponTables, FieldsAreNamedByClassGunLevelAndStat) {
  // The names count from 1 and the look-ups from 0, so this field is the first entry of
  // getUpdatesSniper(4, 3).
  EXPECT_EQ(G::sniper5Level4Power, "90");
  EXPECT_EQ(G::sniper2Level2recoil, "4.30");
  EXPECT_EQ(G::assault1Level1MaxZoom, "");
  EXPECT_EQ(G::assault5Level4Cost, "1850");
}
