/*
 * Checks the Hunting mode's store: its accessors over the preferences, the limits of the cash
 * arithmetic, the selection held in static fields, and what a reset takes back or leaves. Two
 * tables of function pointers run the same checks over many keys. Other tests write through G and
 * read through K, which shows where both modes use the same stored value. The fixture clears the
 * preferences and G's selection before and after each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/state/GameConstants.h"
#include "game/state/Korvane_GameConstants.h"

using engine::Prefs;
using G = GameConstants;
using K = Korvane_GameConstants;

namespace {

class HuntingStore : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::deleteAll();
    // The selection is held in static fields, so deleting the preferences does not touch it.
    G::levelSelected = 0;
    G::modeSelected = 0;
    G::weaponTypeSelected = 0;
    G::menuSelected.clear();
  }
  void TearDown() override { SetUp(); }
};

// The accessors are static members, so plain function pointers can hold them without an object.
struct PlainKey {
  const char* key;
  void (*set)(int);
  int (*get)();
};

const std::vector<PlainKey> kPlainKeys = {
    {"Cash", G::setCash, G::getCash},
    {"Sound", G::setSound, G::getSound},
    {"Music", G::setMusic, G::getMusic},
    {"SniperLevel", G::setSniperLevel, G::getSniperLevel},
    {"SniperLevelSelected", G::setSniperLevelSelected, G::getSniperLevelSelected},
    {"AssaultLevel", G::setAssaultLevel, G::getAssaultLevel},
    {"AssaultLevelSelected", G::setAssaultLevelSelected, G::getAssaultLevelSelected},
    {"SniperGun", G::setGunSniper, G::getGunSniper},
    {"AssaultGun", G::setGunAssault, G::getGunAssault},
};

// The stored key is the prefix followed directly by the index: "Sniper" with index 3 becomes
// "Sniper3".
struct IndexedKey {
  const char* prefix;
  void (*set)(int, int);
  int (*get)(int);
};

const std::vector<IndexedKey> kIndexedKeys = {
    {"Sniper", G::setSniperUnlock, G::getSniperUnlock},
    {"Assault", G::setAssaultUnlock, G::getAssaultUnlock},
    {"SniperLevelUpdate", G::SetSniperLevelUpdate, G::GetSniperLevelUpdate},
    {"AssaultLevelUpdate", G::SetAssaultLevelUpdate, G::GetAssaultLevelUpdate},
};

}  // namespace

TEST_F(HuntingStore, FreshInstallReadsZeroEverywhere) {
  for (const PlainKey& k : kPlainKeys) EXPECT_EQ(k.get(), 0) << k.key;
  for (const IndexedKey& k : kIndexedKeys)
    for (int i = 0; i < 5; ++i) EXPECT_EQ(k.get(i), 0) << k.prefix << i;
}

TEST_F(HuntingStore, AccessorsUseTheirExactKeys) {
  for (const PlainKey& k : kPlainKeys) {
    SCOPED_TRACE(k.key);
    // Writes 9 through the accessor and then -4 behind its back, so the setter and the getter are
    // tied to the key separately. The negative value also shows that the getter does not clamp.
    k.set(9);
    EXPECT_EQ(Prefs::getInt(k.key), 9);
    Prefs::setInt(k.key, -4);
    EXPECT_EQ(k.get(), -4);
  }
  for (const IndexedKey& k : kIndexedKeys) {
    SCOPED_TRACE(k.prefix);
    // Starts each prefix from an empty store, so the 0 read from index 2 shows that writing index
    // 3 left its neighbour alone.
    Prefs::deleteAll();
    k.set(3, 2);
    EXPECT_EQ(Prefs::getInt(std::string(k.prefix) + "3"), 2);
    EXPECT_EQ(k.get(3), 2);
    EXPECT_EQ(k.get(2), 0);
  }
}

TEST_F(HuntingStore, SharedValuesAreTheOnesMissionModeReads) {
  G::setCash(700);
  EXPECT_EQ(K::getCash(), 700);
  G::setAssaultUnlock(2, 1);
  EXPECT_EQ(K::getAssaultUnlock(2), 1);
  G::SetAssaultLevelUpdate(2, 3);
  EXPECT_EQ(K::GetAssaultLevelUpdate(2), 3);
  G::setGunAssault(2);
  EXPECT_EQ(K::getGunAssault(), 2);
  G::setAssaultLevel(6);
  EXPECT_EQ(K::getAssaultLevel(), 6);
  G::setAssaultLevelSelected(5);
  EXPECT_EQ(K::getAssaultLevelSelected(), 5);
  G::setSound(1);
  G::setMusic(1);
  EXPECT_EQ(K::getSound(), 1);
  EXPECT_EQ(K::getMusic(), 1);
  // Sniper progress is Hunting mode's own.
  G::setSniperUnlock(0, 1);
  // Sniper 0 and pistol 0 have the same index but separate keys, so unlocking one leaves the other
  // locked.
  EXPECT_EQ(K::getPistolUnlock(0), 0);
}

TEST_F(HuntingStore, CashFollowsTheSameRulesAsMissionMode) {
  G::setCash(300);
  G::DecrementCash(250);
  EXPECT_EQ(G::getCash(), 50);
  // Spending 100 out of 50 gives -50: the decrement itself neither refuses nor stops at zero, so a
  // caller has to check the price first.
  G::DecrementCash(100);
  EXPECT_EQ(G::getCash(), -50);
  G::incrementCash(INT_MAX);
  EXPECT_EQ(G::getCash(), INT_MAX - 50);
  // Adding INT_MAX to INT_MAX - 50 would overflow an int; the sum stops at INT_MAX instead.
  G::incrementCash(INT_MAX);
  EXPECT_EQ(G::getCash(), INT_MAX);
}

TEST_F(HuntingStore, SelectionLivesInMemoryOnly) {
  EXPECT_EQ(G::levelSelected, 0);
  EXPECT_EQ(G::modeSelected, 0);
  EXPECT_TRUE(G::menuSelected.empty());
  G::modeSelected = 1;
  G::levelSelected = 4;
  G::menuSelected = "Upgrades";
  // Mission mode's stored selection is still 0 although G::modeSelected is 1, so setting the field
  // writes nothing to the preferences.
  EXPECT_EQ(K::getModeSelected(), 0);
  EXPECT_FALSE(Prefs::hasKey("ModeSelected"));
  EXPECT_EQ(K::modeSelected, 0) << "the Mission class has its own fields";
}

TEST_F(HuntingStore, ResetTakesBackGunsAndUpgrades) {
  G::setCash(12);
  for (int i = 0; i < 5; ++i) {
    G::setSniperUnlock(i, 1);
    G::setAssaultUnlock(i, 1);
    G::SetSniperLevelUpdate(i, 3);
    G::SetAssaultLevelUpdate(i, 2);
  }
  // Index 6 lies outside the five guns that the reset covers, so its unlock and upgrade should
  // survive.
  K::setAssaultUnlock(6, 1);  // a Mission-only weapon
  K::SetAssaultLevelUpdate(6, 2);
  G::setSniperLevel(7);
  G::setSniperLevelSelected(3);
  G::setAssaultLevel(2);

  G::resetPlayerPreff();

  EXPECT_EQ(G::getCash(), 5000);
  EXPECT_EQ(G::getSniperUnlock(0), 1);
  EXPECT_EQ(G::getAssaultUnlock(0), 1);
  // Starts at 1 because gun 0 remains unlocked after a reset. The upgrade loop below starts at 0,
  // since gun 0 does lose its upgrades.
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(G::getSniperUnlock(i), 0) << i;
    EXPECT_EQ(K::getAssaultUnlock(i), 0) << "Mission mode loses assault " << i << " too";
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(G::GetSniperLevelUpdate(i), 0) << i;
    EXPECT_EQ(G::GetAssaultLevelUpdate(i), 0) << i;
  }
  EXPECT_EQ(K::getAssaultUnlock(6), 1);
  EXPECT_EQ(K::GetAssaultLevelUpdate(6), 2);
  // Level progress and the selected level are not part of the reset and keep the values set above.
  EXPECT_EQ(G::getSniperLevel(), 7);
  EXPECT_EQ(G::getSniperLevelSelected(), 3);
  EXPECT_EQ(G::getAssaultLevel(), 2);
}

TEST_F(HuntingStore, ResetLeavesTheEquippedGunsAlone) {
  for (int i = 0; i < 5; ++i) G::setSniperUnlock(i, 1);
  G::setGunSniper(3);
  G::setGunAssault(4);
  G::resetPlayerPreff();
  // The reset locks sniper 3 again, yet it stays the equipped one, so an equipped index does not
  // prove that the gun is unlocked.
  EXPECT_EQ(G::getGunSniper(), 3);
  EXPECT_EQ(G::getGunAssault(), 4);
}
