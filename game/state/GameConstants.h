#pragma once
// Hunting mode's saved progress and fixed weapon data: static accessors over the
// preferences store (cash, level progress, owned, equipped and upgraded guns), the
// in-memory selection the hunting menus hand to the gameplay scene, and the sniper and
// assault weapon tables. Cash, the sound switches and the assault rifles' keys are the same
// stored values that Mission mode uses.
#include <string>
#include <vector>

class GameConstants {
 public:
  // ---- Cash ("Cash", shared with Mission mode) ----
  static int getCash();
  // Replaces the balance without a check, negative values included. For a gain or a payment,
  // incrementCash and DecrementCash are the better fit, as they start from the current balance and
  // cannot overflow.
  static void setCash(int cash);
  // A negative amount lowers the balance, since the value is simply added; crediting -200 to 500
  // leaves 300.
  static void incrementCash(int amount);
  // Takes amount off the balance without checking that it covers it (callers that must not
  // go below zero check first, as the shops do); held at the limits of int.
  static void DecrementCash(int amount);

  // ---- Sound and music switches ("Sound", "Music"; 1 on, 0 off) ----
  static int getSound();
  // Writes the value under "Sound" that Mission mode reads as well. This key differs in case from
  // the "sound" key that SoundManager_Script stores, so the two are separate entries.
  static void setSound(int on);
  // Reads "Music", a different entry from SoundManager_Script's lower-case "music".
  static int getMusic();
  // Only stores the switch; it does not start or stop a playing source.
  static void setMusic(int on);

  // ---- Sniper levels ----
  // Index of the highest playable sniper level.
  static int getSniperLevel();
  // Does not compare with the stored level, so a caller replaying an old level has to avoid
  // writing a lower number: storing 3 over 7 would close levels 4 to 7 again.
  static void setSniperLevel(int level);
  // The pick kept in the store. It is separate from levelSelected below, which lives in memory
  // only, and setting one does not change the other.
  static int getSniperLevelSelected();
  // Does not check the pick against getSniperLevel, so the caller must offer only levels that are
  // open.
  static void setSniperLevelSelected(int level);

  // ---- Assault levels ("AssaultLevel", "AssaultLevelSelected") ----
  static int getAssaultLevel();
  // Shared with Mission mode and, like the sniper setter, written without comparing: a lower
  // number takes progress back in both modes.
  static void setAssaultLevel(int level);
  // The assault pick has its own key, so choosing an assault level leaves the sniper pick as it
  // was.
  static int getAssaultLevelSelected();
  // Replaces the pick for Mission mode too, because both classes use the same key.
  static void setAssaultLevelSelected(int level);

  // ---- Equipped guns ----
  static int getGunSniper();
  // Stores the gun's index without looking at ownership, so the caller has to check
  // getSniperUnlock first.
  static void setGunSniper(int gun);
  // One assault rifle is equipped for both modes, while the sniper choice above belongs to hunting
  // mode's own key.
  static int getGunAssault();
  // Equipping here also changes the rifle that Mission mode reads, again with no ownership check.
  static void setGunAssault(int gun);

  // ---- Gun ownership ("Sniper"+i, "Assault"+i): 1 means owned ----
  static int getSniperUnlock(int gun);
  // The value is stored as given: 1 grants the gun and 0 takes it back. It neither charges cash
  // nor equips the gun.
  static void setSniperUnlock(int gun, int value);
  // Reads the ownership Mission mode uses, so a rifle bought there counts as owned here.
  static int getAssaultUnlock(int gun);
  // Independent of the upgrade level: taking a rifle back with 0 leaves its upgrades stored, which
  // is why resetPlayerPreff clears both.
  static void setAssaultUnlock(int gun, int value);

  // ---- Gun upgrade levels 0..3 ("SniperLevelUpdate"+i, "AssaultLevelUpdate"+i) ----
  static int GetSniperLevelUpdate(int gun);
  // Overwrites the level instead of raising it by one, so an upgrade from 1 to 2 passes 2. Values
  // above 3 have no texts in the weapon tables.
  static void SetSniperLevelUpdate(int gun, int level);
  // The result counts from 0, as getUpdatesAssault expects, so it can be passed on without adding
  // one.
  static int GetAssaultLevelUpdate(int gun);
  // The level is kept under the shared key, so an upgrade made here also shows in Mission mode.
  static void SetAssaultLevelUpdate(int gun, int level);

  // Cash becomes 5000; guns 1..4 of both classes are taken back and all upgrades cleared.
  // The equipped guns are left as they are, even one no longer owned.
  static void resetPlayerPreff();

  // ---- Weapon tables ----
  static constexpr int kGunCount = 5;
  // Counts levels rather than naming the highest one, so the valid stored values are 0 to
  // kUpgradeLevels - 1, which is 3. Two gun classes with five guns, four levels and seven stats
  // make the 280 texts below.
  static constexpr int kUpgradeLevels = 4;
  // Fills perks with Power, recoil, stability, MaxZoom, ReloadTime, Capacity, Cost and the
  // label "Level n" of one gun at one 0-based upgrade level; empty when out of range.
  static std::vector<std::string>& getUpdatesSniper(int gun, int level);
  // Returns the same list as getUpdatesSniper, so a reference kept from a sniper look-up shows the
  // assault values after this call. A caller comparing two guns or two levels needs to copy the
  // first result. Test for an empty list before indexing it, as that is the answer to an index out
  // of range.
  static std::vector<std::string>& getUpdatesAssault(int gun, int level);

  // ---- In-memory selection (lives from launch, kept across scene loads, never saved) ----
  // Level chosen in the hunting level menu.
  inline static int levelSelected = 0;
  // 0 sniper levels, 1 assault levels.
  inline static int modeSelected = 0;
  // Kept apart from modeSelected: changing one does not change the other, so code that switches
  // the weapon type has to set this as well.
  inline static int weaponTypeSelected = 0;
  // Name of the open hunting menu panel ("Store", "Mode", "Level", "Weapons", "Upgrades").
  inline static std::string menuSelected;
  // The one result list that every table look-up clears, refills and returns; read it
  // before the next look-up.
  inline static std::vector<std::string> perks;

  // ---- Weapon tables: the tables, then a named field for every entry ----
  // Power, recoil, stability, MaxZoom, ReloadTime, Capacity and Cost of one gun at one
  // upgrade level, written as shown (assault rifles have no zoom: MaxZoom is empty).
  struct GunStats {
    std::string Power, recoil, stability, MaxZoom, ReloadTime, Capacity, Cost;
  };
  // [gun 0..4][upgrade level 0..3]
  static const GunStats kSniperStats[kGunCount][kUpgradeLevels];
  static const GunStats kAssaultStats[kGunCount][kUpgradeLevels];

  // sniper2Level3recoil is kSniperStats[1][2].recoil, assault5Level4Cost kAssaultStats[4][3].Cost.
  // clang-format off
#define KORVANE_GUN_LEVEL(GUN, LEVEL, TABLE, G)                                                  \
  inline static const std::string& GUN##Level##LEVEL##Power = TABLE[G][LEVEL - 1].Power;           \
  inline static const std::string& GUN##Level##LEVEL##recoil = TABLE[G][LEVEL - 1].recoil;         \
  inline static const std::string& GUN##Level##LEVEL##stability = TABLE[G][LEVEL - 1].stability;   \
  inline static const std::string& GUN##Level##LEVEL##MaxZoom = TABLE[G][LEVEL - 1].MaxZoom;       \
  inline static const std::string& GUN##Level##LEVEL##ReloadTime = TABLE[G][LEVEL - 1].ReloadTime; \
  inline static const std::string& GUN##Level##LEVEL##Capacity = TABLE[G][LEVEL - 1].Capacity;     \
  inline static const std::string& GUN##Level##LEVEL##Cost = TABLE[G][LEVEL - 1].Cost;
#define KORVANE_GUN(GUN, TABLE, G)   \
  KORVANE_GUN_LEVEL(GUN, 1, TABLE, G) \
  KORVANE_GUN_LEVEL(GUN, 2, TABLE, G) \
  KORVANE_GUN_LEVEL(GUN, 3, TABLE, G) \
  KORVANE_GUN_LEVEL(GUN, 4, TABLE, G)
  KORVANE_GUN(sniper1, kSniperStats, 0)
  KORVANE_GUN(sniper2, kSniperStats, 1)
  KORVANE_GUN(sniper3, kSniperStats, 2)
  KORVANE_GUN(sniper4, kSniperStats, 3)
  KORVANE_GUN(sniper5, kSniperStats, 4)
  KORVANE_GUN(assault1, kAssaultStats, 0)
  KORVANE_GUN(assault2, kAssaultStats, 1)
  KORVANE_GUN(assault3, kAssaultStats, 2)
  KORVANE_GUN(assault4, kAssaultStats, 3)
  KORVANE_GUN(assault5, kAssaultStats, 4)
#undef KORVANE_GUN
#undef KORVANE_GUN_LEVEL
  // clang-format on
};
