/*
 * Gives the menus and the gameplay code one static interface to three kinds of data: integers in
 * the preferences store, selections in memory and constant weapon texts. Gun indices and upgrade
 * levels read from the store are the arguments the table look-ups take. The look-ups return one
 * shared list, so a caller has to use or copy a result before asking for another. Paying, owning,
 * upgrading and equipping are separate calls that do not check one another, so the caller keeps
 * them in step.
 */
#pragma once
// Hunting mode's saved progress and fixed weapon data: static accessors over the
// preferences store (cash, level progress, owned, equipped and upgraded guns), the
// in-memory selection the hunting menus hand to the gameplay scene, and the sniper and
// assault weapon tables. Cash, the sound switches and the assault rifles' keys are the same
// stored values that Mission mode uses.
#include <string>
#include <vector>

// Every member is static, so no object is needed and each in-memory value exists once for the
// whole program, whichever scene is loaded.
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

  // ---- Weapon table texts, by class and gun (1..5), upgrade level (1..4) and stat ----
  static const std::string sniper1Level1Power;
  // The stat suffixes mix cases: recoil and stability start in lower case, the others in upper
  // case. Names have to be copied exactly.
  static const std::string sniper1Level1recoil;
  // In the list of a look-up the stats keep this order, so stability is entry 2, counted from 0,
  // after Power and recoil. Code that reads entries by position depends on it.
  static const std::string sniper1Level1stability;
  static const std::string sniper1Level1MaxZoom;
  static const std::string sniper1Level1ReloadTime;
  // Entry 5 of the list. It is text like the other stats, so it has to be converted before it can
  // serve as a number.
  static const std::string sniper1Level1Capacity;
  // Entry 6 of the list, followed by the label as entry 7. The cash functions take an int, so the
  // text must be converted before it is compared with the balance or debited.
  static const std::string sniper1Level1Cost;
  // The declarations run through all five guns at one level before the next level starts. One
  // gun's levels therefore lie 35 entries apart, five guns with seven stats each, and not next to
  // each other.
  static const std::string sniper2Level1Power;
  static const std::string sniper2Level1recoil;
  static const std::string sniper2Level1stability;
  static const std::string sniper2Level1MaxZoom;
  static const std::string sniper2Level1ReloadTime;
  static const std::string sniper2Level1Capacity;
  static const std::string sniper2Level1Cost;
  // Gun numbers in these names start at 1, while the indices in the store start at 0. The third
  // sniper is index 2, owned under "Sniper2".
  static const std::string sniper3Level1Power;
  static const std::string sniper3Level1recoil;
  static const std::string sniper3Level1stability;
  static const std::string sniper3Level1MaxZoom;
  static const std::string sniper3Level1ReloadTime;
  static const std::string sniper3Level1Capacity;
  static const std::string sniper3Level1Cost;
  static const std::string sniper4Level1Power;
  static const std::string sniper4Level1recoil;
  static const std::string sniper4Level1stability;
  static const std::string sniper4Level1MaxZoom;
  static const std::string sniper4Level1ReloadTime;
  static const std::string sniper4Level1Capacity;
  static const std::string sniper4Level1Cost;
  // The fifth gun is index 4, the last one below kGunCount.
  static const std::string sniper5Level1Power;
  static const std::string sniper5Level1recoil;
  static const std::string sniper5Level1stability;
  static const std::string sniper5Level1MaxZoom;
  static const std::string sniper5Level1ReloadTime;
  static const std::string sniper5Level1Capacity;
  static const std::string sniper5Level1Cost;
  // Level numbers in the names are one higher than the stored upgrade: these texts belong to a
  // stored level of 1, and the label for it reads "Level 2".
  static const std::string sniper1Level2Power;
  static const std::string sniper1Level2recoil;
  static const std::string sniper1Level2stability;
  static const std::string sniper1Level2MaxZoom;
  static const std::string sniper1Level2ReloadTime;
  static const std::string sniper1Level2Capacity;
  static const std::string sniper1Level2Cost;
  static const std::string sniper2Level2Power;
  static const std::string sniper2Level2recoil;
  static const std::string sniper2Level2stability;
  static const std::string sniper2Level2MaxZoom;
  static const std::string sniper2Level2ReloadTime;
  static const std::string sniper2Level2Capacity;
  static const std::string sniper2Level2Cost;
  // Counting by the block layout, this is 35 entries for the first level plus 14 for two guns, so
  // 49 entries come before it in the sniper part.
  static const std::string sniper3Level2Power;
  static const std::string sniper3Level2recoil;
  static const std::string sniper3Level2stability;
  static const std::string sniper3Level2MaxZoom;
  static const std::string sniper3Level2ReloadTime;
  static const std::string sniper3Level2Capacity;
  static const std::string sniper3Level2Cost;
  static const std::string sniper4Level2Power;
  static const std::string sniper4Level2recoil;
  static const std::string sniper4Level2stability;
  static const std::string sniper4Level2MaxZoom;
  static const std::string sniper4Level2ReloadTime;
  static const std::string sniper4Level2Capacity;
  static const std::string sniper4Level2Cost;
  static const std::string sniper5Level2Power;
  static const std::string sniper5Level2recoil;
  static const std::string sniper5Level2stability;
  static const std::string sniper5Level2MaxZoom;
  static const std::string sniper5Level2ReloadTime;
  static const std::string sniper5Level2Capacity;
  static const std::string sniper5Level2Cost;
  // Texts for a stored upgrade level of 2.
  static const std::string sniper1Level3Power;
  static const std::string sniper1Level3recoil;
  static const std::string sniper1Level3stability;
  static const std::string sniper1Level3MaxZoom;
  static const std::string sniper1Level3ReloadTime;
  static const std::string sniper1Level3Capacity;
  static const std::string sniper1Level3Cost;
  static const std::string sniper2Level3Power;
  static const std::string sniper2Level3recoil;
  static const std::string sniper2Level3stability;
  static const std::string sniper2Level3MaxZoom;
  static const std::string sniper2Level3ReloadTime;
  static const std::string sniper2Level3Capacity;
  static const std::string sniper2Level3Cost;
  // These are constants: an upgrade changes only the stored level, and the new stats come from
  // looking up another set of texts.
  static const std::string sniper3Level3Power;
  static const std::string sniper3Level3recoil;
  static const std::string sniper3Level3stability;
  static const std::string sniper3Level3MaxZoom;
  static const std::string sniper3Level3ReloadTime;
  static const std::string sniper3Level3Capacity;
  static const std::string sniper3Level3Cost;
  static const std::string sniper4Level3Power;
  static const std::string sniper4Level3recoil;
  static const std::string sniper4Level3stability;
  static const std::string sniper4Level3MaxZoom;
  static const std::string sniper4Level3ReloadTime;
  static const std::string sniper4Level3Capacity;
  static const std::string sniper4Level3Cost;
  static const std::string sniper5Level3Power;
  static const std::string sniper5Level3recoil;
  static const std::string sniper5Level3stability;
  static const std::string sniper5Level3MaxZoom;
  static const std::string sniper5Level3ReloadTime;
  static const std::string sniper5Level3Capacity;
  static const std::string sniper5Level3Cost;
  // Texts for a stored level of 3, the highest. A level of 4 is out of range and yields an empty
  // list, so a menu that previews the next upgrade must stop here.
  static const std::string sniper1Level4Power;
  static const std::string sniper1Level4recoil;
  static const std::string sniper1Level4stability;
  static const std::string sniper1Level4MaxZoom;
  static const std::string sniper1Level4ReloadTime;
  static const std::string sniper1Level4Capacity;
  static const std::string sniper1Level4Cost;
  static const std::string sniper2Level4Power;
  static const std::string sniper2Level4recoil;
  static const std::string sniper2Level4stability;
  static const std::string sniper2Level4MaxZoom;
  static const std::string sniper2Level4ReloadTime;
  static const std::string sniper2Level4Capacity;
  static const std::string sniper2Level4Cost;
  static const std::string sniper3Level4Power;
  static const std::string sniper3Level4recoil;
  static const std::string sniper3Level4stability;
  static const std::string sniper3Level4MaxZoom;
  static const std::string sniper3Level4ReloadTime;
  static const std::string sniper3Level4Capacity;
  static const std::string sniper3Level4Cost;
  // As std::string objects with static storage these may be built while the program starts, so the
  // initialiser of a static object in another source file must not read them.
  static const std::string sniper4Level4Power;
  static const std::string sniper4Level4recoil;
  static const std::string sniper4Level4stability;
  static const std::string sniper4Level4MaxZoom;
  static const std::string sniper4Level4ReloadTime;
  static const std::string sniper4Level4Capacity;
  static const std::string sniper4Level4Cost;
  static const std::string sniper5Level4Power;
  static const std::string sniper5Level4recoil;
  static const std::string sniper5Level4stability;
  static const std::string sniper5Level4MaxZoom;
  static const std::string sniper5Level4ReloadTime;
  static const std::string sniper5Level4Capacity;
  static const std::string sniper5Level4Cost;
  // The assault half repeats the sniper layout with the same stats in the same order, so one
  // routine can display a list from either class. These texts are reached from hunting mode's
  // look-up, while the upgrade level that selects them is shared with Mission mode.
  static const std::string assault1Level1Power;
  static const std::string assault1Level1recoil;
  static const std::string assault1Level1stability;
  static const std::string assault1Level1MaxZoom;
  static const std::string assault1Level1ReloadTime;
  static const std::string assault1Level1Capacity;
  static const std::string assault1Level1Cost;
  // From this gun on, index 1, resetPlayerPreff takes ownership back; the first rifle, index 0,
  // keeps its stored value.
  static const std::string assault2Level1Power;
  static const std::string assault2Level1recoil;
  static const std::string assault2Level1stability;
  static const std::string assault2Level1MaxZoom;
  static const std::string assault2Level1ReloadTime;
  static const std::string assault2Level1Capacity;
  static const std::string assault2Level1Cost;
  static const std::string assault3Level1Power;
  static const std::string assault3Level1recoil;
  static const std::string assault3Level1stability;
  static const std::string assault3Level1MaxZoom;
  static const std::string assault3Level1ReloadTime;
  static const std::string assault3Level1Capacity;
  static const std::string assault3Level1Cost;
  static const std::string assault4Level1Power;
  static const std::string assault4Level1recoil;
  static const std::string assault4Level1stability;
  static const std::string assault4Level1MaxZoom;
  static const std::string assault4Level1ReloadTime;
  static const std::string assault4Level1Capacity;
  static const std::string assault4Level1Cost;
  static const std::string assault5Level1Power;
  static const std::string assault5Level1recoil;
  static const std::string assault5Level1stability;
  static const std::string assault5Level1MaxZoom;
  static const std::string assault5Level1ReloadTime;
  static const std::string assault5Level1Capacity;
  static const std::string assault5Level1Cost;
  // Texts for rifles with a stored upgrade of 1, which is what one upgrade from the cleared state
  // gives.
  static const std::string assault1Level2Power;
  static const std::string assault1Level2recoil;
  static const std::string assault1Level2stability;
  static const std::string assault1Level2MaxZoom;
  static const std::string assault1Level2ReloadTime;
  static const std::string assault1Level2Capacity;
  static const std::string assault1Level2Cost;
  static const std::string assault2Level2Power;
  static const std::string assault2Level2recoil;
  static const std::string assault2Level2stability;
  static const std::string assault2Level2MaxZoom;
  static const std::string assault2Level2ReloadTime;
  static const std::string assault2Level2Capacity;
  static const std::string assault2Level2Cost;
  static const std::string assault3Level2Power;
  static const std::string assault3Level2recoil;
  static const std::string assault3Level2stability;
  static const std::string assault3Level2MaxZoom;
  static const std::string assault3Level2ReloadTime;
  static const std::string assault3Level2Capacity;
  static const std::string assault3Level2Cost;
  // Example of the two offsets: index 3 with a stored level of 1 is the fourth rifle at its second
  // level, labelled "Level 2".
  static const std::string assault4Level2Power;
  static const std::string assault4Level2recoil;
  static const std::string assault4Level2stability;
  static const std::string assault4Level2MaxZoom;
  static const std::string assault4Level2ReloadTime;
  static const std::string assault4Level2Capacity;
  static const std::string assault4Level2Cost;
  static const std::string assault5Level2Power;
  static const std::string assault5Level2recoil;
  static const std::string assault5Level2stability;
  static const std::string assault5Level2MaxZoom;
  static const std::string assault5Level2ReloadTime;
  static const std::string assault5Level2Capacity;
  static const std::string assault5Level2Cost;
  // Texts for a stored rifle level of 2; one further upgrade is possible from here.
  static const std::string assault1Level3Power;
  static const std::string assault1Level3recoil;
  static const std::string assault1Level3stability;
  static const std::string assault1Level3MaxZoom;
  static const std::string assault1Level3ReloadTime;
  static const std::string assault1Level3Capacity;
  static const std::string assault1Level3Cost;
  static const std::string assault2Level3Power;
  static const std::string assault2Level3recoil;
  static const std::string assault2Level3stability;
  static const std::string assault2Level3MaxZoom;
  static const std::string assault2Level3ReloadTime;
  static const std::string assault2Level3Capacity;
  static const std::string assault2Level3Cost;
  static const std::string assault3Level3Power;
  static const std::string assault3Level3recoil;
  static const std::string assault3Level3stability;
  static const std::string assault3Level3MaxZoom;
  static const std::string assault3Level3ReloadTime;
  static const std::string assault3Level3Capacity;
  static const std::string assault3Level3Cost;
  // Names differ between neighbouring blocks by a single digit, so an edit has to check both the
  // gun and the level number: a wrong digit still compiles and shows another rifle's values.
  static const std::string assault4Level3Power;
  static const std::string assault4Level3recoil;
  static const std::string assault4Level3stability;
  static const std::string assault4Level3MaxZoom;
  static const std::string assault4Level3ReloadTime;
  static const std::string assault4Level3Capacity;
  static const std::string assault4Level3Cost;
  static const std::string assault5Level3Power;
  static const std::string assault5Level3recoil;
  static const std::string assault5Level3stability;
  static const std::string assault5Level3MaxZoom;
  static const std::string assault5Level3ReloadTime;
  static const std::string assault5Level3Capacity;
  static const std::string assault5Level3Cost;
  // The last level of the rifles. A fifth level would need kUpgradeLevels raised and 70 further
  // texts, seven stats for each of the ten guns.
  static const std::string assault1Level4Power;
  static const std::string assault1Level4recoil;
  static const std::string assault1Level4stability;
  static const std::string assault1Level4MaxZoom;
  static const std::string assault1Level4ReloadTime;
  static const std::string assault1Level4Capacity;
  static const std::string assault1Level4Cost;
  static const std::string assault2Level4Power;
  static const std::string assault2Level4recoil;
  static const std::string assault2Level4stability;
  static const std::string assault2Level4MaxZoom;
  static const std::string assault2Level4ReloadTime;
  static const std::string assault2Level4Capacity;
  static const std::string assault2Level4Cost;
  static const std::string assault3Level4Power;
  static const std::string assault3Level4recoil;
  static const std::string assault3Level4stability;
  static const std::string assault3Level4MaxZoom;
  static const std::string assault3Level4ReloadTime;
  static const std::string assault3Level4Capacity;
  static const std::string assault3Level4Cost;
  static const std::string assault4Level4Power;
  static const std::string assault4Level4recoil;
  static const std::string assault4Level4stability;
  static const std::string assault4Level4MaxZoom;
  static const std::string assault4Level4ReloadTime;
  static const std::string assault4Level4Capacity;
  static const std::string assault4Level4Cost;
  // kGunCount covers both classes, so a sixth gun has to be added to snipers and rifles together:
  // 28 texts for each class, seven stats at four levels. resetPlayerPreff would then include it
  // through its loops.
  static const std::string assault5Level4Power;
  static const std::string assault5Level4recoil;
  static const std::string assault5Level4stability;
  static const std::string assault5Level4MaxZoom;
  static const std::string assault5Level4ReloadTime;
  static const std::string assault5Level4Capacity;
  static const std::string assault5Level4Cost;
};
