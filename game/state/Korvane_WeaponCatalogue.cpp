// Mission mode's weapon catalogue: names, and five display stats per weapon and upgrade level.
#include <string>
#include <vector>

#include "game/state/Korvane_GameConstants.h"

using K = Korvane_GameConstants;

// Texts exactly as shown on screen (trailing zeros kept).
// clang-format off
const K::WeaponStats K::kPistolStats[K::kPistolRows][K::kUpgradeLevels] = {
    // Pistol1, levels 1..4: Power, recoil, stability, ReloadTime, Cost
    {{"20", "5", "50", "3", "1150"},
     {"30", "4.5", "45", "2.7", "1150"},
     {"40", "4", "40", "2.5", "1250"},
     {"50", "3.5", "35", "2", "1450"}},
    // Pistol2
    {{"30", "4.75", "45", "2.9", "1250"},
     {"40", "4.30", "42", "2.5", "1250"},
     {"50", "3.9", "38", "2.2", "1350"},
     {"60", "3.2", "33", "1.7", "1550"}},
    // Pistol3
    {{"40", "4.55", "42", "2.8", "1350"},
     {"50", "4.20", "40", "2.3", "1350"},
     {"60", "3.75", "35.5", "2", "1450"},
     {"70", "3.0", "32", "1.5", "1650"}},
};
// kAssaultStatRow picks a row here by position, so inserting or reordering rows means updating
// that map as well.
const K::WeaponStats K::kAssaultStats[K::kAssaultRows][K::kUpgradeLevels] = {
    // assault1
    {{"10", "3", "100", "1.5", "750"},
     {"20", "2.5", "89", "1.3", "950"},
     {"35", "2.3", "81", "0.9", "1150"},
     {"40", "2", "71", "0.6", "1450"}},
    // assault2
    {{"20", "2.9", "90", "1.4", "750"},
     {"25", "2.6", "85", "1", "1250"},
     {"38", "2.2", "76", "0.8", "1250"},
     {"45", "1.8", "68", "0.59", "1550"}},
    // assault3
    {{"25", "2.8", "90", "1.2", "750"},
     {"27", "2.5", "83", "1", "1350"},
     {"39", "2", "75", "0.8", "1350"},
     {"47", "1.7", "66", "0.58", "1650"}},
    // assault4
    {{"27", "2.7", "87", "1.1", "850"},
     {"30", "2.4", "82", "0.9", "1450"},
     {"40", "1.8", "72", "0.8", "1450"},
     {"50", "1.6", "65", "0.57", "1750"}},
    // assault5
    {{"30", "2.5", "86", "1", "950"},
     {"37", "2", "81", "0.8", "1350"},
     {"45", "1.9", "70", "0.7", "1550"},
     {"55", "1.5", "63", "0.5", "1850"}},
};
// clang-format on

namespace {

// Indexed by weapon like kPistolStats, so both must keep the same order or a name appears beside
// another weapon's stats.
constexpr const char* kPistolNames[K::kPistolCount] = {"MP-5", "C7", "MPK-1"};
constexpr const char* kAssaultNames[K::kAssaultCount] = {
    "QBK-03", "RK2", "RK-TP-89", "SR-88", "STG45", "XMP-56", "VEPRA", "Pistol 5"};
// The last four assault weapons share the fifth stat row.
constexpr int kAssaultStatRow[K::kAssaultCount] = {0, 1, 2, 3, 4, 4, 4, 4};

// Levels are 0-based in code and 1-based on screen: index 0 shows as "Level 1".
const char* const kLevelLabels[K::kUpgradeLevels] = {"Level 1", "Level 2", "Level 3", "Level 4"};

// Appends seven texts whose positions are their meaning: five stats, the level label, then the
// name. It neither clears perks nor checks level, so callers must do both first.
std::vector<std::string>& fill(const K::WeaponStats& row, int level, const char* name) {
  for (const std::string* stat :
       {&row.Power, &row.recoil, &row.stability, &row.ReloadTime, &row.Cost})
    K::perks.push_back(*stat);
  K::perks.emplace_back(kLevelLabels[level]);
  K::perks.emplace_back(name);
  return K::perks;
}

bool validLevel(int level) {
  return level >= 0 && level < K::kUpgradeLevels;
}

}  // namespace

// Clears before checking, so a bad index gives an empty list and not the previous weapon's texts.
// Weapon 1 at level 2 gives "50", "3.9", "38", "2.2", "1350", "Level 3" and the name.
std::vector<std::string>& Korvane_GameConstants::getUpdatesPistol(int weapon, int level) {
  perks.clear();
  if (weapon < 0 || weapon >= kPistolCount || !validLevel(level)) return perks;
  return fill(kPistolStats[weapon][level], level, kPistolNames[weapon]);
}

std::vector<std::string>& Korvane_GameConstants::getUpdatesAssault(int weapon, int level) {
  perks.clear();
  if (weapon < 0 || weapon >= kAssaultCount || !validLevel(level)) return perks;
  // The weapon index goes through the row map for stats but is used directly for the name. Weapon
  // 6 at level 0 reads row 4, giving "30", "2.5", "86", "1", "950" with its own name.
  return fill(kAssaultStats[kAssaultStatRow[weapon]][level], level, kAssaultNames[weapon]);
}
