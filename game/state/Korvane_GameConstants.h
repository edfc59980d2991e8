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

  // ---- Weapon catalogue stats, by row, upgrade level (1..4) and stat ----
  static const std::string Pistol1Level1Power;
  static const std::string Pistol1Level1recoil;
  static const std::string Pistol1Level1stability;
  static const std::string Pistol1Level1ReloadTime;
  static const std::string Pistol1Level1Cost;
  static const std::string Pistol2Level1Power;
  static const std::string Pistol2Level1recoil;
  static const std::string Pistol2Level1stability;
  static const std::string Pistol2Level1ReloadTime;
  static const std::string Pistol2Level1Cost;
  static const std::string Pistol3Level1Power;
  static const std::string Pistol3Level1recoil;
  static const std::string Pistol3Level1stability;
  static const std::string Pistol3Level1ReloadTime;
  static const std::string Pistol3Level1Cost;
  static const std::string Pistol1Level2Power;
  static const std::string Pistol1Level2recoil;
  static const std::string Pistol1Level2stability;
  static const std::string Pistol1Level2ReloadTime;
  static const std::string Pistol1Level2Cost;
  static const std::string Pistol2Level2Power;
  static const std::string Pistol2Level2recoil;
  static const std::string Pistol2Level2stability;
  static const std::string Pistol2Level2ReloadTime;
  static const std::string Pistol2Level2Cost;
  static const std::string Pistol3Level2Power;
  static const std::string Pistol3Level2recoil;
  static const std::string Pistol3Level2stability;
  static const std::string Pistol3Level2ReloadTime;
  static const std::string Pistol3Level2Cost;
  static const std::string Pistol1Level3Power;
  static const std::string Pistol1Level3recoil;
  static const std::string Pistol1Level3stability;
  static const std::string Pistol1Level3ReloadTime;
  static const std::string Pistol1Level3Cost;
  static const std::string Pistol2Level3Power;
  static const std::string Pistol2Level3recoil;
  static const std::string Pistol2Level3stability;
  static const std::string Pistol2Level3ReloadTime;
  static const std::string Pistol2Level3Cost;
  static const std::string Pistol3Level3Power;
  static const std::string Pistol3Level3recoil;
  static const std::string Pistol3Level3stability;
  static const std::string Pistol3Level3ReloadTime;
  static const std::string Pistol3Level3Cost;
  static const std::string Pistol1Level4Power;
  static const std::string Pistol1Level4recoil;
  static const std::string Pistol1Level4stability;
  static const std::string Pistol1Level4ReloadTime;
  static const std::string Pistol1Level4Cost;
  static const std::string Pistol2Level4Power;
  static const std::string Pistol2Level4recoil;
  static const std::string Pistol2Level4stability;
  static const std::string Pistol2Level4ReloadTime;
  static const std::string Pistol2Level4Cost;
  static const std::string Pistol3Level4Power;
  static const std::string Pistol3Level4recoil;
  static const std::string Pistol3Level4stability;
  static const std::string Pistol3Level4ReloadTime;
  static const std::string Pistol3Level4Cost;
  static const std::string assault1Level1Power;
  static const std::string assault1Level1recoil;
  static const std::string assault1Level1stability;
  static const std::string assault1Level1ReloadTime;
  static const std::string assault1Level1Cost;
  static const std::string assault2Level1Power;
  static const std::string assault2Level1recoil;
  static const std::string assault2Level1stability;
  static const std::string assault2Level1ReloadTime;
  static const std::string assault2Level1Cost;
  static const std::string assault3Level1Power;
  static const std::string assault3Level1recoil;
  static const std::string assault3Level1stability;
  static const std::string assault3Level1ReloadTime;
  static const std::string assault3Level1Cost;
  static const std::string assault4Level1Power;
  static const std::string assault4Level1recoil;
  static const std::string assault4Level1stability;
  static const std::string assault4Level1ReloadTime;
  static const std::string assault4Level1Cost;
  static const std::string assault5Level1Power;
  static const std::string assault5Level1recoil;
  static const std::string assault5Level1stability;
  static const std::string assault5Level1ReloadTime;
  static const std::string assault5Level1Cost;
  static const std::string assault1Level2Power;
  static const std::string assault1Level2recoil;
  static const std::string assault1Level2stability;
  static const std::string assault1Level2ReloadTime;
  static const std::string assault1Level2Cost;
  static const std::string assault2Level2Power;
  static const std::string assault2Level2recoil;
  static const std::string assault2Level2stability;
  static const std::string assault2Level2ReloadTime;
  static const std::string assault2Level2Cost;
  static const std::string assault3Level2Power;
  static const std::string assault3Level2recoil;
  static const std::string assault3Level2stability;
  static const std::string assault3Level2ReloadTime;
  static const std::string assault3Level2Cost;
  static const std::string assault4Level2Power;
  static const std::string assault4Level2recoil;
  static const std::string assault4Level2stability;
  static const std::string assault4Level2ReloadTime;
  static const std::string assault4Level2Cost;
  static const std::string assault5Level2Power;
  static const std::string assault5Level2recoil;
  static const std::string assault5Level2stability;
  static const std::string assault5Level2ReloadTime;
  static const std::string assault5Level2Cost;
  static const std::string assault1Level3Power;
  static const std::string assault1Level3recoil;
  static const std::string assault1Level3stability;
  static const std::string assault1Level3ReloadTime;
  static const std::string assault1Level3Cost;
  static const std::string assault2Level3Power;
  static const std::string assault2Level3recoil;
  static const std::string assault2Level3stability;
  static const std::string assault2Level3ReloadTime;
  static const std::string assault2Level3Cost;
  static const std::string assault3Level3Power;
  static const std::string assault3Level3recoil;
  static const std::string assault3Level3stability;
  static const std::string assault3Level3ReloadTime;
  static const std::string assault3Level3Cost;
  static const std::string assault4Level3Power;
  static const std::string assault4Level3recoil;
  static const std::string assault4Level3stability;
  static const std::string assault4Level3ReloadTime;
  static const std::string assault4Level3Cost;
  static const std::string assault5Level3Power;
  static const std::string assault5Level3recoil;
  static const std::string assault5Level3stability;
  static const std::string assault5Level3ReloadTime;
  static const std::string assault5Level3Cost;
  static const std::string assault1Level4Power;
  static const std::string assault1Level4recoil;
  static const std::string assault1Level4stability;
  static const std::string assault1Level4ReloadTime;
  static const std::string assault1Level4Cost;
  static const std::string assault2Level4Power;
  static const std::string assault2Level4recoil;
  static const std::string assault2Level4stability;
  static const std::string assault2Level4ReloadTime;
  static const std::string assault2Level4Cost;
  static const std::string assault3Level4Power;
  static const std::string assault3Level4recoil;
  static const std::string assault3Level4stability;
  static const std::string assault3Level4ReloadTime;
  static const std::string assault3Level4Cost;
  static const std::string assault4Level4Power;
  static const std::string assault4Level4recoil;
  static const std::string assault4Level4stability;
  static const std::string assault4Level4ReloadTime;
  static const std::string assault4Level4Cost;
  static const std::string assault5Level4Power;
  static const std::string assault5Level4recoil;
  static const std::string assault5Level4stability;
  static const std::string assault5Level4ReloadTime;
  static const std::string assault5Level4Cost;

  // ---- Level reward table: row (1..7), goal and table ----
  static const std::string Level1OrbsSnow;
  static const std::string Level1HeadShotSnow;
  static const std::string Level1stabilitySnow;
  static const std::string Level1CashSnow;
  static const std::string Level2OrbsSnow;
  static const std::string Level2HeadShotSnow;
  static const std::string Level2stabilitySnow;
  static const std::string Level2CashSnow;
  static const std::string Level3OrbsSnow;
  static const std::string Level3HeadShotSnow;
  static const std::string Level3stabilitySnow;
  static const std::string Level3CashSnow;
  static const std::string Level4OrbsSnow;
  static const std::string Level4HeadShotSnow;
  static const std::string Level4stabilitySnow;
  static const std::string Level4CashSnow;
  static const std::string Level5OrbsSnow;
  static const std::string Level5HeadShotSnow;
  static const std::string Level5stabilitySnow;
  static const std::string Level5CashSnow;
  static const std::string Level6OrbsSnow;
  static const std::string Level6HeadShotSnow;
  static const std::string Level6stabilitySnow;
  static const std::string Level6CashSnow;
  static const std::string Level7OrbsSnow;
  static const std::string Level7HeadShotSnow;
  static const std::string Level7stabilitySnow;
  static const std::string Level7CashSnow;
  static const std::string Level1OrbsDesert;
  static const std::string Level1HeadShotDesert;
  static const std::string Level1stabilityDesert;
  static const std::string Level1CashDesert;
  static const std::string Level2OrbsDesert;
  static const std::string Level2HeadShotDesert;
  static const std::string Level2stabilityDesert;
  static const std::string Level2CashDesert;
  static const std::string Level3OrbsDesert;
  static const std::string Level3HeadShotDesert;
  static const std::string Level3stabilityDesert;
  static const std::string Level3CashDesert;
  static const std::string Level4OrbsDesert;
  static const std::string Level4HeadShotDesert;
  static const std::string Level4stabilityDesert;
  static const std::string Level4CashDesert;
  static const std::string Level5OrbsDesert;
  static const std::string Level5HeadShotDesert;
  static const std::string Level5stabilityDesert;
  static const std::string Level5CashDesert;
  static const std::string Level6OrbsDesert;
  static const std::string Level6HeadShotDesert;
  static const std::string Level6stabilityDesert;
  static const std::string Level6CashDesert;
  static const std::string Level7OrbsDesert;
  static const std::string Level7HeadShotDesert;
  static const std::string Level7stabilityDesert;
  static const std::string Level7CashDesert;
  static const std::string Level1OrbsCity;
  static const std::string Level1HeadShotCity;
  static const std::string Level1stabilityCity;
  static const std::string Level1CashCity;
  static const std::string Level2OrbsCity;
  static const std::string Level2HeadShotCity;
  static const std::string Level2stabilityCity;
  static const std::string Level2CashCity;
  static const std::string Level3OrbsCity;
  static const std::string Level3HeadShotCity;
  static const std::string Level3stabilityCity;
  static const std::string Level3CashCity;
  static const std::string Level4OrbsCity;
  static const std::string Level4HeadShotCity;
  static const std::string Level4stabilityCity;
  static const std::string Level4CashCity;
  static const std::string Level5OrbsCity;
  static const std::string Level5HeadShotCity;
  static const std::string Level5stabilityCity;
  static const std::string Level5CashCity;
  static const std::string Level6OrbsCity;
  static const std::string Level6HeadShotCity;
  static const std::string Level6stabilityCity;
  static const std::string Level6CashCity;
  static const std::string Level7OrbsCity;
  static const std::string Level7HeadShotCity;
  static const std::string Level7stabilityCity;
  static const std::string Level7CashCity;
};
