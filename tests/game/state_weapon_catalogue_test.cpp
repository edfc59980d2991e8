/*
 * Checks the weapon catalogue: the strings returned for each weapon and upgrade level, the answer
 * to bad indices, and the balance of the numbers themselves. Expected data is split in two tables,
 * stats by row name and weapons by index, which are joined on the row name because several weapons
 * share a row. Both look-ups refill the single list K::perks and return a reference to it, so a
 * result that must outlive the next look-up has to be copied.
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

// Returns the game's shared list by reference, so the next call through here changes what an
// earlier caller sees.
const Strings& lookUp(bool pistol, int weapon, int level) {
  return pistol ? K::getUpdatesPistol(weapon, level) : K::getUpdatesAssault(weapon, level);
}

// Every stat row of the catalogue, written out as the catalogue's design lists it (row,
// upgrade level 1..4, then Power, recoil, stability, ReloadTime, Cost): a change to any entry
// of the game's table shows here.
struct StatRow {
  const char* row;
  int level;
  Strings stats;
};
// clang-format off
const StatRow kStatRows[] = {
    {"Pistol1", 1, {"20", "5", "50", "3", "1150"}},
    {"Pistol1", 2, {"30", "4.5", "45", "2.7", "1150"}},
    {"Pistol1", 3, {"40", "4", "40", "2.5", "1250"}},
    {"Pistol1", 4, {"50", "3.5", "35", "2", "1450"}},
    {"Pistol2", 1, {"30", "4.75", "45", "2.9", "1250"}},
    {"Pistol2", 2, {"40", "4.30", "42", "2.5", "1250"}},
    {"Pistol2", 3, {"50", "3.9", "38", "2.2", "1350"}},
    {"Pistol2", 4, {"60", "3.2", "33", "1.7", "1550"}},
    {"Pistol3", 1, {"40", "4.55", "42", "2.8", "1350"}},
    {"Pistol3", 2, {"50", "4.20", "40", "2.3", "1350"}},
    {"Pistol3", 3, {"60", "3.75", "35.5", "2", "1450"}},
    {"Pistol3", 4, {"70", "3.0", "32", "1.5", "1650"}},
    {"assault1", 1, {"10", "3", "100", "1.5", "750"}},
    {"assault1", 2, {"20", "2.5", "89", "1.3", "950"}},
    {"assault1", 3, {"35", "2.3", "81", "0.9", "1150"}},
    {"assault1", 4, {"40", "2", "71", "0.6", "1450"}},
    {"assault2", 1, {"20", "2.9", "90", "1.4", "750"}},
    {"assault2", 2, {"25", "2.6", "85", "1", "1250"}},
    {"assault2", 3, {"38", "2.2", "76", "0.8", "1250"}},
    {"assault2", 4, {"45", "1.8", "68", "0.59", "1550"}},
    {"assault3", 1, {"25", "2.8", "90", "1.2", "750"}},
    {"assault3", 2, {"27", "2.5", "83", "1", "1350"}},
    {"assault3", 3, {"39", "2", "75", "0.8", "1350"}},
    {"assault3", 4, {"47", "1.7", "66", "0.58", "1650"}},
    {"assault4", 1, {"27", "2.7", "87", "1.1", "850"}},
    {"assault4", 2, {"30", "2.4", "82", "0.9", "1450"}},
    {"assault4", 3, {"40", "1.8", "72", "0.8", "1450"}},
    {"assault4", 4, {"50", "1.6", "65", "0.57", "1750"}},
    {"assault5", 1, {"30", "2.5", "86", "1", "950"}},
    {"assault5", 2, {"37", "2", "81", "0.8", "1350"}},
    {"assault5", 3, {"45", "1.9", "70", "0.7", "1550"}},
    {"assault5", 4, {"55", "1.5", "63", "0.5", "1850"}},
};
// clang-format on

// The name and the stat row of each weapon index.
struct Weapon {
  bool pistol;
  int index;
  const char* name;
  const char* row;
};
// Assault weapons 4 to 7 use the same stat row, assault5, and differ in name alone. Changing that
// row changes four weapons at once.
const Weapon kWeapons[] = {
    {true, 0, "MP-5", "Pistol1"},       {true, 1, "C7", "Pistol2"},
    {true, 2, "MPK-1", "Pistol3"},      {false, 0, "QBK-03", "assault1"},
    {false, 1, "RK2", "assault2"},      {false, 2, "RK-TP-89", "assault3"},
    {false, 3, "SR-88", "assault4"},    {false, 4, "STG45", "assault5"},
    {false, 5, "XMP-56", "assault5"},   {false, 6, "VEPRA", "assault5"},
    {false, 7, "Pistol 5", "assault5"},
};

}  // namespace

TEST_F(WeaponCatalogue, EveryWeaponAndLevelListsItsRowsStatsLevelAndName) {
  for (const Weapon& w : kWeapons) {
    for (const StatRow& r : kStatRows) {
      if (std::string(r.row) != w.row) continue;
      SCOPED_TRACE(::testing::Message() << w.name << " level " << r.level);
      // The game's list has seven entries, the five stats followed by level and name. MP-5 at
      // level 1 gives 20, 5, 50, 3, 1150, Level 1, MP-5.
      Strings expected = r.stats;
      expected.push_back("Level " + std::to_string(r.level));
      expected.push_back(w.name);
      // Levels are written 1 to 4 in the table and in the label, but the look-up counts from 0.
      EXPECT_EQ(lookUp(w.pistol, w.index, r.level - 1), expected);
    }
  }
}

TEST_F(WeaponCatalogue, OutOfRangeLookUpIsEmpty) {
  struct Case {
    bool pistol;
    int weapon, level;
  };
  // Each bad value sits just past one end of a valid range: pistols are 0 to 2, assault weapons 0
  // to 7 and levels 0 to 3. In each case the other argument is valid, so one failing check cannot
  // hide behind the other.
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
  K::getUpdatesAssault(3, 1);
  EXPECT_EQ(first.size(), 7u);
  EXPECT_EQ(first.back(), "SR-88");
  // A failed look-up empties the shared list too, so the reference taken at the start loses its
  // row.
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
  // The best value of each stat over a whole category: highest power, and lowest recoil, stability
  // and reload. Pistol power peaks at 70 in Pistol3 level 4, and assault power at 55 in assault5
  // level 4. A new weapon that beats one of these numbers fails the test until the number is
  // changed here.
  const Category categories[] = {{true, K::kPistolCount, 70, 3, 32, 1.5f},
                                 {false, K::kAssaultCount, 55, 1.5f, 63, 0.5f}};
  for (const Category& c : categories) {
    float maxPower = 0, minRecoil = 1e9f, minStability = 1e9f, minReload = 1e9f;
    for (int w = 0; w < c.count; ++w) {
      for (int level = 0; level < K::kUpgradeLevels; ++level) {
        SCOPED_TRACE(::testing::Message() << c.pistol << " weapon " << w << " level " << level);
        // Copied instead of held by reference: the look-up of the previous level below refills the
        // shared list, and both names would then show the same row.
        const Strings now = lookUp(c.pistol, w, level);
        ASSERT_EQ(now.size(), 7u);
        maxPower = std::max(maxPower, std::stof(now[0]));
        minRecoil = std::min(minRecoil, std::stof(now[1]));
        minStability = std::min(minStability, std::stof(now[2]));
        minReload = std::min(minReload, std::stof(now[3]));
        EXPECT_GT(std::stoi(now[4]), 0);
        // The first level has no earlier one to compare with, and level - 1 would be out of range.
        if (level == 0) continue;
        const Strings before = lookUp(c.pistol, w, level - 1);
        EXPECT_GT(std::stof(now[0]), std::stof(before[0]));
        // Entries 1 to 3 (recoil, stability, reload time) improve by getting smaller. Pistol1 goes
        // from 5, 50, 3 to 4.5, 45, 2.7 at its first upgrade.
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
  // The stats are text, so 4.30 and 4.3 are different values here, and trailing zeros must survive
  // an edit of the table.
  EXPECT_EQ(K::Pistol2Level2recoil, "4.30");
  EXPECT_EQ(K::Pistol3Level4recoil, "3.0");
  EXPECT_EQ(K::assault5Level4Cost, "1850");
  EXPECT_EQ(K::Pistol1Level1Power, "20");
}
