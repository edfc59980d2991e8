/*
 * Turns Mission mode's progress into calls on the preferences store: plain values go through
 * readInt and writeInt under a fixed key, per-weapon and per-skin values through the indexed pair,
 * and counters through addToStoredInt. Cash takes its own route through game::state::cash. The
 * first-run set-up and the weapon reset are built mainly from these same accessors, so a change to
 * an accessor reaches them too. The keys are the saved format: after a rename, the value stored
 * under the old key is no longer found and the new key reads as 0.
 */
#include "game/state/Korvane_GameConstants.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/state/CashBalance.h"
#include "game/state/StoreValues.h"

using engine::Prefs;
using game::state::addToStoredInt;
using game::state::readIndexed;
using game::state::readInt;
using game::state::writeIndexed;
using game::state::writeInt;

namespace {

// A counter that was never written reads as 0, so its first increment stores 1; one already at the
// int maximum stays there. No chapter length is applied here, so callers decide when a counter may
// advance.
void increment(const char* key) {
  addToStoredInt(key, 1);
}

// Prefixes, not whole keys: readIndexed and writeIndexed append the weapon index, so weapon 0 is
// stored under "Pistol0".
constexpr const char* kPistolOwned = "Pistol";
constexpr const char* kAssaultOwned = "Assault";
// Weapon 2's upgrade is kept under "PistolLevelUpdate2", apart from the unindexed "PistolLevel".
constexpr const char* kPistolUpgrade = "PistolLevelUpdate";
constexpr const char* kAssaultUpgrade = "AssaultLevelUpdate";
// 0, which is also what an unwritten key reads as, means the set-up has not run yet.
constexpr const char* kFirstTime = "FirstTime";

// Per-weapon keys exist for indices 0..4; the assault catalogue reaches further.
constexpr int kWeaponKeySlots = 5;
// The larger of 5 and the catalogue's 3, so 5: the reset also covers "Pistol3" and "Pistol4",
// which have no catalogue entry.
constexpr int kPistolSlots = kWeaponKeySlots > Korvane_GameConstants::kPistolCount
                                 ? kWeaponKeySlots
                                 : Korvane_GameConstants::kPistolCount;
// Here the catalogue is larger (8 against 5), so the reset reaches "Assault7".
constexpr int kAssaultSlots = kWeaponKeySlots > Korvane_GameConstants::kAssaultCount
                                  ? kWeaponKeySlots
                                  : Korvane_GameConstants::kAssaultCount;

// Repairs ownership only: cash, selection and upgrades are left alone. Each flag is compared with
// 1 first, so nothing is written when the weapon is already owned, and any other value is replaced
// by 1.
void ensureStarterWeaponsOwned() {
  if (Korvane_GameConstants::getPistolUnlock(0) != 1) Korvane_GameConstants::setPistolUnlock(0, 1);
  if (Korvane_GameConstants::getAssaultUnlock(0) != 1) {
    Korvane_GameConstants::setAssaultUnlock(0, 1);
  }
}

}  // namespace

// Cash
int Korvane_GameConstants::getCash() {
  return game::state::cash::get();
}
void Korvane_GameConstants::setCash(int cash) {
  game::state::cash::set(cash);
}
void Korvane_GameConstants::incrementCash(int amount) {
  game::state::cash::credit(amount);
}
void Korvane_GameConstants::DecrementCash(int amount) {
  game::state::cash::debit(amount);
}

// Chapter choice
int Korvane_GameConstants::getChapterSelected() {
  return readInt("chapter");
}
void Korvane_GameConstants::setChapterSelected(int chapter) {
  writeInt("chapter", chapter);
}

// Chapter progress
int Korvane_GameConstants::getRainLevel() {
  return readInt("RainLevel");
}
void Korvane_GameConstants::setRainLevel(int level) {
  writeInt("RainLevel", level);
}
void Korvane_GameConstants::incrementRainLevel() {
  increment("RainLevel");
}
int Korvane_GameConstants::getDesertLevel() {
  return readInt("DesertLevel");
}
void Korvane_GameConstants::setDesertLevel(int level) {
  writeInt("DesertLevel", level);
}
void Korvane_GameConstants::incrementDesertLevel() {
  increment("DesertLevel");
}
int Korvane_GameConstants::getSnowLevel() {
  return readInt("SnowLevel");
}
void Korvane_GameConstants::setSnowLevel(int level) {
  writeInt("SnowLevel", level);
}
void Korvane_GameConstants::incrementSnowLevel() {
  increment("SnowLevel");
}
int Korvane_GameConstants::getCityLevel() {
  return readInt("CityLevel");
}
void Korvane_GameConstants::setCityLevel(int level) {
  writeInt("CityLevel", level);
}
void Korvane_GameConstants::incrementCityLevel() {
  increment("CityLevel");
}
int Korvane_GameConstants::getScifiLevel() {
  return readInt("ScifiLevel");
}
void Korvane_GameConstants::setScifiLevel(int level) {
  writeInt("ScifiLevel", level);
}
void Korvane_GameConstants::incrementScifiLevel() {
  increment("ScifiLevel");
}
int Korvane_GameConstants::getTDMLevel() {
  return readInt("TDMLevel");
}
void Korvane_GameConstants::setTDMLevel(int level) {
  writeInt("TDMLevel", level);
}
void Korvane_GameConstants::incrementTDMLevel() {
  increment("TDMLevel");
}

// Level chosen in each chapter
int Korvane_GameConstants::getRainLevelSelected() {
  return readInt("RainLevelSelected");
}
void Korvane_GameConstants::setRainLevelSelected(int level) {
  writeInt("RainLevelSelected", level);
}
int Korvane_GameConstants::getDesertLevelSelected() {
  return readInt("DesertLevelSelected");
}
void Korvane_GameConstants::setDesertLevelSelected(int level) {
  writeInt("DesertLevelSelected", level);
}
int Korvane_GameConstants::getSnowLevelSelected() {
  return readInt("SnowLevelSelected");
}
void Korvane_GameConstants::setSnowLevelSelected(int level) {
  writeInt("SnowLevelSelected", level);
}
int Korvane_GameConstants::getCityLevelSelected() {
  return readInt("CityLevelSelected");
}
void Korvane_GameConstants::setCityLevelSelected(int level) {
  writeInt("CityLevelSelected", level);
}
// Shares one stored value with getCityLevelSelected, so the two cannot hold different choices: a
// write through either name replaces what both return.
int Korvane_GameConstants::getCityTDMSelected() {
  return getCityLevelSelected();
}
void Korvane_GameConstants::setCityTDMSelected(int level) {
  setCityLevelSelected(level);
}
int Korvane_GameConstants::getscifiLevelSelected() {
  return readInt("ScifiLevelSelected");
}
void Korvane_GameConstants::setscifiLevelSelected(int level) {
  writeInt("ScifiLevelSelected", level);
}
int Korvane_GameConstants::getTDMLevelSelected() {
  return readInt("TDMLevelSelected");
}
void Korvane_GameConstants::setTDMLevelSelected(int level) {
  writeInt("TDMLevelSelected", level);
}

// Selected weapons
int Korvane_GameConstants::getGunPistol() {
  return readInt("PistolGun");
}
// Stores the index as given; ownership and range are for the caller to check.
void Korvane_GameConstants::setGunPistol(int weapon) {
  writeInt("PistolGun", weapon);
}
int Korvane_GameConstants::getGunAssault() {
  return readInt("AssaultGun");
}
void Korvane_GameConstants::setGunAssault(int weapon) {
  writeInt("AssaultGun", weapon);
}

// Weapon ownership
int Korvane_GameConstants::getPistolUnlock(int weapon) {
  return readIndexed(kPistolOwned, weapon);
}
void Korvane_GameConstants::setPistolUnlock(int weapon, int value) {
  writeIndexed(kPistolOwned, weapon, value);
}
int Korvane_GameConstants::getAssaultUnlock(int weapon) {
  return readIndexed(kAssaultOwned, weapon);
}
void Korvane_GameConstants::setAssaultUnlock(int weapon, int value) {
  writeIndexed(kAssaultOwned, weapon, value);
}

// Weapon upgrade levels
int Korvane_GameConstants::GetPistolLevelUpdate(int weapon) {
  return readIndexed(kPistolUpgrade, weapon);
}
void Korvane_GameConstants::SetPistolLevelUpdate(int weapon, int level) {
  writeIndexed(kPistolUpgrade, weapon, level);
}
int Korvane_GameConstants::GetAssaultLevelUpdate(int weapon) {
  return readIndexed(kAssaultUpgrade, weapon);
}
void Korvane_GameConstants::SetAssaultLevelUpdate(int weapon, int level) {
  writeIndexed(kAssaultUpgrade, weapon, level);
}
// Differs from getPistolLevel() by the capital G and the argument: GetPistolLevel(2) reads
// "PistolLevelUpdate2", getPistolLevel() reads "PistolLevel". Mixing them up touches a different
// saved value.
int Korvane_GameConstants::GetPistolLevel(int weapon) {
  return GetPistolLevelUpdate(weapon);
}
void Korvane_GameConstants::SetPistolLevel(int weapon, int level) {
  SetPistolLevelUpdate(weapon, level);
}
int Korvane_GameConstants::GetAssaultLevel(int weapon) {
  return GetAssaultLevelUpdate(weapon);
}
void Korvane_GameConstants::SetAssaultLevel(int weapon, int level) {
  SetAssaultLevelUpdate(weapon, level);
}

// "PistolLevel", "AssaultLevel"
int Korvane_GameConstants::getPistolLevel() {
  return readInt("PistolLevel");
}
void Korvane_GameConstants::setPistolLevel(int level) {
  writeInt("PistolLevel", level);
}
void Korvane_GameConstants::incrementPistolLevel() {
  increment("PistolLevel");
}
int Korvane_GameConstants::getAssaultLevel() {
  return readInt("AssaultLevel");
}
void Korvane_GameConstants::setAssaultLevel(int level) {
  writeInt("AssaultLevel", level);
}
void Korvane_GameConstants::incrementAssaultLevel() {
  increment("AssaultLevel");
}

// Character skins
int Korvane_GameConstants::getSelectedSkin() {
  return readInt("CharacterSkinSelectionIndex");
}
void Korvane_GameConstants::SetSelectedSkin(int skin) {
  writeInt("CharacterSkinSelectionIndex", skin);
}
// Skin 3 is stored under "CharacterSkinSelection3". The selected skin's key starts with the same
// prefix but ends in "Index", which no decimal index can produce, so the two never collide.
int Korvane_GameConstants::getCharacterSkinSystem(int skin) {
  return readIndexed("CharacterSkinSelection", skin);
}
void Korvane_GameConstants::setCharacterSkinSystem(int skin, int value) {
  writeIndexed("CharacterSkinSelection", skin, value);
}

// Player experience
int Korvane_GameConstants::getGamePlayerLevel() {
  return readInt("GamePlayerLevel");
}
// With 120 stored, passing 30 leaves 150, while passing the new total of 150 would leave 270.
// Callers must hand over only the points gained; the sum is held at the limits of int.
void Korvane_GameConstants::setGamePlayerLevel(int points) {
  addToStoredInt("GamePlayerLevel", points);
}

// Sound and music switches
int Korvane_GameConstants::getSound() {
  return readInt("Sound");
}
// This integer switch is separate from the "game Sound" float that firstRunSetup writes; changing
// one leaves the other as it was.
void Korvane_GameConstants::setSound(int on) {
  writeInt("Sound", on);
}
int Korvane_GameConstants::getMusic() {
  return readInt("Music");
}
void Korvane_GameConstants::setMusic(int on) {
  writeInt("Music", on);
}

// Hunting mode's saved selection
int Korvane_GameConstants::getModeSelected() {
  return readInt("ModeSelected");
}
void Korvane_GameConstants::setModeSelected(int mode) {
  writeInt("ModeSelected", mode);
}
int Korvane_GameConstants::getAssaultLevelSelected() {
  return readInt("AssaultLevelSelected");
}
void Korvane_GameConstants::setAssaultLevelSelected(int level) {
  writeInt("AssaultLevelSelected", level);
}
int Korvane_GameConstants::getPistolLevelSelected() {
  return readInt("PistolLevelSelected");
}
void Korvane_GameConstants::setPistolLevelSelected(int level) {
  writeInt("PistolLevelSelected", level);
}

// "ChapterLevel", "ChapterLevelSelected"
int Korvane_GameConstants::getChapterLevel() {
  return readInt("ChapterLevel");
}
void Korvane_GameConstants::setChapterLevel(int level) {
  writeInt("ChapterLevel", level);
}
void Korvane_GameConstants::incrementChapterLevel() {
  increment("ChapterLevel");
}
void Korvane_GameConstants::setChapterLevelSelected(int level) {
  writeInt("ChapterLevelSelected", level);
}

// "TdmLevel", "TdmLevelSelected"
int Korvane_GameConstants::getTdmLevel() {
  return readInt("TdmLevel");
}
void Korvane_GameConstants::setTdmLevel(int level) {
  writeInt("TdmLevel", level);
}
void Korvane_GameConstants::incrementTdmLevel() {
  increment("TdmLevel");
}
int Korvane_GameConstants::getTdmLevelSelected() {
  return readInt("TdmLevelSelected");
}
void Korvane_GameConstants::setTdmLevelSelected(int level) {
  writeInt("TdmLevelSelected", level);
}

// Runs its grants only while the flag is 0, so calling it again after a completed set-up adds no
// more cash.
bool Korvane_GameConstants::firstRunSetup() {
  if (readInt(kFirstTime) != 0) {
    // Hunting mode's own set-up may have claimed the shared flag first; it does not hand out
    // the Mission starter pistol, so make sure both starter weapons are owned.
    ensureStarterWeaponsOwned();
    return false;
  }
  // Credits the balance instead of setting it, so cash already there is kept: 200 becomes 500.
  incrementCash(300);
  setPistolUnlock(0, 1);
  setAssaultUnlock(0, 1);
  // The selected indices must name owned weapons, which is why they match the two unlocks just
  // above.
  setGunPistol(0);
  setGunAssault(0);
  // These zeros overwrite whatever progress the two keys held, which is acceptable only because
  // the flag guards this path.
  setPistolLevel(0);
  setAssaultLevel(0);
  // Written after the grants: until the flag is stored, another call goes through the whole set-up
  // again, including the 300 cash.
  writeInt(kFirstTime, 1);
  Prefs::setFloat("game Music", 1.0f);
  Prefs::setFloat("game Sound", 1.0f);
  return true;
}

// Leaves "FirstTime" untouched, so once the set-up has run, a later firstRunSetup takes its early
// return and does not add 300 to the 5000 set here.
void Korvane_GameConstants::resetPlayerPreff() {
  // Replaces the balance whatever it was: 120 and 90000 both end as 5000.
  setCash(5000);
  // Upgrades are cleared from index 0, because the starter weapon loses its upgrades too.
  for (int i = 0; i < kPistolSlots; ++i) SetPistolLevelUpdate(i, 0);
  // Starts at 1 so that weapon 0 keeps its ownership value; starting at 0 would take the starter
  // away. With 5 slots this clears "Pistol1" to "Pistol4".
  for (int i = 1; i < kPistolSlots; ++i) setPistolUnlock(i, 0);
  for (int i = 0; i < kAssaultSlots; ++i) SetAssaultLevelUpdate(i, 0);
  // Same rule with 8 slots: "Assault1" to "Assault7" are cleared and "Assault0" is not written.
  for (int i = 1; i < kAssaultSlots; ++i) setAssaultUnlock(i, 0);
  // Logged at error level although reaching this line means the reset has gone through all its
  // steps.
  engine::log::error("reset player prefab");
}
