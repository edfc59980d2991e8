/*
 * Checks the reward rows of the Snow, Desert and City tables, each row being four strings. The
 * look-ups return a reference to K::perks, a list that the weapon look-ups fill as well, so a
 * result holds only until the next look-up of either sort. The fixture empties that list before
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/Korvane_GameConstants.h"

using K = Korvane_GameConstants;
using Strings = std::vector<std::string>;

namespace {

class LevelRewards : public ::testing::Test {
 protected:
  void SetUp() override { K::perks.clear(); }
};

enum class Table { Snow, Desert, City };

const Strings& lookUp(Table table, int row) {
  switch (table) {
    case Table::Snow:
      return K::GetSnowLevelCollectables(row);
    case Table::Desert:
      return K::GetDesertLevelCollectables(row);
    // City leaves the switch for the return below it, so the function ends in a return whatever
    // the value of table.
    case Table::City:
      break;
  }
  return K::GetCityLevelCollectables(row);
}

}  // namespace

TEST_F(LevelRewards, RowsListOrbsHeadShotsAccuracyAndCash) {
  struct Case {
    Table table;
    int row;
    Strings expected;
  };
  const Case cases[] = {
      {Table::Snow, 0, {"1", "1", "20", "100"}},   {Table::Snow, 2, {"2", "2", "40", "250"}},
      {Table::Snow, 6, {"5", "3", "50", "350"}},   {Table::Desert, 0, {"2", "2", "50", "150"}},
      {Table::Desert, 3, {"6", "5", "50", "350"}}, {Table::Desert, 6, {"8", "5", "60", "350"}},
      {Table::City, 0, {"2", "2", "50", "200"}},   {Table::City, 2, {"6", "5", "60", "300"}},
      {Table::City, 6, {"8", "5", "70", "400"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.table) << " row " << c.row);
    EXPECT_EQ(lookUp(c.table, c.row), c.expected);
  }
}

TEST_F(LevelRewards, RowsOutsideTheTableAreEmpty) {
  for (Table table : {Table::Snow, Table::Desert, Table::City}) {
    for (int row : {-1, 7, 100}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(table) << " row " << row);
      // Fills the shared list first, so that an empty result proves the bad row cleared it.
      K::GetCityLevelCollectables(0);
      EXPECT_TRUE(lookUp(table, row).empty());
    }
  }
}

TEST_F(LevelRewards, LookUpsShareOneListWithTheWeaponCatalogue) {
  const Strings& rewards = K::GetDesertLevelCollectables(1);
  EXPECT_EQ(&rewards, &K::perks);
  // The reference now shows the pistol's seven strings, until the Snow look-up replaces them with
  // its own four.
  K::getUpdatesPistol(0, 0);
  EXPECT_EQ(rewards.size(), 7u);
  K::GetSnowLevelCollectables(1);
  EXPECT_EQ(rewards, (Strings{"2", "1", "30", "200"}));
}

TEST_F(LevelRewards, FieldsAreNamedByRowGoalAndTable) {
  EXPECT_EQ(K::Level3HeadShotDesert, "5");
  // Field names count levels from 1 and rows count from 0: this is the last entry of City row 6.
  EXPECT_EQ(K::Level7CashCity, "400");
  EXPECT_EQ(K::Level1stabilitySnow, "20");
  EXPECT_EQ(K::Level5OrbsCity, "8");
}
