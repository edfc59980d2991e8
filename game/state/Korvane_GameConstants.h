#pragma once
// Mission mode's saved progress: static accessors over the preferences store (cash, chapter
// progress and selection, weapons owned, selected and upgraded, character skins), the
// first-run set-up, the weapon catalogue and the level reward table.
// Every read goes to the store and every write goes straight to it; nothing is cached.
#include <string>
#include <vector>

class Korvane_GameConstants {
 public:
  // ---- Cash ("Cash", shared with Hunting mode) ----
  static int getCash();
  static void setCash(int cash);
  static void incrementCash(int amount);
  // Takes amount off the balance without checking that it covers it (callers that must not
  // go below zero check first, as the shops do); held at the limits of int.
  static void DecrementCash(int amount);

  // ---- Chapter choice ("chapter"; the menu writes "w" alongside it) ----
  static int getChapterSelected();
  static void setChapterSelected(int chapter);

  // ---- Chapter progress: the 0-based index of the highest open level ----
  static int getRainLevel();
  static void setRainLevel(int level);
  static void incrementRainLevel();
  static int getDesertLevel();
  static void setDesertLevel(int level);
  static void incrementDesertLevel();
  static int getSnowLevel();
  static void setSnowLevel(int level);
  static void incrementSnowLevel();
  static int getCityLevel();
  static void setCityLevel(int level);
  static void incrementCityLevel();
  static int getScifiLevel();
  static void setScifiLevel(int level);
  static void incrementScifiLevel();
  static int getTDMLevel();
  static void setTDMLevel(int level);
  static void incrementTDMLevel();

  // ---- Level chosen in each chapter ----
  static int getRainLevelSelected();
  static void setRainLevelSelected(int level);
  static int getDesertLevelSelected();
  static void setDesertLevelSelected(int level);
  static int getSnowLevelSelected();
  static void setSnowLevelSelected(int level);
  static int getCityLevelSelected();
  static void setCityLevelSelected(int level);
  // Second names for "CityLevelSelected".
  static int getCityTDMSelected();
  static void setCityTDMSelected(int level);
  static int getscifiLevelSelected();
  static void setscifiLevelSelected(int level);
  static int getTDMLevelSelected();
  static void setTDMLevelSelected(int level);

  // ---- Selected weapon of each category ----
  static int getGunPistol();
  static void setGunPistol(int weapon);
  static int getGunAssault();
  static void setGunAssault(int weapon);

  // ---- Weapon ownership ("Pistol"+i, "Assault"+i): 1 means owned ----
  static int getPistolUnlock(int weapon);
  static void setPistolUnlock(int weapon, int value);
  static int getAssaultUnlock(int weapon);
  static void setAssaultUnlock(int weapon, int value);

  // ---- Weapon upgrade level ("PistolLevelUpdate"+i, "AssaultLevelUpdate"+i) ----
  static int GetPistolLevelUpdate(int weapon);
  static void SetPistolLevelUpdate(int weapon, int level);
  static int GetAssaultLevelUpdate(int weapon);
  static void SetAssaultLevelUpdate(int weapon, int level);
  // Second names for the same keys.
  static int GetPistolLevel(int weapon);
  static void SetPistolLevel(int weapon, int level);
  static int GetAssaultLevel(int weapon);
  static void SetAssaultLevel(int weapon, int level);

  // ---- "PistolLevel", "AssaultLevel" ("AssaultLevel" is Hunting mode's assault progress) ----
  static int getPistolLevel();
  static void setPistolLevel(int level);
  static void incrementPistolLevel();
  static int getAssaultLevel();
  static void setAssaultLevel(int level);
  static void incrementAssaultLevel();

  // ---- Character skins ----
  static int getSelectedSkin();
  static void SetSelectedSkin(int skin);
  // Ownership of skin i ("CharacterSkinSelection"+i): non-zero means owned.
  static int getCharacterSkinSystem(int skin);
  static void setCharacterSkinSystem(int skin, int value);

  // ---- Player experience ("GamePlayerLevel") ----
  static int getGamePlayerLevel();
  // Adds points to the stored experience (it does not replace it).
  static void setGamePlayerLevel(int points);

  // ---- Sound and music switches ("Sound", "Music"; 1 on, 0 off) ----
  static int getSound();
  static void setSound(int on);
  static int getMusic();
  static void setMusic(int on);

  // ---- Hunting mode's saved mode and level selection ----
  static int getModeSelected();
  static void setModeSelected(int mode);
  static int getAssaultLevelSelected();
  static void setAssaultLevelSelected(int level);
  static int getPistolLevelSelected();
  static void setPistolLevelSelected(int level);

  // ---- "ChapterLevel", "ChapterLevelSelected" ----
  static int getChapterLevel();
  static void setChapterLevel(int level);
  static void incrementChapterLevel();
  static void setChapterLevelSelected(int level);

  // ---- "TdmLevel", "TdmLevelSelected" (not the same keys as "TDMLevel") ----
  static int getTdmLevel();
  static void setTdmLevel(int level);
  static void incrementTdmLevel();
  static int getTdmLevelSelected();
  static void setTdmLevelSelected(int level);

  // ---- First run and weapon reset ----
  // One-time set-up of a fresh install: 300 added to the cash, weapon 0 of both categories
  // owned and selected, "PistolLevel" and "AssaultLevel" 0, "FirstTime" 1, "game Music" and
  // "game Sound" 1.0. Returns true when it ran.
  // When the set-up has already been done (possibly by Hunting mode, which shares
  // "FirstTime"), it only makes sure the two starter weapons are owned.
  static bool firstRunSetup();
  // Cash becomes 5000; every weapon but weapon 0 of each category is taken back and all
  // upgrades are cleared. The selected weapons are left as they are, even one no longer
  // owned.
  static void resetPlayerPreff();

  // ---- Weapon catalogue ----
  static constexpr int kPistolCount = 3;
  static constexpr int kAssaultCount = 8;
  static constexpr int kUpgradeLevels = 4;
  // Fills perks with Power, recoil, stability, ReloadTime, Cost, "Level n" and the name of
  // the weapon at the given 0-based upgrade level; empty when either index is out of range.
  static std::vector<std::string>& getUpdatesPistol(int weapon, int level);
  static std::vector<std::string>& getUpdatesAssault(int weapon, int level);

  // ---- Level reward table ----
  // Fills perks with the orbs, head shots, accuracy and cash goals of reward row row + 1
  // (row 0..6); empty otherwise.
  static std::vector<std::string>& GetSnowLevelCollectables(int row);
  static std::vector<std::string>& GetDesertLevelCollectables(int row);
  static std::vector<std::string>& GetCityLevelCollectables(int row);

  // ---- In-memory fields (live from launch, never saved) ----
  // The one result list that every catalogue and reward look-up clears, refills and returns;
  // read it before the next look-up.
  inline static std::vector<std::string> perks;
  inline static int levelSelected = 0;
  inline static int modeSelected = 0;
  inline static int weaponTypeSelected = 0;
  inline static std::string menuSelected;

  // ---- Weapon catalogue stats: the tables, then a named field for every entry ----
  // Power, recoil, stability, ReloadTime and Cost of one stat row at one upgrade level,
  // written as shown ("4.30" and "3.0" keep their trailing zero).
  struct WeaponStats {
    std::string Power, recoil, stability, ReloadTime, Cost;
  };
  static constexpr int kPistolRows = 3;   // Pistol1..Pistol3
  static constexpr int kAssaultRows = 5;  // assault1..assault5
  // [row][upgrade level 0..3]
  static const WeaponStats kPistolStats[kPistolRows][kUpgradeLevels];
  static const WeaponStats kAssaultStats[kAssaultRows][kUpgradeLevels];

  // Pistol2Level3recoil is kPistolStats[1][2].recoil, assault5Level4Cost kAssaultStats[4][3].Cost.
  // clang-format off
#define KORVANE_WEAPON_LEVEL(ROW, LEVEL, TABLE, R)                                                 \
  inline static const std::string& ROW##Level##LEVEL##Power = TABLE[R][LEVEL - 1].Power;           \
  inline static const std::string& ROW##Level##LEVEL##recoil = TABLE[R][LEVEL - 1].recoil;         \
  inline static const std::string& ROW##Level##LEVEL##stability = TABLE[R][LEVEL - 1].stability;   \
  inline static const std::string& ROW##Level##LEVEL##ReloadTime = TABLE[R][LEVEL - 1].ReloadTime; \
  inline static const std::string& ROW##Level##LEVEL##Cost = TABLE[R][LEVEL - 1].Cost;
#define KORVANE_WEAPON_ROW(ROW, TABLE, R) \
  KORVANE_WEAPON_LEVEL(ROW, 1, TABLE, R)  \
  KORVANE_WEAPON_LEVEL(ROW, 2, TABLE, R)  \
  KORVANE_WEAPON_LEVEL(ROW, 3, TABLE, R)  \
  KORVANE_WEAPON_LEVEL(ROW, 4, TABLE, R)
  KORVANE_WEAPON_ROW(Pistol1, kPistolStats, 0)
  KORVANE_WEAPON_ROW(Pistol2, kPistolStats, 1)
  KORVANE_WEAPON_ROW(Pistol3, kPistolStats, 2)
  KORVANE_WEAPON_ROW(assault1, kAssaultStats, 0)
  KORVANE_WEAPON_ROW(assault2, kAssaultStats, 1)
  KORVANE_WEAPON_ROW(assault3, kAssaultStats, 2)
  KORVANE_WEAPON_ROW(assault4, kAssaultStats, 3)
  KORVANE_WEAPON_ROW(assault5, kAssaultStats, 4)
#undef KORVANE_WEAPON_ROW
#undef KORVANE_WEAPON_LEVEL
  // clang-format on

  // ---- Level reward table: the three tables, then a named field for every entry ----
  // The orbs, head-shot, accuracy and cash goals of one reward row, written as shown.
  struct RewardGoals {
    std::string Orbs, HeadShot, stability, Cash;
  };
  static constexpr int kRewardRows = 7;
  // [row 0..6]: row n + 1 of the named table
  static const RewardGoals kSnowRewards[kRewardRows];
  static const RewardGoals kDesertRewards[kRewardRows];
  static const RewardGoals kCityRewards[kRewardRows];

  // Level3HeadShotDesert is kDesertRewards[2].HeadShot.
  // clang-format off
#define KORVANE_REWARD_ROW(ROW, NAME, TABLE)                                               \
  inline static const std::string& Level##ROW##Orbs##NAME = TABLE[ROW - 1].Orbs;           \
  inline static const std::string& Level##ROW##HeadShot##NAME = TABLE[ROW - 1].HeadShot;   \
  inline static const std::string& Level##ROW##stability##NAME = TABLE[ROW - 1].stability; \
  inline static const std::string& Level##ROW##Cash##NAME = TABLE[ROW - 1].Cash;
#define KORVANE_REWARD_TABLE(NAME, TABLE) \
  KORVANE_REWARD_ROW(1, NAME, TABLE)      \
  KORVANE_REWARD_ROW(2, NAME, TABLE)      \
  KORVANE_REWARD_ROW(3, NAME, TABLE)      \
  KORVANE_REWARD_ROW(4, NAME, TABLE)      \
  KORVANE_REWARD_ROW(5, NAME, TABLE)      \
  KORVANE_REWARD_ROW(6, NAME, TABLE)      \
  KORVANE_REWARD_ROW(7, NAME, TABLE)
  KORVANE_REWARD_TABLE(Snow, kSnowRewards)
  KORVANE_REWARD_TABLE(Desert, kDesertRewards)
  KORVANE_REWARD_TABLE(City, kCityRewards)
#undef KORVANE_REWARD_TABLE
#undef KORVANE_REWARD_ROW
  // clang-format on
};
