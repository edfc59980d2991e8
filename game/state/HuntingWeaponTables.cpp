// Hunting mode's sniper and assault weapon tables: seven display texts per gun and level.
#include <array>
#include <string>
#include <vector>

#include "game/state/GameConstants.h"

// Texts exactly as shown on screen (trailing zeros kept).
const std::string GameConstants::sniper1Level1Power = "20";
// The strings are grouped by level first: level 1 of all five snipers, then level 2 of all five,
// and so on. The row tables further down are grouped by gun first. To follow one gun through its
// upgrades, such as sniper 1 recoil 5, 4.5, 4 and 3.5, jump from level group to level group here,
// or read one inner block of the table. Changing a text here is enough to change what a lookup
// returns, because the tables hold addresses and not copies.
const std::string GameConstants::sniper1Level1recoil = "5";
const std::string GameConstants::sniper1Level1stability = "50";
const std::string GameConstants::sniper1Level1MaxZoom = "45";
const std::string GameConstants::sniper1Level1ReloadTime = "3";
const std::string GameConstants::sniper1Level1Capacity = "1";
// Cost is the last stat of a block and ends up at index 6 of a lookup result. Like the other stats
// it is text, so code that does arithmetic or ordering must parse it first. Compared as strings,
// "750" sorts after "1150", because the comparison goes character by character.
const std::string GameConstants::sniper1Level1Cost = "1150";
const std::string GameConstants::sniper2Level1Power = "30";
const std::string GameConstants::sniper2Level1recoil = "4.75";
const std::string GameConstants::sniper2Level1stability = "45";
const std::string GameConstants::sniper2Level1MaxZoom = "40";
const std::string GameConstants::sniper2Level1ReloadTime = "2.9";
const std::string GameConstants::sniper2Level1Capacity = "2";
const std::string GameConstants::sniper2Level1Cost = "1250";
const std::string GameConstants::sniper3Level1Power = "40";
const std::string GameConstants::sniper3Level1recoil = "4.55";
const std::string GameConstants::sniper3Level1stability = "42";
const std::string GameConstants::sniper3Level1MaxZoom = "40";
const std::string GameConstants::sniper3Level1ReloadTime = "2.8";
const std::string GameConstants::sniper3Level1Capacity = "2";
const std::string GameConstants::sniper3Level1Cost = "1350";
const std::string GameConstants::sniper4Level1Power = "50";
const std::string GameConstants::sniper4Level1recoil = "4.30";
const std::string GameConstants::sniper4Level1stability = "40";
const std::string GameConstants::sniper4Level1MaxZoom = "38";
const std::string GameConstants::sniper4Level1ReloadTime = "2.7";
const std::string GameConstants::sniper4Level1Capacity = "2";
const std::string GameConstants::sniper4Level1Cost = "1450";
const std::string GameConstants::sniper5Level1Power = "60";
const std::string GameConstants::sniper5Level1recoil = "4.20";
const std::string GameConstants::sniper5Level1stability = "38";
const std::string GameConstants::sniper5Level1MaxZoom = "35";
const std::string GameConstants::sniper5Level1ReloadTime = "2.5";
const std::string GameConstants::sniper5Level1Capacity = "3";
const std::string GameConstants::sniper5Level1Cost = "1550";
// Level 2 of the snipers starts here. From one level to the next of the same gun, Power and
// Capacity never drop, while recoil, stability, MaxZoom and ReloadTime never rise. For sniper 1,
// Power goes 20, 30, 40, 50 and ReloadTime goes 3, 2.7, 2.5, 2. The assault guns follow the same
// directions for the stats other than MaxZoom, so an edited value can be checked against its
// neighbouring levels.
const std::string GameConstants::sniper1Level2Power = "30";
const std::string GameConstants::sniper1Level2recoil = "4.5";
const std::string GameConstants::sniper1Level2stability = "45";
const std::string GameConstants::sniper1Level2MaxZoom = "40";
const std::string GameConstants::sniper1Level2ReloadTime = "2.7";
const std::string GameConstants::sniper1Level2Capacity = "2";
// The level 2 costs of the snipers equal their level 1 costs gun by gun, 1150 to 1550 in steps of
// 100. The cost therefore does not tell these two levels apart, and the level label that lookUp
// adds does.
const std::string GameConstants::sniper1Level2Cost = "1150";
const std::string GameConstants::sniper2Level2Power = "40";
const std::string GameConstants::sniper2Level2recoil = "4.30";
const std::string GameConstants::sniper2Level2stability = "42";
const std::string GameConstants::sniper2Level2MaxZoom = "35";
const std::string GameConstants::sniper2Level2ReloadTime = "2.5";
const std::string GameConstants::sniper2Level2Capacity = "3";
const std::string GameConstants::sniper2Level2Cost = "1250";
const std::string GameConstants::sniper3Level2Power = "50";
const std::string GameConstants::sniper3Level2recoil = "4.20";
const std::string GameConstants::sniper3Level2stability = "40";
const std::string GameConstants::sniper3Level2MaxZoom = "32";
const std::string GameConstants::sniper3Level2ReloadTime = "2.3";
const std::string GameConstants::sniper3Level2Capacity = "3";
const std::string GameConstants::sniper3Level2Cost = "1350";
const std::string GameConstants::sniper4Level2Power = "60";
const std::string GameConstants::sniper4Level2recoil = "4";
const std::string GameConstants::sniper4Level2stability = "38";
const std::string GameConstants::sniper4Level2MaxZoom = "30";
const std::string GameConstants::sniper4Level2ReloadTime = "2.2";
const std::string GameConstants::sniper4Level2Capacity = "3";
const std::string GameConstants::sniper4Level2Cost = "1450";
const std::string GameConstants::sniper5Level2Power = "70";
const std::string GameConstants::sniper5Level2recoil = "3.9";
const std::string GameConstants::sniper5Level2stability = "35";
const std::string GameConstants::sniper5Level2MaxZoom = "28";
// This is written "2.0", while sniper 3 at level 3 has "2" for the same stat. The two are equal as
// numbers but differ as strings, so compare parsed values when equality matters.
const std::string GameConstants::sniper5Level2ReloadTime = "2.0";
const std::string GameConstants::sniper5Level2Capacity = "4";
const std::string GameConstants::sniper5Level2Cost = "1550";
// Level 3 of the snipers starts here. Sniper Power follows a regular grid: with gun and level
// counted from zero it is 20 + 10 * gun + 10 * level. Sniper 1 at level 3 is gun 0, level 2, which
// gives 20 + 0 + 20 = 40. Nothing computes this, so a rebalance that should keep the pattern has
// to change each string by hand.
const std::string GameConstants::sniper1Level3Power = "40";
const std::string GameConstants::sniper1Level3recoil = "4";
const std::string GameConstants::sniper1Level3stability = "40";
const std::string GameConstants::sniper1Level3MaxZoom = "30";
const std::string GameConstants::sniper1Level3ReloadTime = "2.5";
const std::string GameConstants::sniper1Level3Capacity = "3";
const std::string GameConstants::sniper1Level3Cost = "1250";
const std::string GameConstants::sniper2Level3Power = "50";
const std::string GameConstants::sniper2Level3recoil = "3.9";
const std::string GameConstants::sniper2Level3stability = "38";
const std::string GameConstants::sniper2Level3MaxZoom = "27";
const std::string GameConstants::sniper2Level3ReloadTime = "2.2";
const std::string GameConstants::sniper2Level3Capacity = "4";
const std::string GameConstants::sniper2Level3Cost = "1350";
const std::string GameConstants::sniper3Level3Power = "60";
const std::string GameConstants::sniper3Level3recoil = "3.75";
// This is the one stability value with a fraction. Code that reads stability as an integer would
// turn it into 35, so parse this stat as a decimal number.
const std::string GameConstants::sniper3Level3stability = "35.5";
const std::string GameConstants::sniper3Level3MaxZoom = "25";
const std::string GameConstants::sniper3Level3ReloadTime = "2";
const std::string GameConstants::sniper3Level3Capacity = "4";
const std::string GameConstants::sniper3Level3Cost = "1450";
const std::string GameConstants::sniper4Level3Power = "70";
const std::string GameConstants::sniper4Level3recoil = "3.7";
const std::string GameConstants::sniper4Level3stability = "33";
const std::string GameConstants::sniper4Level3MaxZoom = "20";
const std::string GameConstants::sniper4Level3ReloadTime = "1.9";
const std::string GameConstants::sniper4Level3Capacity = "5";
const std::string GameConstants::sniper4Level3Cost = "1550";
const std::string GameConstants::sniper5Level3Power = "80";
const std::string GameConstants::sniper5Level3recoil = "3.65";
const std::string GameConstants::sniper5Level3stability = "32";
const std::string GameConstants::sniper5Level3MaxZoom = "17";
const std::string GameConstants::sniper5Level3ReloadTime = "1.8";
const std::string GameConstants::sniper5Level3Capacity = "5";
const std::string GameConstants::sniper5Level3Cost = "1650";
// Level 4, the last sniper level, starts here and is reached with level index 3. Its costs run
// from 1450 to 1850 in steps of 100, 200 above the level 3 cost of the same gun: sniper 1 goes
// from 1250 to 1450.
const std::string GameConstants::sniper1Level4Power = "50";
const std::string GameConstants::sniper1Level4recoil = "3.5";
const std::string GameConstants::sniper1Level4stability = "35";
const std::string GameConstants::sniper1Level4MaxZoom = "30";
const std::string GameConstants::sniper1Level4ReloadTime = "2";
const std::string GameConstants::sniper1Level4Capacity = "4";
const std::string GameConstants::sniper1Level4Cost = "1450";
const std::string GameConstants::sniper2Level4Power = "60";
const std::string GameConstants::sniper2Level4recoil = "3.2";
const std::string GameConstants::sniper2Level4stability = "33";
const std::string GameConstants::sniper2Level4MaxZoom = "20";
const std::string GameConstants::sniper2Level4ReloadTime = "1.7";
const std::string GameConstants::sniper2Level4Capacity = "5";
const std::string GameConstants::sniper2Level4Cost = "1550";
const std::string GameConstants::sniper3Level4Power = "70";
const std::string GameConstants::sniper3Level4recoil = "3.0";
const std::string GameConstants::sniper3Level4stability = "32";
const std::string GameConstants::sniper3Level4MaxZoom = "15";
const std::string GameConstants::sniper3Level4ReloadTime = "1.5";
const std::string GameConstants::sniper3Level4Capacity = "5";
const std::string GameConstants::sniper3Level4Cost = "1650";
const std::string GameConstants::sniper4Level4Power = "80";
const std::string GameConstants::sniper4Level4recoil = "2.9";
const std::string GameConstants::sniper4Level4stability = "30";
const std::string GameConstants::sniper4Level4MaxZoom = "17";
const std::string GameConstants::sniper4Level4ReloadTime = "1.4";
const std::string GameConstants::sniper4Level4Capacity = "5";
const std::string GameConstants::sniper4Level4Cost = "1750";
const std::string GameConstants::sniper5Level4Power = "90";
const std::string GameConstants::sniper5Level4recoil = "2.75";
const std::string GameConstants::sniper5Level4stability = "25";
const std::string GameConstants::sniper5Level4MaxZoom = "12";
const std::string GameConstants::sniper5Level4ReloadTime = "1";
const std::string GameConstants::sniper5Level4Capacity = "6";
const std::string GameConstants::sniper5Level4Cost = "1850";
// The assault strings start here, with the same grouping by level and the same seven stats per
// block as the snipers. Assault Power rises with the gun number inside each level but in uneven
// steps, 10, 20, 25, 27, 30 at level 1, so the sniper formula does not carry over to these values.
const std::string GameConstants::assault1Level1Power = "10";
const std::string GameConstants::assault1Level1recoil = "3";
const std::string GameConstants::assault1Level1stability = "100";
// Assault guns keep a MaxZoom entry so that their rows have the same shape as the sniper rows.
// Without it ReloadTime, Capacity and Cost would move from indexes 4, 5 and 6 to 3, 4 and 5, and
// one reader could no longer handle both weapon kinds.
const std::string GameConstants::assault1Level1MaxZoom = "";
const std::string GameConstants::assault1Level1ReloadTime = "1.5";
const std::string GameConstants::assault1Level1Capacity = "15";
const std::string GameConstants::assault1Level1Cost = "750";
const std::string GameConstants::assault2Level1Power = "20";
const std::string GameConstants::assault2Level1recoil = "2.9";
const std::string GameConstants::assault2Level1stability = "90";
const std::string GameConstants::assault2Level1MaxZoom = "";
const std::string GameConstants::assault2Level1ReloadTime = "1.4";
const std::string GameConstants::assault2Level1Capacity = "17";
const std::string GameConstants::assault2Level1Cost = "750";
const std::string GameConstants::assault3Level1Power = "25";
const std::string GameConstants::assault3Level1recoil = "2.8";
const std::string GameConstants::assault3Level1stability = "90";
const std::string GameConstants::assault3Level1MaxZoom = "";
const std::string GameConstants::assault3Level1ReloadTime = "1.2";
const std::string GameConstants::assault3Level1Capacity = "20";
const std::string GameConstants::assault3Level1Cost = "750";
const std::string GameConstants::assault4Level1Power = "27";
const std::string GameConstants::assault4Level1recoil = "2.7";
const std::string GameConstants::assault4Level1stability = "87";
const std::string GameConstants::assault4Level1MaxZoom = "";
const std::string GameConstants::assault4Level1ReloadTime = "1.1";
const std::string GameConstants::assault4Level1Capacity = "22";
const std::string GameConstants::assault4Level1Cost = "850";
const std::string GameConstants::assault5Level1Power = "30";
const std::string GameConstants::assault5Level1recoil = "2.5";
const std::string GameConstants::assault5Level1stability = "86";
const std::string GameConstants::assault5Level1MaxZoom = "";
const std::string GameConstants::assault5Level1ReloadTime = "1";
const std::string GameConstants::assault5Level1Capacity = "23";
const std::string GameConstants::assault5Level1Cost = "950";
const std::string GameConstants::assault1Level2Power = "20";
const std::string GameConstants::assault1Level2recoil = "2.5";
const std::string GameConstants::assault1Level2stability = "89";
const std::string GameConstants::assault1Level2MaxZoom = "";
const std::string GameConstants::assault1Level2ReloadTime = "1.3";
const std::string GameConstants::assault1Level2Capacity = "20";
const std::string GameConstants::assault1Level2Cost = "950";
const std::string GameConstants::assault2Level2Power = "25";
const std::string GameConstants::assault2Level2recoil = "2.6";
const std::string GameConstants::assault2Level2stability = "85";
const std::string GameConstants::assault2Level2MaxZoom = "";
const std::string GameConstants::assault2Level2ReloadTime = "1";
const std::string GameConstants::assault2Level2Capacity = "22";
const std::string GameConstants::assault2Level2Cost = "1250";
const std::string GameConstants::assault3Level2Power = "27";
const std::string GameConstants::assault3Level2recoil = "2.5";
const std::string GameConstants::assault3Level2stability = "83";
const std::string GameConstants::assault3Level2MaxZoom = "";
const std::string GameConstants::assault3Level2ReloadTime = "1";
const std::string GameConstants::assault3Level2Capacity = "26";
const std::string GameConstants::assault3Level2Cost = "1350";
const std::string GameConstants::assault4Level2Power = "30";
const std::string GameConstants::assault4Level2recoil = "2.4";
const std::string GameConstants::assault4Level2stability = "82";
const std::string GameConstants::assault4Level2MaxZoom = "";
const std::string GameConstants::assault4Level2ReloadTime = "0.9";
const std::string GameConstants::assault4Level2Capacity = "27";
const std::string GameConstants::assault4Level2Cost = "1450";
const std::string GameConstants::assault5Level2Power = "37";
const std::string GameConstants::assault5Level2recoil = "2";
const std::string GameConstants::assault5Level2stability = "81";
const std::string GameConstants::assault5Level2MaxZoom = "";
const std::string GameConstants::assault5Level2ReloadTime = "0.8";
const std::string GameConstants::assault5Level2Capacity = "27";
const std::string GameConstants::assault5Level2Cost = "1350";
// Level 3 of the assault guns starts here. The ReloadTime values in this group are all below 1,
// from 0.9 down to 0.7, so reading them as integers would give 0 for each gun.
const std::string GameConstants::assault1Level3Power = "35";
const std::string GameConstants::assault1Level3recoil = "2.3";
const std::string GameConstants::assault1Level3stability = "81";
const std::string GameConstants::assault1Level3MaxZoom = "";
const std::string GameConstants::assault1Level3ReloadTime = "0.9";
const std::string GameConstants::assault1Level3Capacity = "27";
const std::string GameConstants::assault1Level3Cost = "1150";
const std::string GameConstants::assault2Level3Power = "38";
const std::string GameConstants::assault2Level3recoil = "2.2";
const std::string GameConstants::assault2Level3stability = "76";
const std::string GameConstants::assault2Level3MaxZoom = "";
const std::string GameConstants::assault2Level3ReloadTime = "0.8";
const std::string GameConstants::assault2Level3Capacity = "30";
const std::string GameConstants::assault2Level3Cost = "1250";
const std::string GameConstants::assault3Level3Power = "39";
const std::string GameConstants::assault3Level3recoil = "2";
const std::string GameConstants::assault3Level3stability = "75";
const std::string GameConstants::assault3Level3MaxZoom = "";
const std::string GameConstants::assault3Level3ReloadTime = "0.8";
const std::string GameConstants::assault3Level3Capacity = "31";
const std::string GameConstants::assault3Level3Cost = "1350";
const std::string GameConstants::assault4Level3Power = "40";
const std::string GameConstants::assault4Level3recoil = "1.8";
const std::string GameConstants::assault4Level3stability = "72";
const std::string GameConstants::assault4Level3MaxZoom = "";
const std::string GameConstants::assault4Level3ReloadTime = "0.8";
const std::string GameConstants::assault4Level3Capacity = "32";
const std::string GameConstants::assault4Level3Cost = "1450";
const std::string GameConstants::assault5Level3Power = "45";
const std::string GameConstants::assault5Level3recoil = "1.9";
const std::string GameConstants::assault5Level3stability = "70";
const std::string GameConstants::assault5Level3MaxZoom = "";
const std::string GameConstants::assault5Level3ReloadTime = "0.7";
const std::string GameConstants::assault5Level3Capacity = "36";
const std::string GameConstants::assault5Level3Cost = "1550";
const std::string GameConstants::assault1Level4Power = "40";
const std::string GameConstants::assault1Level4recoil = "2";
const std::string GameConstants::assault1Level4stability = "71";
const std::string GameConstants::assault1Level4MaxZoom = "";
const std::string GameConstants::assault1Level4ReloadTime = "0.6";
const std::string GameConstants::assault1Level4Capacity = "30";
const std::string GameConstants::assault1Level4Cost = "1450";
const std::string GameConstants::assault2Level4Power = "45";
const std::string GameConstants::assault2Level4recoil = "1.8";
const std::string GameConstants::assault2Level4stability = "68";
const std::string GameConstants::assault2Level4MaxZoom = "";
// At level 4 the first four assault guns differ by only 0.01 in ReloadTime: 0.6, 0.59, 0.58 and
// 0.57. Rounding to one decimal place would show all four as 0.6, so keep both digits when this
// text is processed further.
const std::string GameConstants::assault2Level4ReloadTime = "0.59";
const std::string GameConstants::assault2Level4Capacity = "33";
const std::string GameConstants::assault2Level4Cost = "1550";
const std::string GameConstants::assault3Level4Power = "47";
const std::string GameConstants::assault3Level4recoil = "1.7";
const std::string GameConstants::assault3Level4stability = "66";
const std::string GameConstants::assault3Level4MaxZoom = "";
const std::string GameConstants::assault3Level4ReloadTime = "0.58";
const std::string GameConstants::assault3Level4Capacity = "34";
const std::string GameConstants::assault3Level4Cost = "1650";
const std::string GameConstants::assault4Level4Power = "50";
const std::string GameConstants::assault4Level4recoil = "1.6";
const std::string GameConstants::assault4Level4stability = "65";
const std::string GameConstants::assault4Level4MaxZoom = "";
const std::string GameConstants::assault4Level4ReloadTime = "0.57";
const std::string GameConstants::assault4Level4Capacity = "36";
const std::string GameConstants::assault4Level4Cost = "1750";
const std::string GameConstants::assault5Level4Power = "55";
const std::string GameConstants::assault5Level4recoil = "1.5";
const std::string GameConstants::assault5Level4stability = "63";
const std::string GameConstants::assault5Level4MaxZoom = "";
const std::string GameConstants::assault5Level4ReloadTime = "0.5";
const std::string GameConstants::assault5Level4Capacity = "40";
const std::string GameConstants::assault5Level4Cost = "1850";

namespace {

using G = GameConstants;

// Power, recoil, stability, MaxZoom, ReloadTime, Capacity, Cost of one gun at one level.
struct StatRow {
  // The position in this array is the position in the lookup result, so its order is a contract
  // with whoever reads the result by index. The entries are plain pointers to static class
  // members, which live until the program ends, so a row owns nothing and frees nothing. All seven
  // must be set: an initialiser with fewer entries still compiles and leaves null pointers at the
  // end, which lookUp would dereference.
  std::array<const std::string*, 7> stats;
};

// The first index is the gun and the second the level, both from zero, so kSniperRows[2][0] points
// at the sniper3Level1 strings. In each row the outer braces open the StatRow and the inner ones
// its array. The five guns and four levels written here must match kGunCount and kUpgradeLevels. A
// smaller constant stops the build with too many initialisers, while a larger one compiles and
// leaves rows of null pointers that pass the range check in lookUp.
const StatRow kSniperRows[G::kGunCount][G::kUpgradeLevels] = {
    {
        {{&G::sniper1Level1Power, &G::sniper1Level1recoil, &G::sniper1Level1stability,
          &G::sniper1Level1MaxZoom, &G::sniper1Level1ReloadTime, &G::sniper1Level1Capacity,
          &G::sniper1Level1Cost}},
        {{&G::sniper1Level2Power, &G::sniper1Level2recoil, &G::sniper1Level2stability,
          &G::sniper1Level2MaxZoom, &G::sniper1Level2ReloadTime, &G::sniper1Level2Capacity,
          &G::sniper1Level2Cost}},
        {{&G::sniper1Level3Power, &G::sniper1Level3recoil, &G::sniper1Level3stability,
          &G::sniper1Level3MaxZoom, &G::sniper1Level3ReloadTime, &G::sniper1Level3Capacity,
          &G::sniper1Level3Cost}},
        {{&G::sniper1Level4Power, &G::sniper1Level4recoil, &G::sniper1Level4stability,
          &G::sniper1Level4MaxZoom, &G::sniper1Level4ReloadTime, &G::sniper1Level4Capacity,
          &G::sniper1Level4Cost}},
    },
    {
        {{&G::sniper2Level1Power, &G::sniper2Level1recoil, &G::sniper2Level1stability,
          &G::sniper2Level1MaxZoom, &G::sniper2Level1ReloadTime, &G::sniper2Level1Capacity,
          &G::sniper2Level1Cost}},
        {{&G::sniper2Level2Power, &G::sniper2Level2recoil, &G::sniper2Level2stability,
          &G::sniper2Level2MaxZoom, &G::sniper2Level2ReloadTime, &G::sniper2Level2Capacity,
          &G::sniper2Level2Cost}},
        {{&G::sniper2Level3Power, &G::sniper2Level3recoil, &G::sniper2Level3stability,
          &G::sniper2Level3MaxZoom, &G::sniper2Level3ReloadTime, &G::sniper2Level3Capacity,
          &G::sniper2Level3Cost}},
        {{&G::sniper2Level4Power, &G::sniper2Level4recoil, &G::sniper2Level4stability,
          &G::sniper2Level4MaxZoom, &G::sniper2Level4ReloadTime, &G::sniper2Level4Capacity,
          &G::sniper2Level4Cost}},
    },
    {
        {{&G::sniper3Level1Power, &G::sniper3Level1recoil, &G::sniper3Level1stability,
          &G::sniper3Level1MaxZoom, &G::sniper3Level1ReloadTime, &G::sniper3Level1Capacity,
          &G::sniper3Level1Cost}},
        {{&G::sniper3Level2Power, &G::sniper3Level2recoil, &G::sniper3Level2stability,
          &G::sniper3Level2MaxZoom, &G::sniper3Level2ReloadTime, &G::sniper3Level2Capacity,
          &G::sniper3Level2Cost}},
        {{&G::sniper3Level3Power, &G::sniper3Level3recoil, &G::sniper3Level3stability,
          &G::sniper3Level3MaxZoom, &G::sniper3Level3ReloadTime, &G::sniper3Level3Capacity,
          &G::sniper3Level3Cost}},
        {{&G::sniper3Level4Power, &G::sniper3Level4recoil, &G::sniper3Level4stability,
          &G::sniper3Level4MaxZoom, &G::sniper3Level4ReloadTime, &G::sniper3Level4Capacity,
          &G::sniper3Level4Cost}},
    },
    {
        {{&G::sniper4Level1Power, &G::sniper4Level1recoil, &G::sniper4Level1stability,
          &G::sniper4Level1MaxZoom, &G::sniper4Level1ReloadTime, &G::sniper4Level1Capacity,
          &G::sniper4Level1Cost}},
        {{&G::sniper4Level2Power, &G::sniper4Level2recoil, &G::sniper4Level2stability,
          &G::sniper4Level2MaxZoom, &G::sniper4Level2ReloadTime, &G::sniper4Level2Capacity,
          &G::sniper4Level2Cost}},
        {{&G::sniper4Level3Power, &G::sniper4Level3recoil, &G::sniper4Level3stability,
          &G::sniper4Level3MaxZoom, &G::sniper4Level3ReloadTime, &G::sniper4Level3Capacity,
          &G::sniper4Level3Cost}},
        {{&G::sniper4Level4Power, &G::sniper4Level4recoil, &G::sniper4Level4stability,
          &G::sniper4Level4MaxZoom, &G::sniper4Level4ReloadTime, &G::sniper4Level4Capacity,
          &G::sniper4Level4Cost}},
    },
    {
        {{&G::sniper5Level1Power, &G::sniper5Level1recoil, &G::sniper5Level1stability,
          &G::sniper5Level1MaxZoom, &G::sniper5Level1ReloadTime, &G::sniper5Level1Capacity,
          &G::sniper5Level1Cost}},
        {{&G::sniper5Level2Power, &G::sniper5Level2recoil, &G::sniper5Level2stability,
          &G::sniper5Level2MaxZoom, &G::sniper5Level2ReloadTime, &G::sniper5Level2Capacity,
          &G::sniper5Level2Cost}},
        {{&G::sniper5Level3Power, &G::sniper5Level3recoil, &G::sniper5Level3stability,
          &G::sniper5Level3MaxZoom, &G::sniper5Level3ReloadTime, &G::sniper5Level3Capacity,
          &G::sniper5Level3Cost}},
        {{&G::sniper5Level4Power, &G::sniper5Level4recoil, &G::sniper5Level4stability,
          &G::sniper5Level4MaxZoom, &G::sniper5Level4ReloadTime, &G::sniper5Level4Capacity,
          &G::sniper5Level4Cost}},
    },
};

// This table has the same type and dimensions as the sniper table, which is what lets a single
// lookUp serve both. Names and positions are not checked against each other by the compiler: a
// pointer to the wrong gun, level or stat has the same type and builds without complaint. When
// adding or moving a row, check that the gun number, the level number and the stat order all agree
// with the position. For example, kAssaultRows[4][3] must name only assault5Level4 strings.
const StatRow kAssaultRows[G::kGunCount][G::kUpgradeLevels] = {
    {
        {{&G::assault1Level1Power, &G::assault1Level1recoil, &G::assault1Level1stability,
          &G::assault1Level1MaxZoom, &G::assault1Level1ReloadTime, &G::assault1Level1Capacity,
          &G::assault1Level1Cost}},
        {{&G::assault1Level2Power, &G::assault1Level2recoil, &G::assault1Level2stability,
          &G::assault1Level2MaxZoom, &G::assault1Level2ReloadTime, &G::assault1Level2Capacity,
          &G::assault1Level2Cost}},
        {{&G::assault1Level3Power, &G::assault1Level3recoil, &G::assault1Level3stability,
          &G::assault1Level3MaxZoom, &G::assault1Level3ReloadTime, &G::assault1Level3Capacity,
          &G::assault1Level3Cost}},
        {{&G::assault1Level4Power, &G::assault1Level4recoil, &G::assault1Level4stability,
          &G::assault1Level4MaxZoom, &G::assault1Level4ReloadTime, &G::assault1Level4Capacity,
          &G::assault1Level4Cost}},
    },
    {
        {{&G::assault2Level1Power, &G::assault2Level1recoil, &G::assault2Level1stability,
          &G::assault2Level1MaxZoom, &G::assault2Level1ReloadTime, &G::assault2Level1Capacity,
          &G::assault2Level1Cost}},
        {{&G::assault2Level2Power, &G::assault2Level2recoil, &G::assault2Level2stability,
          &G::assault2Level2MaxZoom, &G::assault2Level2ReloadTime, &G::assault2Level2Capacity,
          &G::assault2Level2Cost}},
        {{&G::assault2Level3Power, &G::assault2Level3recoil, &G::assault2Level3stability,
          &G::assault2Level3MaxZoom, &G::assault2Level3ReloadTime, &G::assault2Level3Capacity,
          &G::assault2Level3Cost}},
        {{&G::assault2Level4Power, &G::assault2Level4recoil, &G::assault2Level4stability,
          &G::assault2Level4MaxZoom, &G::assault2Level4ReloadTime, &G::assault2Level4Capacity,
          &G::assault2Level4Cost}},
    },
    {
        {{&G::assault3Level1Power, &G::assault3Level1recoil, &G::assault3Level1stability,
          &G::assault3Level1MaxZoom, &G::assault3Level1ReloadTime, &G::assault3Level1Capacity,
          &G::assault3Level1Cost}},
        {{&G::assault3Level2Power, &G::assault3Level2recoil, &G::assault3Level2stability,
          &G::assault3Level2MaxZoom, &G::assault3Level2ReloadTime, &G::assault3Level2Capacity,
          &G::assault3Level2Cost}},
        {{&G::assault3Level3Power, &G::assault3Level3recoil, &G::assault3Level3stability,
          &G::assault3Level3MaxZoom, &G::assault3Level3ReloadTime, &G::assault3Level3Capacity,
          &G::assault3Level3Cost}},
        {{&G::assault3Level4Power, &G::assault3Level4recoil, &G::assault3Level4stability,
          &G::assault3Level4MaxZoom, &G::assault3Level4ReloadTime, &G::assault3Level4Capacity,
          &G::assault3Level4Cost}},
    },
    {
        {{&G::assault4Level1Power, &G::assault4Level1recoil, &G::assault4Level1stability,
          &G::assault4Level1MaxZoom, &G::assault4Level1ReloadTime, &G::assault4Level1Capacity,
          &G::assault4Level1Cost}},
        {{&G::assault4Level2Power, &G::assault4Level2recoil, &G::assault4Level2stability,
          &G::assault4Level2MaxZoom, &G::assault4Level2ReloadTime, &G::assault4Level2Capacity,
          &G::assault4Level2Cost}},
        {{&G::assault4Level3Power, &G::assault4Level3recoil, &G::assault4Level3stability,
          &G::assault4Level3MaxZoom, &G::assault4Level3ReloadTime, &G::assault4Level3Capacity,
          &G::assault4Level3Cost}},
        {{&G::assault4Level4Power, &G::assault4Level4recoil, &G::assault4Level4stability,
          &G::assault4Level4MaxZoom, &G::assault4Level4ReloadTime, &G::assault4Level4Capacity,
          &G::assault4Level4Cost}},
    },
    {
        {{&G::assault5Level1Power, &G::assault5Level1recoil, &G::assault5Level1stability,
          &G::assault5Level1MaxZoom, &G::assault5Level1ReloadTime, &G::assault5Level1Capacity,
          &G::assault5Level1Cost}},
        {{&G::assault5Level2Power, &G::assault5Level2recoil, &G::assault5Level2stability,
          &G::assault5Level2MaxZoom, &G::assault5Level2ReloadTime, &G::assault5Level2Capacity,
          &G::assault5Level2Cost}},
        {{&G::assault5Level3Power, &G::assault5Level3recoil, &G::assault5Level3stability,
          &G::assault5Level3MaxZoom, &G::assault5Level3ReloadTime, &G::assault5Level3Capacity,
          &G::assault5Level3Cost}},
        {{&G::assault5Level4Power, &G::assault5Level4recoil, &G::assault5Level4stability,
          &G::assault5Level4MaxZoom, &G::assault5Level4ReloadTime, &G::assault5Level4Capacity,
          &G::assault5Level4Cost}},
    },
};

// Labels are indexed by the zero-based level but count from one, so index 0 gives "Level 1" and
// index 3 gives "Level 4". If kUpgradeLevels grows, add a label as well: a missing one would be a
// null pointer, and building a std::string from null is undefined behaviour.
const char* const kLevelLabels[G::kUpgradeLevels] = {"Level 1", "Level 2", "Level 3", "Level 4"};

// Fills the shared G::perks vector with the texts of one table row plus the level label and
// returns a reference to that vector. Taking the table by reference to an array keeps both
// dimensions in the parameter type, so a table of another size is rejected at compile time and the
// range check matches the real bounds. As this is a free function and not a member, perks,
// kGunCount and kUpgradeLevels must stay accessible from outside GameConstants.
std::vector<std::string>& lookUp(const StatRow (&table)[G::kGunCount][G::kUpgradeLevels], int gun,
                                 int level) {
  // Clearing comes before the range check so that a bad index gives an empty result and not the
  // texts of the gun looked up before. It also destroys the strings of the previous result:
  // references, pointers and iterators to its elements are invalid after any new lookup, even one
  // that fails.
  G::perks.clear();
  // Both indexes are checked before the table is touched, since an array access outside the bounds
  // is undefined behaviour. Valid values are 0 to kGunCount - 1 and 0 to kUpgradeLevels - 1. With
  // four levels, a caller that passes the displayed number 4 gets an empty vector, and one that
  // passes 1 gets the level 2 row. Failure is reported only by the empty vector, so callers should
  // test for that before they index into it.
  if (gun < 0 || gun >= G::kGunCount || level < 0 || level >= G::kUpgradeLevels) return G::perks;
  // The strings are copied in row order, giving indexes 0 to 6. Since perks holds copies, a caller
  // that edits the returned texts does not alter the constants, and the next lookup starts from
  // the original values again.
  for (const std::string* stat : table[gun][level].stats) G::perks.push_back(*stat);
  // The label goes in last, at index 7, so the stat indexes stay the same as in the row. A
  // successful lookup therefore has eight entries, and a size of zero marks a rejected index.
  G::perks.emplace_back(kLevelLabels[level]);
  // The reference points to the one shared vector, not to a fresh result. Two lookups return the
  // same object, so a caller that wants to compare two guns must copy the first result before
  // asking for the second. Nothing here locks the vector, so calls from several threads need
  // synchronisation by the callers, and that must also cover the time spent reading the result.
  return G::perks;
}

}  // namespace

// Gun and level are zero-based, while the constant names count from one. getUpdatesSniper(2, 2)
// reads the sniper3Level3 strings and yields "60", "3.75", "35.5", "25", "2", "4", "1450" and
// "Level 3". The result shares its storage with getUpdatesAssault, so it holds only until the next
// call of either method.
std::vector<std::string>& GameConstants::getUpdatesSniper(int gun, int level) {
  return lookUp(kSniperRows, gun, level);
}

// Differs from the sniper lookup only in the table it passes, so index rules, result layout and
// the empty result for a bad index are the same. getUpdatesAssault(4, 3) gives Power "55" at index
// 0, ReloadTime "0.5" at index 4, Cost "1850" at index 6 and "Level 4" at index 7. The result
// itself does not say which weapon kind it came from, so the caller has to remember which method
// it used.
std::vector<std::string>& GameConstants::getUpdatesAssault(int gun, int level) {
  return lookUp(kAssaultRows, gun, level);
}
