#include "game/state/GameConstants.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/CashBalance.h"
#include "game/state/StoreValues.h"

using engine::PlayerPrefs;
using game::state::indexedKey;

namespace {

int read(const char* key) {
  return PlayerPrefs::getInt(key);
}
void write(const char* key, int value) {
  PlayerPrefs::setInt(key, value);
}

int readIndexed(const char* prefix, int index) {
  return PlayerPrefs::getInt(indexedKey(prefix, index));
}
void writeIndexed(const char* prefix, int index, int value) {
  PlayerPrefs::setInt(indexedKey(prefix, index), value);
}

constexpr const char* kSniperOwned = "Sniper";
constexpr const char* kAssaultOwned = "Assault";
constexpr const char* kSniperUpgrade = "SniperLevelUpdate";
constexpr const char* kAssaultUpgrade = "AssaultLevelUpdate";

}  // namespace

// Cash
int GameConstants::getCash() {
  return game::state::cash::get();
}
void GameConstants::setCash(int cash) {
  game::state::cash::set(cash);
}
void GameConstants::incrementCash(int amount) {
  game::state::cash::credit(amount);
}
void GameConstants::DecrementCash(int amount) {
  game::state::cash::debit(amount);
}

// Sound and music switches
int GameConstants::getSound() {
  return read("Sound");
}
void GameConstants::setSound(int on) {
  write("Sound", on);
}
int GameConstants::getMusic() {
  return read("Music");
}
void GameConstants::setMusic(int on) {
  write("Music", on);
}

// Sniper levels
int GameConstants::getSniperLevel() {
  return read("SniperLevel");
}
void GameConstants::setSniperLevel(int level) {
  write("SniperLevel", level);
}
int GameConstants::getSniperLevelSelected() {
  return read("SniperLevelSelected");
}
void GameConstants::setSniperLevelSelected(int level) {
  write("SniperLevelSelected", level);
}

// Assault levels
int GameConstants::getAssaultLevel() {
  return read("AssaultLevel");
}
void GameConstants::setAssaultLevel(int level) {
  write("AssaultLevel", level);
}
int GameConstants::getAssaultLevelSelected() {
  return read("AssaultLevelSelected");
}
void GameConstants::setAssaultLevelSelected(int level) {
  write("AssaultLevelSelected", level);
}

// Equipped guns
int GameConstants::getGunSniper() {
  return read("SniperGun");
}
void GameConstants::setGunSniper(int gun) {
  write("SniperGun", gun);
}
int GameConstants::getGunAssault() {
  return read("AssaultGun");
}
void GameConstants::setGunAssault(int gun) {
  write("AssaultGun", gun);
}

// Gun ownership
int GameConstants::getSniperUnlock(int gun) {
  return readIndexed(kSniperOwned, gun);
}
void GameConstants::setSniperUnlock(int gun, int value) {
  writeIndexed(kSniperOwned, gun, value);
}
int GameConstants::getAssaultUnlock(int gun) {
  return readIndexed(kAssaultOwned, gun);
}
void GameConstants::setAssaultUnlock(int gun, int value) {
  writeIndexed(kAssaultOwned, gun, value);
}

// Gun upgrade levels
int GameConstants::GetSniperLevelUpdate(int gun) {
  return readIndexed(kSniperUpgrade, gun);
}
void GameConstants::SetSniperLevelUpdate(int gun, int level) {
  writeIndexed(kSniperUpgrade, gun, level);
}
int GameConstants::GetAssaultLevelUpdate(int gun) {
  return readIndexed(kAssaultUpgrade, gun);
}
void GameConstants::SetAssaultLevelUpdate(int gun, int level) {
  writeIndexed(kAssaultUpgrade, gun, level);
}

void GameConstants::resetPlayerPreff() {
  setCash(5000);
  for (int i = 0; i < kGunCount; ++i) SetSniperLevelUpdate(i, 0);
  for (int i = 1; i < kGunCount; ++i) setSniperUnlock(i, 0);
  for (int i = 0; i < kGunCount; ++i) SetAssaultLevelUpdate(i, 0);
  for (int i = 1; i < kGunCount; ++i) setAssaultUnlock(i, 0);
  engine::log::info("hunting guns reset: cash 5000, guns 1-4 taken back, upgrades cleared");
}
