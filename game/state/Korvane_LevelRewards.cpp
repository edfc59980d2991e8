// Mission mode's level reward table: orbs, head shots, accuracy and cash goals per level row.
#include <array>
#include <string>
#include <vector>

#include "game/state/Korvane_GameConstants.h"

// Texts exactly as shown on screen (trailing zeros kept).
const std::string Korvane_GameConstants::Level1OrbsSnow = "1";
// Goals are held as text, so code that compares one with a number has to convert it first. The
// Snow constants reach callers through kSnowRows, where the Level1 group sits at index 0.
const std::string Korvane_GameConstants::Level1HeadShotSnow = "1";
const std::string Korvane_GameConstants::Level1stabilitySnow = "20";
const std::string Korvane_GameConstants::Level1CashSnow = "100";
const std::string Korvane_GameConstants::Level2OrbsSnow = "2";
const std::string Korvane_GameConstants::Level2HeadShotSnow = "1";
const std::string Korvane_GameConstants::Level2stabilitySnow = "30";
const std::string Korvane_GameConstants::Level2CashSnow = "200";
const std::string Korvane_GameConstants::Level3OrbsSnow = "2";
const std::string Korvane_GameConstants::Level3HeadShotSnow = "2";
const std::string Korvane_GameConstants::Level3stabilitySnow = "40";
const std::string Korvane_GameConstants::Level3CashSnow = "250";
const std::string Korvane_GameConstants::Level4OrbsSnow = "5";
const std::string Korvane_GameConstants::Level4HeadShotSnow = "3";
const std::string Korvane_GameConstants::Level4stabilitySnow = "50";
const std::string Korvane_GameConstants::Level4CashSnow = "300";
// Snow levels 5, 6 and 7 show the same four texts (5, 3, 50, 350) but from separate constants, so
// changing level 5 leaves the other two as they were.
const std::string Korvane_GameConstants::Level5OrbsSnow = "5";
const std::string Korvane_GameConstants::Level5HeadShotSnow = "3";
const std::string Korvane_GameConstants::Level5stabilitySnow = "50";
const std::string Korvane_GameConstants::Level5CashSnow = "350";
const std::string Korvane_GameConstants::Level6OrbsSnow = "5";
const std::string Korvane_GameConstants::Level6HeadShotSnow = "3";
const std::string Korvane_GameConstants::Level6stabilitySnow = "50";
const std::string Korvane_GameConstants::Level6CashSnow = "350";
const std::string Korvane_GameConstants::Level7OrbsSnow = "5";
const std::string Korvane_GameConstants::Level7HeadShotSnow = "3";
const std::string Korvane_GameConstants::Level7stabilitySnow = "50";
const std::string Korvane_GameConstants::Level7CashSnow = "350";
const std::string Korvane_GameConstants::Level1OrbsDesert = "2";
const std::string Korvane_GameConstants::Level1HeadShotDesert = "2";
const std::string Korvane_GameConstants::Level1stabilityDesert = "50";
const std::string Korvane_GameConstants::Level1CashDesert = "150";
const std::string Korvane_GameConstants::Level2OrbsDesert = "4";
const std::string Korvane_GameConstants::Level2HeadShotDesert = "3";
const std::string Korvane_GameConstants::Level2stabilityDesert = "50";
const std::string Korvane_GameConstants::Level2CashDesert = "250";
const std::string Korvane_GameConstants::Level3OrbsDesert = "6";
const std::string Korvane_GameConstants::Level3HeadShotDesert = "5";
const std::string Korvane_GameConstants::Level3stabilityDesert = "60";
const std::string Korvane_GameConstants::Level3CashDesert = "350";
const std::string Korvane_GameConstants::Level4OrbsDesert = "6";
const std::string Korvane_GameConstants::Level4HeadShotDesert = "5";
// Goals don't have to rise with the level: this text goes from 60 at level 3 to 50 here and back
// to 60 at level 5, so don't rely on a later row being harder.
const std::string Korvane_GameConstants::Level4stabilityDesert = "50";
const std::string Korvane_GameConstants::Level4CashDesert = "350";
const std::string Korvane_GameConstants::Level5OrbsDesert = "8";
const std::string Korvane_GameConstants::Level5HeadShotDesert = "5";
const std::string Korvane_GameConstants::Level5stabilityDesert = "60";
const std::string Korvane_GameConstants::Level5CashDesert = "350";
const std::string Korvane_GameConstants::Level6OrbsDesert = "8";
const std::string Korvane_GameConstants::Level6HeadShotDesert = "5";
const std::string Korvane_GameConstants::Level6stabilityDesert = "60";
const std::string Korvane_GameConstants::Level6CashDesert = "350";
const std::string Korvane_GameConstants::Level7OrbsDesert = "8";
const std::string Korvane_GameConstants::Level7HeadShotDesert = "5";
const std::string Korvane_GameConstants::Level7stabilityDesert = "60";
const std::string Korvane_GameConstants::Level7CashDesert = "350";
const std::string Korvane_GameConstants::Level1OrbsCity = "2";
const std::string Korvane_GameConstants::Level1HeadShotCity = "2";
const std::string Korvane_GameConstants::Level1stabilityCity = "50";
const std::string Korvane_GameConstants::Level1CashCity = "200";
const std::string Korvane_GameConstants::Level2OrbsCity = "4";
const std::string Korvane_GameConstants::Level2HeadShotCity = "3";
const std::string Korvane_GameConstants::Level2stabilityCity = "60";
const std::string Korvane_GameConstants::Level2CashCity = "250";
const std::string Korvane_GameConstants::Level3OrbsCity = "6";
const std::string Korvane_GameConstants::Level3HeadShotCity = "5";
const std::string Korvane_GameConstants::Level3stabilityCity = "60";
const std::string Korvane_GameConstants::Level3CashCity = "300";
const std::string Korvane_GameConstants::Level4OrbsCity = "6";
const std::string Korvane_GameConstants::Level4HeadShotCity = "5";
const std::string Korvane_GameConstants::Level4stabilityCity = "60";
const std::string Korvane_GameConstants::Level4CashCity = "350";
const std::string Korvane_GameConstants::Level5OrbsCity = "8";
const std::string Korvane_GameConstants::Level5HeadShotCity = "5";
const std::string Korvane_GameConstants::Level5stabilityCity = "60";
const std::string Korvane_GameConstants::Level5CashCity = "400";
const std::string Korvane_GameConstants::Level6OrbsCity = "8";
const std::string Korvane_GameConstants::Level6HeadShotCity = "5";
const std::string Korvane_GameConstants::Level6stabilityCity = "60";
const std::string Korvane_GameConstants::Level6CashCity = "400";
const std::string Korvane_GameConstants::Level7OrbsCity = "8";
const std::string Korvane_GameConstants::Level7HeadShotCity = "5";
// City level 7 differs from levels 5 and 6 in this text alone, 70 instead of 60.
const std::string Korvane_GameConstants::Level7stabilityCity = "70";
const std::string Korvane_GameConstants::Level7CashCity = "400";

namespace {

using K = Korvane_GameConstants;

// Used for the size of the three tables, the array type lookUp accepts and its range check, so
// these stay in step. Raising it without adding initialisers still compiles, but the new rows
// would hold null pointers, which lookUp would dereference.
constexpr int kRewardRows = 7;

// Orbs, head shots, accuracy and cash of one reward row.
struct RewardRow {
  // Position alone gives a goal its meaning, because the result carries no labels: 0 is orbs, 1
  // head shots, 2 accuracy (the constants with "stability" in their names) and 3 cash. The
  // pointers refer to the static strings above and own nothing.
  std::array<const std::string*, 4> goals;
};

// The index is the level number minus one, so kSnowRows[3] is level 4 with 5, 3, 50 and 300.
// Because only addresses are stored, the table itself doesn't need the strings to be constructed
// first.
const RewardRow kSnowRows[kRewardRows] = {
    {{&K::Level1OrbsSnow, &K::Level1HeadShotSnow, &K::Level1stabilitySnow, &K::Level1CashSnow}},
    {{&K::Level2OrbsSnow, &K::Level2HeadShotSnow, &K::Level2stabilitySnow, &K::Level2CashSnow}},
    {{&K::Level3OrbsSnow, &K::Level3HeadShotSnow, &K::Level3stabilitySnow, &K::Level3CashSnow}},
    {{&K::Level4OrbsSnow, &K::Level4HeadShotSnow, &K::Level4stabilitySnow, &K::Level4CashSnow}},
    {{&K::Level5OrbsSnow, &K::Level5HeadShotSnow, &K::Level5stabilitySnow, &K::Level5CashSnow}},
    {{&K::Level6OrbsSnow, &K::Level6HeadShotSnow, &K::Level6stabilitySnow, &K::Level6CashSnow}},
    {{&K::Level7OrbsSnow, &K::Level7HeadShotSnow, &K::Level7stabilitySnow, &K::Level7CashSnow}},
};

// Column order must match the snow table. Swapping two pointers would still compile, since they
// have the same type, and would show cash in place of orbs, for example. kDesertRows[2] leads to
// 6, 5, 60 and 350.
const RewardRow kDesertRows[kRewardRows] = {
    {{&K::Level1OrbsDesert, &K::Level1HeadShotDesert, &K::Level1stabilityDesert,
      &K::Level1CashDesert}},
    {{&K::Level2OrbsDesert, &K::Level2HeadShotDesert, &K::Level2stabilityDesert,
      &K::Level2CashDesert}},
    {{&K::Level3OrbsDesert, &K::Level3HeadShotDesert, &K::Level3stabilityDesert,
      &K::Level3CashDesert}},
    {{&K::Level4OrbsDesert, &K::Level4HeadShotDesert, &K::Level4stabilityDesert,
      &K::Level4CashDesert}},
    {{&K::Level5OrbsDesert, &K::Level5HeadShotDesert, &K::Level5stabilityDesert,
      &K::Level5CashDesert}},
    {{&K::Level6OrbsDesert, &K::Level6HeadShotDesert, &K::Level6stabilityDesert,
      &K::Level6CashDesert}},
    {{&K::Level7OrbsDesert, &K::Level7HeadShotDesert, &K::Level7stabilityDesert,
      &K::Level7CashDesert}},
};

// Adding a level here means adding one to the snow and desert tables too, as the three share
// kRewardRows. kCityRows[0] leads to 2, 2, 50 and 200.
const RewardRow kCityRows[kRewardRows] = {
    {{&K::Level1OrbsCity, &K::Level1HeadShotCity, &K::Level1stabilityCity, &K::Level1CashCity}},
    {{&K::Level2OrbsCity, &K::Level2HeadShotCity, &K::Level2stabilityCity, &K::Level2CashCity}},
    {{&K::Level3OrbsCity, &K::Level3HeadShotCity, &K::Level3stabilityCity, &K::Level3CashCity}},
    {{&K::Level4OrbsCity, &K::Level4HeadShotCity, &K::Level4stabilityCity, &K::Level4CashCity}},
    {{&K::Level5OrbsCity, &K::Level5HeadShotCity, &K::Level5stabilityCity, &K::Level5CashCity}},
    {{&K::Level6OrbsCity, &K::Level6HeadShotCity, &K::Level6stabilityCity, &K::Level6CashCity}},
    {{&K::Level7OrbsCity, &K::Level7HeadShotCity, &K::Level7stabilityCity, &K::Level7CashCity}},
};

// Refills the shared K::perks and returns a reference to it, not a fresh list. The next lookup,
// whether for another setting or for a weapon through getUpdatesPistol or getUpdatesAssault,
// overwrites what an earlier caller still refers to, so copy the list to keep it. Taking the table
// as a reference to an array keeps its length in the type, so a table of another size won't
// compile.
std::vector<std::string>& lookUp(const RewardRow (&table)[kRewardRows], int row) {
  // Clearing comes before the range check so that a bad row gives an empty list and not the goals
  // left by the previous call.
  K::perks.clear();
  // Rows 0 to 6 pass; -1 and 7 return the emptied list, so callers need to check the size before
  // indexing.
  if (row < 0 || row >= kRewardRows) return K::perks;
  // The text is copied, so editing the returned list leaves the constants alone. Snow row 1 gives
  // "2", "1", "30", "200".
  for (const std::string* goal : table[row].goals) K::perks.push_back(*goal);
  return K::perks;
}

}  // namespace

// The row counts from zero: pass 0 for level 1.
std::vector<std::string>& Korvane_GameConstants::GetSnowLevelCollectables(int row) {
  return lookUp(kSnowRows, row);
}

// Differs from the snow getter only in the table passed, so both results are the same vector and
// can't be held side by side.
std::vector<std::string>& Korvane_GameConstants::GetDesertLevelCollectables(int row) {
  return lookUp(kDesertRows, row);
}

// Row 6 gives "8", "5", "70", "400"; row 7 is already out of range and gives an empty list.
std::vector<std::string>& Korvane_GameConstants::GetCityLevelCollectables(int row) {
  return lookUp(kCityRows, row);
}
