// Hunting mode's sniper and assault weapon tables: seven display texts per gun and level.
#include <string>
#include <vector>

#include "game/state/GameConstants.h"

using G = GameConstants;

// Texts exactly as shown on screen (trailing zeros kept).
// clang-format off
const G::GunStats G::kSniperStats[G::kGunCount][G::kUpgradeLevels] = {
    // sniper1, levels 1..4: Power, recoil, stability, MaxZoom, ReloadTime, Capacity, Cost
    {{"20", "5", "50", "45", "3", "1", "1150"},
     {"30", "4.5", "45", "40", "2.7", "2", "1150"},
     {"40", "4", "40", "30", "2.5", "3", "1250"},
     {"50", "3.5", "35", "30", "2", "4", "1450"}},
    // sniper2
    {{"30", "4.75", "45", "40", "2.9", "2", "1250"},
     {"40", "4.30", "42", "35", "2.5", "3", "1250"},
     {"50", "3.9", "38", "27", "2.2", "4", "1350"},
     {"60", "3.2", "33", "20", "1.7", "5", "1550"}},
    // sniper3
    {{"40", "4.55", "42", "40", "2.8", "2", "1350"},
     {"50", "4.20", "40", "32", "2.3", "3", "1350"},
     {"60", "3.75", "35.5", "25", "2", "4", "1450"},
     {"70", "3.0", "32", "15", "1.5", "5", "1650"}},
    // sniper4
    {{"50", "4.30", "40", "38", "2.7", "2", "1450"},
     {"60", "4", "38", "30", "2.2", "3", "1450"},
     {"70", "3.7", "33", "20", "1.9", "5", "1550"},
     {"80", "2.9", "30", "17", "1.4", "5", "1750"}},
    // sniper5
    {{"60", "4.20", "38", "35", "2.5", "3", "1550"},
     {"70", "3.9", "35", "28", "2.0", "4", "1550"},
     {"80", "3.65", "32", "17", "1.8", "5", "1650"},
     {"90", "2.75", "25", "12", "1", "6", "1850"}},
};
// Columns stand in the same order as in the sniper table and are matched to the GunStats fields by
// position. The empty MaxZoom text must therefore stay in each row: without it, "1.5" of assault1
// level 1 would land in MaxZoom and the texts after it would each move one field forward.
const G::GunStats G::kAssaultStats[G::kGunCount][G::kUpgradeLevels] = {
    // assault1
    {{"10", "3", "100", "", "1.5", "15", "750"},
     {"20", "2.5", "89", "", "1.3", "20", "950"},
     {"35", "2.3", "81", "", "0.9", "27", "1150"},
     {"40", "2", "71", "", "0.6", "30", "1450"}},
    // assault2
    {{"20", "2.9", "90", "", "1.4", "17", "750"},
     {"25", "2.6", "85", "", "1", "22", "1250"},
     {"38", "2.2", "76", "", "0.8", "30", "1250"},
     {"45", "1.8", "68", "", "0.59", "33", "1550"}},
    // assault3
    {{"25", "2.8", "90", "", "1.2", "20", "750"},
     {"27", "2.5", "83", "", "1", "26", "1350"},
     {"39", "2", "75", "", "0.8", "31", "1350"},
     {"47", "1.7", "66", "", "0.58", "34", "1650"}},
    // assault4
    {{"27", "2.7", "87", "", "1.1", "22", "850"},
     {"30", "2.4", "82", "", "0.9", "27", "1450"},
     {"40", "1.8", "72", "", "0.8", "32", "1450"},
     {"50", "1.6", "65", "", "0.57", "36", "1750"}},
    // assault5
    {{"30", "2.5", "86", "", "1", "23", "950"},
     {"37", "2", "81", "", "0.8", "27", "1350"},
     {"45", "1.9", "70", "", "0.7", "36", "1550"},
     {"55", "1.5", "63", "", "0.5", "40", "1850"}},
};
// clang-format on

namespace {

// Indexed by the 0-based upgrade level, so level 0 reads "Level 1". Raising kUpgradeLevels needs a
// label for each added level, as an entry left out would be a null pointer.
const char* const kLevelLabels[G::kUpgradeLevels] = {"Level 1", "Level 2", "Level 3", "Level 4"};

// The parameter type carries both table sizes, so a table of any other shape does not compile.
std::vector<std::string>& lookUp(const G::GunStats (&table)[G::kGunCount][G::kUpgradeLevels],
                                 int gun, int level) {
  // Cleared before the range check, so a gun or level out of range returns an empty list and not
  // the texts of the previous look-up.
  G::perks.clear();
  if (gun < 0 || gun >= G::kGunCount || level < 0 || level >= G::kUpgradeLevels) return G::perks;
  const G::GunStats& row = table[gun][level];
  // The order fixes what each index of the result means: Power is 0, MaxZoom 3, Capacity 5, Cost
  // 6, and the label added next is 7.
  G::perks.insert(G::perks.end(), {row.Power, row.recoil, row.stability, row.MaxZoom,
                                   row.ReloadTime, row.Capacity, row.Cost});
  G::perks.emplace_back(kLevelLabels[level]);
  return G::perks;
}

}  // namespace

// For example, gun 1 at level 2 gives "50", "3.9", "38", "27", "2.2", "4", "1350", "Level 3".
std::vector<std::string>& GameConstants::getUpdatesSniper(int gun, int level) {
  return lookUp(kSniperStats, gun, level);
}

// The result has eight entries here too, with an empty text at index 3, so Cost stays at index 6:
// gun 4 at level 3 has "1850" there.
std::vector<std::string>& GameConstants::getUpdatesAssault(int gun, int level) {
  return lookUp(kAssaultStats, gun, level);
}
