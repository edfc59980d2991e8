/*
 * Pins the reward rows of the Snow, Desert and City tables to the exact strings the game must
 * return. The getters hand back a reference to one shared list, K::perks, and a further look-up
 * overwrites what an earlier reference shows. The fixture therefore empties that list before each
 * test, and comparisons are made straight after the call they check.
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
    // City leaves the switch and uses the return below it, so the function returns a value on
    // every path.
    case Table::City:
      break;
  }
  return K::GetCityLevelCollectables(row);
}

}  // namespace

// Every row of the three tables, written out as the level-complete screen's design lists
// them: a change to any entry of the game's tables shows here.
TEST_F(LevelRewards, EveryRowListsOrbsHeadShotsAccuracyAndCash) {
  struct TableRows {
    Table table;
    const char* name;
    Strings rows[7];
  };
  const TableRows tables[] = {
      {Table::Snow,
       "Snow",
       {{"1", "1", "20", "100"},
        {"2", "1", "30", "200"},
        {"2", "2", "40", "250"},
        {"5", "3", "50", "300"},
        {"5", "3", "50", "350"},
        {"5", "3", "50", "350"},
        {"5", "3", "50", "350"}}},
      {Table::Desert,
       "Desert",
       {{"2", "2", "50", "150"},
        {"4", "3", "50", "250"},
        {"6", "5", "60", "350"},
        {"6", "5", "50", "350"},
        {"8", "5", "60", "350"},
        {"8", "5", "60", "350"},
        {"8", "5", "60", "350"}}},
      {Table::City,
       "City",
       {{"2", "2", "50", "200"},
        {"4", "3", "60", "250"},
        {"6", "5", "60", "300"},
        {"6", "5", "60", "350"},
        {"8", "5", "60", "400"},
        {"8", "5", "60", "400"},
        {"8", "5", "70", "400"}}},
  };
  for (const TableRows& t : tables) {
    for (int row = 0; row < 7; ++row) {
      SCOPED_TRACE(::testing::Message() << t.name << " row " << row + 1);
      EXPECT_EQ(lookUp(t.table, row), t.rows[row]);
    }
  }
}

TEST_F(LevelRewards, RowsOutsideTheTableAreEmpty) {
  for (Table table : {Table::Snow, Table::Desert, Table::City}) {
    for (int row : {-1, 7, 100}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(table) << " row " << row);
      // Puts a valid City row into the shared list first, so an empty result shows that the
      // rejected look-up cleared the list instead of leaving old rewards in it.
      K::GetCityLevelCollectables(0);
      EXPECT_TRUE(lookUp(table, row).empty());
    }
  }
}

TEST_F(LevelRewards, LookUpsShareOneListWithTheWeaponCatalogue) {
  const Strings& rewards = K::GetDesertLevelCollectables(1);
  EXPECT_EQ(&rewards, &K::perks);
  K::getUpdatesPistol(0, 0);
  // The pistol look-up refilled the list behind the Desert reference, which now shows the seven
  // entries of a weapon instead of four rewards.
  EXPECT_EQ(rewards.size(), 7u);
  K::GetSnowLevelCollectables(1);
  EXPECT_EQ(rewards, (Strings{"2", "1", "30", "200"}));
}

TEST_F(LevelRewards, FieldsAreNamedByRowGoalAndTable) {
  EXPECT_EQ(K::Level3HeadShotDesert, "5");
  EXPECT_EQ(K::Level7CashCity, "400");
  EXPECT_EQ(K::Level1stabilitySnow, "20");
  EXPECT_EQ(K::Level5OrbsCity, "8");
}
