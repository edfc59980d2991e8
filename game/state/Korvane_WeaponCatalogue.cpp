// Mission mode's weapon catalogue: names, and five display stats per weapon and upgrade level.
#include <array>
#include <string>
#include <vector>

#include "game/state/Korvane_GameConstants.h"

// Texts exactly as shown on screen (trailing zeros kept).
const std::string Korvane_GameConstants::Pistol1Level1Power = "20";
// A stat may be whole, as here, or fractional, as in "4.75" for the next pistol, so code that
// needs a number has to parse it as floating point.
const std::string Korvane_GameConstants::Pistol1Level1recoil = "5";
const std::string Korvane_GameConstants::Pistol1Level1stability = "50";
const std::string Korvane_GameConstants::Pistol1Level1ReloadTime = "3";
// Cost is set per weapon and level, not per weapon: Pistol1 shows 1150 at levels 1 and 2, then
// 1250 and 1450.
const std::string Korvane_GameConstants::Pistol1Level1Cost = "1150";
const std::string Korvane_GameConstants::Pistol2Level1Power = "30";
const std::string Korvane_GameConstants::Pistol2Level1recoil = "4.75";
const std::string Korvane_GameConstants::Pistol2Level1stability = "45";
const std::string Korvane_GameConstants::Pistol2Level1ReloadTime = "2.9";
const std::string Korvane_GameConstants::Pistol2Level1Cost = "1250";
const std::string Korvane_GameConstants::Pistol3Level1Power = "40";
const std::string Korvane_GameConstants::Pistol3Level1recoil = "4.55";
const std::string Korvane_GameConstants::Pistol3Level1stability = "42";
const std::string Korvane_GameConstants::Pistol3Level1ReloadTime = "2.8";
const std::string Korvane_GameConstants::Pistol3Level1Cost = "1350";
// The constants go through the three pistols at one level before moving to the next level, while
// kPistolRows groups the four levels under each pistol. Keep that in mind when matching a value
// here to its place in the table.
const std::string Korvane_GameConstants::Pistol1Level2Power = "30";
const std::string Korvane_GameConstants::Pistol1Level2recoil = "4.5";
const std::string Korvane_GameConstants::Pistol1Level2stability = "45";
const std::string Korvane_GameConstants::Pistol1Level2ReloadTime = "2.7";
const std::string Korvane_GameConstants::Pistol1Level2Cost = "1150";
const std::string Korvane_GameConstants::Pistol2Level2Power = "40";
// Turning this into a number and back could print "4.3", so the lookups pass the text through
// unchanged.
const std::string Korvane_GameConstants::Pistol2Level2recoil = "4.30";
const std::string Korvane_GameConstants::Pistol2Level2stability = "42";
const std::string Korvane_GameConstants::Pistol2Level2ReloadTime = "2.5";
const std::string Korvane_GameConstants::Pistol2Level2Cost = "1250";
const std::string Korvane_GameConstants::Pistol3Level2Power = "50";
const std::string Korvane_GameConstants::Pistol3Level2recoil = "4.20";
const std::string Korvane_GameConstants::Pistol3Level2stability = "40";
const std::string Korvane_GameConstants::Pistol3Level2ReloadTime = "2.3";
const std::string Korvane_GameConstants::Pistol3Level2Cost = "1350";
const std::string Korvane_GameConstants::Pistol1Level3Power = "40";
const std::string Korvane_GameConstants::Pistol1Level3recoil = "4";
const std::string Korvane_GameConstants::Pistol1Level3stability = "40";
const std::string Korvane_GameConstants::Pistol1Level3ReloadTime = "2.5";
const std::string Korvane_GameConstants::Pistol1Level3Cost = "1250";
const std::string Korvane_GameConstants::Pistol2Level3Power = "50";
const std::string Korvane_GameConstants::Pistol2Level3recoil = "3.9";
const std::string Korvane_GameConstants::Pistol2Level3stability = "38";
const std::string Korvane_GameConstants::Pistol2Level3ReloadTime = "2.2";
const std::string Korvane_GameConstants::Pistol2Level3Cost = "1350";
const std::string Korvane_GameConstants::Pistol3Level3Power = "60";
const std::string Korvane_GameConstants::Pistol3Level3recoil = "3.75";
// This is the one stability text with a fraction; reading stability as an integer would lose the
// half.
const std::string Korvane_GameConstants::Pistol3Level3stability = "35.5";
const std::string Korvane_GameConstants::Pistol3Level3ReloadTime = "2";
const std::string Korvane_GameConstants::Pistol3Level3Cost = "1450";
// From level 1 to level 4 a pistol's power rises while its recoil, stability and reload time fall.
// Pistol1 goes from 20 to 50 in power and from 50 to 35 in stability, so a screen that draws bars
// or arrows can't treat a larger number as an upgrade for every stat.
const std::string Korvane_GameConstants::Pistol1Level4Power = "50";
const std::string Korvane_GameConstants::Pistol1Level4recoil = "3.5";
const std::string Korvane_GameConstants::Pistol1Level4stability = "35";
const std::string Korvane_GameConstants::Pistol1Level4ReloadTime = "2";
const std::string Korvane_GameConstants::Pistol1Level4Cost = "1450";
const std::string Korvane_GameConstants::Pistol2Level4Power = "60";
const std::string Korvane_GameConstants::Pistol2Level4recoil = "3.2";
const std::string Korvane_GameConstants::Pistol2Level4stability = "33";
const std::string Korvane_GameConstants::Pistol2Level4ReloadTime = "1.7";
const std::string Korvane_GameConstants::Pistol2Level4Cost = "1550";
const std::string Korvane_GameConstants::Pistol3Level4Power = "70";
const std::string Korvane_GameConstants::Pistol3Level4recoil = "3.0";
const std::string Korvane_GameConstants::Pistol3Level4stability = "32";
const std::string Korvane_GameConstants::Pistol3Level4ReloadTime = "1.5";
const std::string Korvane_GameConstants::Pistol3Level4Cost = "1650";
// The assault constants follow the same level-by-level order, with five stat sets. The number in
// the name is the stat row plus one, not always the weapon index plus one, because kAssaultStatRow
// maps several weapons to assault5.
const std::string Korvane_GameConstants::assault1Level1Power = "10";
const std::string Korvane_GameConstants::assault1Level1recoil = "3";
const std::string Korvane_GameConstants::assault1Level1stability = "100";
const std::string Korvane_GameConstants::assault1Level1ReloadTime = "1.5";
const std::string Korvane_GameConstants::assault1Level1Cost = "750";
const std::string Korvane_GameConstants::assault2Level1Power = "20";
const std::string Korvane_GameConstants::assault2Level1recoil = "2.9";
const std::string Korvane_GameConstants::assault2Level1stability = "90";
const std::string Korvane_GameConstants::assault2Level1ReloadTime = "1.4";
const std::string Korvane_GameConstants::assault2Level1Cost = "750";
const std::string Korvane_GameConstants::assault3Level1Power = "25";
const std::string Korvane_GameConstants::assault3Level1recoil = "2.8";
const std::string Korvane_GameConstants::assault3Level1stability = "90";
const std::string Korvane_GameConstants::assault3Level1ReloadTime = "1.2";
const std::string Korvane_GameConstants::assault3Level1Cost = "750";
const std::string Korvane_GameConstants::assault4Level1Power = "27";
const std::string Korvane_GameConstants::assault4Level1recoil = "2.7";
const std::string Korvane_GameConstants::assault4Level1stability = "87";
const std::string Korvane_GameConstants::assault4Level1ReloadTime = "1.1";
const std::string Korvane_GameConstants::assault4Level1Cost = "850";
// The assault5 texts are shown for weapon indexes 4 to 7, so an edit to one of them changes four
// weapons at once. Giving one of these weapons its own stats takes a new row in kAssaultRows and a
// new entry in kAssaultStatRow.
const std::string Korvane_GameConstants::assault5Level1Power = "30";
const std::string Korvane_GameConstants::assault5Level1recoil = "2.5";
const std::string Korvane_GameConstants::assault5Level1stability = "86";
const std::string Korvane_GameConstants::assault5Level1ReloadTime = "1";
const std::string Korvane_GameConstants::assault5Level1Cost = "950";
const std::string Korvane_GameConstants::assault1Level2Power = "20";
// The ranking between weapons can change with the level: assault1 has more recoil than assault2 at
// level 1 (3 against 2.9) but less here (2.5 against 2.6).
const std::string Korvane_GameConstants::assault1Level2recoil = "2.5";
const std::string Korvane_GameConstants::assault1Level2stability = "89";
const std::string Korvane_GameConstants::assault1Level2ReloadTime = "1.3";
const std::string Korvane_GameConstants::assault1Level2Cost = "950";
const std::string Korvane_GameConstants::assault2Level2Power = "25";
const std::string Korvane_GameConstants::assault2Level2recoil = "2.6";
const std::string Korvane_GameConstants::assault2Level2stability = "85";
const std::string Korvane_GameConstants::assault2Level2ReloadTime = "1";
const std::string Korvane_GameConstants::assault2Level2Cost = "1250";
const std::string Korvane_GameConstants::assault3Level2Power = "27";
const std::string Korvane_GameConstants::assault3Level2recoil = "2.5";
const std::string Korvane_GameConstants::assault3Level2stability = "83";
const std::string Korvane_GameConstants::assault3Level2ReloadTime = "1";
const std::string Korvane_GameConstants::assault3Level2Cost = "1350";
const std::string Korvane_GameConstants::assault4Level2Power = "30";
const std::string Korvane_GameConstants::assault4Level2recoil = "2.4";
const std::string Korvane_GameConstants::assault4Level2stability = "82";
const std::string Korvane_GameConstants::assault4Level2ReloadTime = "0.9";
const std::string Korvane_GameConstants::assault4Level2Cost = "1450";
const std::string Korvane_GameConstants::assault5Level2Power = "37";
const std::string Korvane_GameConstants::assault5Level2recoil = "2";
const std::string Korvane_GameConstants::assault5Level2stability = "81";
const std::string Korvane_GameConstants::assault5Level2ReloadTime = "0.8";
// Cost doesn't always rise with the weapon number: at level 2 this is 1350, below the 1450 of
// assault4.
const std::string Korvane_GameConstants::assault5Level2Cost = "1350";
const std::string Korvane_GameConstants::assault1Level3Power = "35";
const std::string Korvane_GameConstants::assault1Level3recoil = "2.3";
const std::string Korvane_GameConstants::assault1Level3stability = "81";
const std::string Korvane_GameConstants::assault1Level3ReloadTime = "0.9";
const std::string Korvane_GameConstants::assault1Level3Cost = "1150";
const std::string Korvane_GameConstants::assault2Level3Power = "38";
const std::string Korvane_GameConstants::assault2Level3recoil = "2.2";
const std::string Korvane_GameConstants::assault2Level3stability = "76";
const std::string Korvane_GameConstants::assault2Level3ReloadTime = "0.8";
const std::string Korvane_GameConstants::assault2Level3Cost = "1250";
const std::string Korvane_GameConstants::assault3Level3Power = "39";
const std::string Korvane_GameConstants::assault3Level3recoil = "2";
const std::string Korvane_GameConstants::assault3Level3stability = "75";
const std::string Korvane_GameConstants::assault3Level3ReloadTime = "0.8";
const std::string Korvane_GameConstants::assault3Level3Cost = "1350";
const std::string Korvane_GameConstants::assault4Level3Power = "40";
const std::string Korvane_GameConstants::assault4Level3recoil = "1.8";
const std::string Korvane_GameConstants::assault4Level3stability = "72";
const std::string Korvane_GameConstants::assault4Level3ReloadTime = "0.8";
const std::string Korvane_GameConstants::assault4Level3Cost = "1450";
const std::string Korvane_GameConstants::assault5Level3Power = "45";
const std::string Korvane_GameConstants::assault5Level3recoil = "1.9";
const std::string Korvane_GameConstants::assault5Level3stability = "70";
const std::string Korvane_GameConstants::assault5Level3ReloadTime = "0.7";
const std::string Korvane_GameConstants::assault5Level3Cost = "1550";
const std::string Korvane_GameConstants::assault1Level4Power = "40";
const std::string Korvane_GameConstants::assault1Level4recoil = "2";
const std::string Korvane_GameConstants::assault1Level4stability = "71";
const std::string Korvane_GameConstants::assault1Level4ReloadTime = "0.6";
const std::string Korvane_GameConstants::assault1Level4Cost = "1450";
const std::string Korvane_GameConstants::assault2Level4Power = "45";
const std::string Korvane_GameConstants::assault2Level4recoil = "1.8";
const std::string Korvane_GameConstants::assault2Level4stability = "68";
// At level 4 the reload times of assault1 to assault4 are 0.6, 0.59, 0.58 and 0.57, so rounding to
// one decimal would make all four look the same.
const std::string Korvane_GameConstants::assault2Level4ReloadTime = "0.59";
const std::string Korvane_GameConstants::assault2Level4Cost = "1550";
const std::string Korvane_GameConstants::assault3Level4Power = "47";
const std::string Korvane_GameConstants::assault3Level4recoil = "1.7";
const std::string Korvane_GameConstants::assault3Level4stability = "66";
const std::string Korvane_GameConstants::assault3Level4ReloadTime = "0.58";
const std::string Korvane_GameConstants::assault3Level4Cost = "1650";
const std::string Korvane_GameConstants::assault4Level4Power = "50";
const std::string Korvane_GameConstants::assault4Level4recoil = "1.6";
const std::string Korvane_GameConstants::assault4Level4stability = "65";
const std::string Korvane_GameConstants::assault4Level4ReloadTime = "0.57";
const std::string Korvane_GameConstants::assault4Level4Cost = "1750";
const std::string Korvane_GameConstants::assault5Level4Power = "55";
const std::string Korvane_GameConstants::assault5Level4recoil = "1.5";
const std::string Korvane_GameConstants::assault5Level4stability = "63";
const std::string Korvane_GameConstants::assault5Level4ReloadTime = "0.5";
const std::string Korvane_GameConstants::assault5Level4Cost = "1850";

namespace {

using K = Korvane_GameConstants;

// Power, recoil, stability, ReloadTime, Cost of one stat row at one upgrade level.
struct StatRow {
  // fill copies these in index order, so a caller finds power at 0, recoil at 1, stability at 2,
  // reload time at 3 and cost at 4. The pointers refer to the static strings above and own
  // nothing, and fill dereferences them without a null check, so a row needs all five.
  std::array<const std::string*, 5> stats;
};

// The first index is the pistol and the second the upgrade level, both counted from zero:
// kPistolRows[1][2] is Pistol2 at level 3, with 50, 3.9, 38, 2.2 and 1350. Raising kPistolCount or
// kUpgradeLevels without adding initialisers would still compile, but the new entries would hold
// null pointers that the range checks let through.
const StatRow kPistolRows[K::kPistolCount][K::kUpgradeLevels] = {
    {
        {{&K::Pistol1Level1Power, &K::Pistol1Level1recoil, &K::Pistol1Level1stability,
          &K::Pistol1Level1ReloadTime, &K::Pistol1Level1Cost}},
        {{&K::Pistol1Level2Power, &K::Pistol1Level2recoil, &K::Pistol1Level2stability,
          &K::Pistol1Level2ReloadTime, &K::Pistol1Level2Cost}},
        {{&K::Pistol1Level3Power, &K::Pistol1Level3recoil, &K::Pistol1Level3stability,
          &K::Pistol1Level3ReloadTime, &K::Pistol1Level3Cost}},
        {{&K::Pistol1Level4Power, &K::Pistol1Level4recoil, &K::Pistol1Level4stability,
          &K::Pistol1Level4ReloadTime, &K::Pistol1Level4Cost}},
    },
    {
        {{&K::Pistol2Level1Power, &K::Pistol2Level1recoil, &K::Pistol2Level1stability,
          &K::Pistol2Level1ReloadTime, &K::Pistol2Level1Cost}},
        {{&K::Pistol2Level2Power, &K::Pistol2Level2recoil, &K::Pistol2Level2stability,
          &K::Pistol2Level2ReloadTime, &K::Pistol2Level2Cost}},
        {{&K::Pistol2Level3Power, &K::Pistol2Level3recoil, &K::Pistol2Level3stability,
          &K::Pistol2Level3ReloadTime, &K::Pistol2Level3Cost}},
        {{&K::Pistol2Level4Power, &K::Pistol2Level4recoil, &K::Pistol2Level4stability,
          &K::Pistol2Level4ReloadTime, &K::Pistol2Level4Cost}},
    },
    {
        {{&K::Pistol3Level1Power, &K::Pistol3Level1recoil, &K::Pistol3Level1stability,
          &K::Pistol3Level1ReloadTime, &K::Pistol3Level1Cost}},
        {{&K::Pistol3Level2Power, &K::Pistol3Level2recoil, &K::Pistol3Level2stability,
          &K::Pistol3Level2ReloadTime, &K::Pistol3Level2Cost}},
        {{&K::Pistol3Level3Power, &K::Pistol3Level3recoil, &K::Pistol3Level3stability,
          &K::Pistol3Level3ReloadTime, &K::Pistol3Level3Cost}},
        {{&K::Pistol3Level4Power, &K::Pistol3Level4recoil, &K::Pistol3Level4stability,
          &K::Pistol3Level4ReloadTime, &K::Pistol3Level4Cost}},
    },
};

// One stat row per distinct assault weapon; see kAssaultStatRow.
const StatRow kAssaultRows[5][K::kUpgradeLevels] = {
    {
        {{&K::assault1Level1Power, &K::assault1Level1recoil, &K::assault1Level1stability,
          &K::assault1Level1ReloadTime, &K::assault1Level1Cost}},
        {{&K::assault1Level2Power, &K::assault1Level2recoil, &K::assault1Level2stability,
          &K::assault1Level2ReloadTime, &K::assault1Level2Cost}},
        {{&K::assault1Level3Power, &K::assault1Level3recoil, &K::assault1Level3stability,
          &K::assault1Level3ReloadTime, &K::assault1Level3Cost}},
        {{&K::assault1Level4Power, &K::assault1Level4recoil, &K::assault1Level4stability,
          &K::assault1Level4ReloadTime, &K::assault1Level4Cost}},
    },
    {
        {{&K::assault2Level1Power, &K::assault2Level1recoil, &K::assault2Level1stability,
          &K::assault2Level1ReloadTime, &K::assault2Level1Cost}},
        {{&K::assault2Level2Power, &K::assault2Level2recoil, &K::assault2Level2stability,
          &K::assault2Level2ReloadTime, &K::assault2Level2Cost}},
        {{&K::assault2Level3Power, &K::assault2Level3recoil, &K::assault2Level3stability,
          &K::assault2Level3ReloadTime, &K::assault2Level3Cost}},
        {{&K::assault2Level4Power, &K::assault2Level4recoil, &K::assault2Level4stability,
          &K::assault2Level4ReloadTime, &K::assault2Level4Cost}},
    },
    {
        {{&K::assault3Level1Power, &K::assault3Level1recoil, &K::assault3Level1stability,
          &K::assault3Level1ReloadTime, &K::assault3Level1Cost}},
        {{&K::assault3Level2Power, &K::assault3Level2recoil, &K::assault3Level2stability,
          &K::assault3Level2ReloadTime, &K::assault3Level2Cost}},
        {{&K::assault3Level3Power, &K::assault3Level3recoil, &K::assault3Level3stability,
          &K::assault3Level3ReloadTime, &K::assault3Level3Cost}},
        {{&K::assault3Level4Power, &K::assault3Level4recoil, &K::assault3Level4stability,
          &K::assault3Level4ReloadTime, &K::assault3Level4Cost}},
    },
    {
        {{&K::assault4Level1Power, &K::assault4Level1recoil, &K::assault4Level1stability,
          &K::assault4Level1ReloadTime, &K::assault4Level1Cost}},
        {{&K::assault4Level2Power, &K::assault4Level2recoil, &K::assault4Level2stability,
          &K::assault4Level2ReloadTime, &K::assault4Level2Cost}},
        {{&K::assault4Level3Power, &K::assault4Level3recoil, &K::assault4Level3stability,
          &K::assault4Level3ReloadTime, &K::assault4Level3Cost}},
        {{&K::assault4Level4Power, &K::assault4Level4recoil, &K::assault4Level4stability,
          &K::assault4Level4ReloadTime, &K::assault4Level4Cost}},
    },
    {
        {{&K::assault5Level1Power, &K::assault5Level1recoil, &K::assault5Level1stability,
          &K::assault5Level1ReloadTime, &K::assault5Level1Cost}},
        {{&K::assault5Level2Power, &K::assault5Level2recoil, &K::assault5Level2stability,
          &K::assault5Level2ReloadTime, &K::assault5Level2Cost}},
        {{&K::assault5Level3Power, &K::assault5Level3recoil, &K::assault5Level3stability,
          &K::assault5Level3ReloadTime, &K::assault5Level3Cost}},
        {{&K::assault5Level4Power, &K::assault5Level4recoil, &K::assault5Level4stability,
          &K::assault5Level4ReloadTime, &K::assault5Level4Cost}},
    },
};

// Runs parallel to kPistolRows, so a pistol's name and stats must sit at the same index.
// Reordering one list without the other would show a weapon with another's numbers.
constexpr const char* kPistolNames[K::kPistolCount] = {"MP-5", "C7", "MPK-1"};
// The index here is the weapon number passed to getUpdatesAssault and also the index into
// kAssaultStatRow, so an entry added or moved in one list must be added or moved in the other.
// Names are display text only and play no part in choosing stats: "Pistol 5" is found as assault
// weapon 7.
constexpr const char* kAssaultNames[K::kAssaultCount] = {
    "QBK-03", "RK2", "RK-TP-89", "SR-88", "STG45", "XMP-56", "VEPRA", "Pistol 5"};
// The last four assault weapons share the fifth stat row.
constexpr int kAssaultStatRow[K::kAssaultCount] = {0, 1, 2, 3, 4, 4, 4, 4};

// Turns the zero-based level into the one-based text the player sees, so level 0 reads "Level 1".
// It needs one entry per upgrade level, since a missing one would be a null pointer that fill uses
// to build a string.
const char* const kLevelLabels[K::kUpgradeLevels] = {"Level 1", "Level 2", "Level 3", "Level 4"};

// Appends seven entries to the shared K::perks: five stats, the level label at index 5 and the
// weapon name at index 6. It neither clears the list nor checks the level, so callers must do both
// first; without the clear, a second lookup would leave fourteen entries with the old weapon in
// front.
std::vector<std::string>& fill(const StatRow& row, int level, const char* name) {
  // Copies the strings, so changes a caller makes to the list don't reach the catalogue.
  for (const std::string* stat : row.stats) K::perks.push_back(*stat);
  // The level is used as an array index here, which is why validLevel has to pass before fill is
  // called.
  K::perks.emplace_back(kLevelLabels[level]);
  // The name goes last, after the label; callers that read by position depend on this order.
  K::perks.emplace_back(name);
  return K::perks;
}

// Shared by both getters so that pistols and assault weapons accept the same levels. It guards the
// second index of the stat tables as well as kLevelLabels.
bool validLevel(int level) {
  // The level is signed, so the lower bound needs its own test; -1 would otherwise read before the
  // start of the table. A level equal to kUpgradeLevels is already too high, as counting starts at
  // zero.
  return level >= 0 && level < K::kUpgradeLevels;
}

}  // namespace

// Looks up a pistol by zero-based weapon and level and returns the shared perks list. The list is
// also refilled by getUpdatesAssault and by the level reward getters, so a result lasts only until
// the next of these calls. Showing two weapons side by side takes a copy of the first result.
std::vector<std::string>& Korvane_GameConstants::getUpdatesPistol(int weapon, int level) {
  // This must come before the range check, so that a rejected request returns an empty list and
  // not the previous weapon.
  perks.clear();
  // Both indexes are checked before either table is touched. An empty result is the only sign of a
  // bad index, so callers should test for it before reading the name at position 6.
  if (weapon < 0 || weapon >= kPistolCount || !validLevel(level)) return perks;
  // Weapon 0 at level 3 gives "50", "3.5", "35", "2", "1450", "Level 4", "MP-5".
  return fill(kPistolRows[weapon][level], level, kPistolNames[weapon]);
}

// Works like getUpdatesPistol, with one extra step: the weapon number picks the name directly but
// reaches its stats through kAssaultStatRow. The result has the same seven positions, so one
// display routine can read both kinds.
std::vector<std::string>& Korvane_GameConstants::getUpdatesAssault(int weapon, int level) {
  // fill only appends, so without this the entries of the previous lookup would stay in front of
  // the new ones.
  perks.clear();
  // The weapon is checked against the number of names, not the five stat rows, since indexes 5 to
  // 7 are valid weapons that share the last row. Indexing kAssaultRows directly with them would
  // run past its end.
  if (weapon < 0 || weapon >= kAssaultCount || !validLevel(level)) return perks;
  // Weapon 6 at level 0 maps to stat row 4 and gives "30", "2.5", "86", "1", "950", "Level 1",
  // "VEPRA". Weapon 4 gives the same first six entries and differs only in the name, "STG45".
  return fill(kAssaultRows[kAssaultStatRow[weapon]][level], level, kAssaultNames[weapon]);
}
