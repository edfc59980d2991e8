/*
 * Routes hunting mode's reads and writes to where each value is kept. Cash goes to the common cash
 * functions, the sound switches and assault values to Korvane_GameConstants, and only the sniper
 * keys are handled here through the readInt and readIndexed families. Because of this forwarding,
 * a change made in one mode is what the other mode reads next. resetPlayerPreff is built from the
 * same setters and therefore reaches Mission mode's values as well.
 */
#include "game/state/GameConstants.h"

#include "engine/core/Log.h"
#include "game/state/CashBalance.h"
#include "game/state/Korvane_GameConstants.h"
#include "game/state/StoreValues.h"

using game::state::readIndexed;
using game::state::readInt;
using game::state::writeIndexed;
using game::state::writeInt;

namespace {

// Prefixes that take the gun number at the end: gun 2 is owned under "Sniper2" and upgraded under
// "SniperLevelUpdate2". Changing a prefix would orphan the progress already saved.
constexpr const char* kSniperOwned = "Sniper";
constexpr const char* kSniperUpgrade = "SniperLevelUpdate";

}  // namespace

// Cash
int GameConstants::getCash() {
  return game::state::cash::get();
}
void GameConstants::setCash(int cash) {
  game::state::cash::set(cash);
}
void GameConstants::incrementCash(int amount) {
  // Saturates: a balance 10 below INT_MAX credited with 50 ends at INT_MAX instead of wrapping to
  // a negative number.
  game::state::cash::credit(amount);
}
void GameConstants::DecrementCash(int amount) {
  game::state::cash::debit(amount);
}

// The keys both modes share ("Sound", "Music", "AssaultLevel", "AssaultLevelSelected",
// "AssaultGun", "Assault"+i, "AssaultLevelUpdate"+i) are spelled once, in the Mission class.

// Sound and music switches
int GameConstants::getSound() {
  return Korvane_GameConstants::getSound();
}
void GameConstants::setSound(int on) {
  Korvane_GameConstants::setSound(on);
}
int GameConstants::getMusic() {
  return Korvane_GameConstants::getMusic();
}
void GameConstants::setMusic(int on) {
  Korvane_GameConstants::setMusic(on);
}

// Sniper levels
int GameConstants::getSniperLevel() {
  // The key is spelled again in the setter, and the two must stay identical or saved progress
  // would not be found.
  return readInt("SniperLevel");
}
void GameConstants::setSniperLevel(int level) {
  writeInt("SniperLevel", level);
}
int GameConstants::getSniperLevelSelected() {
  return readInt("SniperLevelSelected");
}
void GameConstants::setSniperLevelSelected(int level) {
  writeInt("SniperLevelSelected", level);
}

// Assault levels
int GameConstants::getAssaultLevel() {
  // Assault progress is one value for both modes, so finishing a level in either moves it for the
  // other.
  return Korvane_GameConstants::getAssaultLevel();
}
void GameConstants::setAssaultLevel(int level) {
  Korvane_GameConstants::setAssaultLevel(level);
}
int GameConstants::getAssaultLevelSelected() {
  return Korvane_GameConstants::getAssaultLevelSelected();
}
void GameConstants::setAssaultLevelSelected(int level) {
  Korvane_GameConstants::setAssaultLevelSelected(level);
}

// Equipped guns
int GameConstants::getGunSniper() {
  return readInt("SniperGun");
}
void GameConstants::setGunSniper(int gun) {
  writeInt("SniperGun", gun);
}
int GameConstants::getGunAssault() {
  return Korvane_GameConstants::getGunAssault();
}
void GameConstants::setGunAssault(int gun) {
  Korvane_GameConstants::setGunAssault(gun);
}

// Gun ownership
int GameConstants::getSniperUnlock(int gun) {
  return readIndexed(kSniperOwned, gun);
}
void GameConstants::setSniperUnlock(int gun, int value) {
  writeIndexed(kSniperOwned, gun, value);
}
int GameConstants::getAssaultUnlock(int gun) {
  return Korvane_GameConstants::getAssaultUnlock(gun);
}
void GameConstants::setAssaultUnlock(int gun, int value) {
  Korvane_GameConstants::setAssaultUnlock(gun, value);
}

// Gun upgrade levels
int GameConstants::GetSniperLevelUpdate(int gun) {
  return readIndexed(kSniperUpgrade, gun);
}
void GameConstants::SetSniperLevelUpdate(int gun, int level) {
  writeIndexed(kSniperUpgrade, gun, level);
}
int GameConstants::GetAssaultLevelUpdate(int gun) {
  return Korvane_GameConstants::GetAssaultLevelUpdate(gun);
}
void GameConstants::SetAssaultLevelUpdate(int gun, int level) {
  Korvane_GameConstants::SetAssaultLevelUpdate(gun, level);
}

void GameConstants::resetPlayerPreff() {
  setCash(5000);
  // Upgrades are cleared from gun 0, but ownership only from gun 1, so gun 0 loses its upgrades
  // and keeps its ownership value.
  for (int i = 0; i < kGunCount; ++i) SetSniperLevelUpdate(i, 0);
  for (int i = 1; i < kGunCount; ++i) setSniperUnlock(i, 0);
  // These two loops write the assault keys shared with Mission mode, so its rifles are reset too.
  for (int i = 0; i < kGunCount; ++i) SetAssaultLevelUpdate(i, 0);
  for (int i = 1; i < kGunCount; ++i) setAssaultUnlock(i, 0);
  // Level progress, picked levels and the sound switches are not part of the reset.
  engine::log::info("hunting guns reset: cash 5000, guns 1-4 taken back, upgrades cleared");
}
