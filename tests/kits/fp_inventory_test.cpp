/*
 * Checks the bookkeeping of ammunition: spare units in stores, loaded rounds in banks, and the
 * reload that moves units from one to the other. The second half puts weapons under a player and
 * checks that choosing a slot shows the right object and reads the matching counts. No test here
 * steps the world, so each result must hold as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_FPWeaponShooter.h"
#include "kits/fp/vp_PlayerInventory.h"
#include "kits/fp/vp_UnitBank.h"

namespace {

using engine::SceneObject;
using kits::fp::vp_FPPlayerEventHandler;
using kits::fp::vp_FPWeapon;
using kits::fp::vp_PlayerInventory;
using kits::fp::vp_UnitBank;
using kits::fp::vp_UnitStore;

struct GiveCase {
  const char* name;
  int capacity;  // of the spare store; kUnlimited for none
  int before;
  int amount;
  int given;
};

TEST(FpInventory, GivingSpareUnitsKeepsToTheStoreCapacity) {
  // The amount given is cut to the free room: a store of 60 holding 20 takes 40 of the 50 offered.
  // Zero and negative amounts give nothing, so giving cannot be used to take units away.
  const std::vector<GiveCase> cases = {
      {"unlimited", vp_UnitBank::kUnlimited, 5, 50, 50},
      {"up to capacity", 60, 20, 50, 40},
      {"full", 60, 60, 5, 0},
      {"nothing for zero", vp_UnitBank::kUnlimited, 5, 0, 0},
      {"nothing for negative", vp_UnitBank::kUnlimited, 5, -3, 0},
  };
  for (const GiveCase& c : cases) {
    // A new world for each case keeps units given in one from counting in the next.
    engine::World world;
    auto* inv = world.createObject("Player")->addComponent<vp_PlayerInventory>();
    inv->Units.push_back(vp_UnitStore{"Bullet", c.capacity, c.before});
    EXPECT_EQ(inv->TryGiveUnits("Bullet", c.amount), c.given) << c.name;
    EXPECT_EQ(inv->GetUnitCount("Bullet"), c.before + c.given) << c.name;
  }
}

TEST(FpInventory, UnknownUnitTypeReadsZeroAndGetsAStoreWhenGiven) {
  engine::World world;
  auto* inv = world.createObject("Player")->addComponent<vp_PlayerInventory>();
  EXPECT_EQ(inv->GetUnitCount("GrenadeThrower"), 0);
  // Removing from a type without a store is refused and leaves the count at zero; the gift on the
  // next line is what creates the store.
  EXPECT_FALSE(inv->TryRemoveUnits("GrenadeThrower", 1));
  EXPECT_EQ(inv->TryGiveUnits("GrenadeThrower", 3), 3);
  EXPECT_EQ(inv->GetUnitCount("GrenadeThrower"), 3);
  EXPECT_TRUE(inv->TryRemoveUnits("GrenadeThrower", 3));
  EXPECT_EQ(inv->GetUnitCount("GrenadeThrower"), 0);
}

struct ReloadCase {
  const char* name;
  bool reloadable;
  int loaded;
  int spare;
  int moved;
};

TEST(FpInventory, ReloadFillsTheBankUpToItsCapacityFromTheSpareUnits) {
  // The units moved are the smaller of the free room and the spare units, here with a capacity of
  // 10: 7 loaded leaves room for 3, and 4 spare units fill only 4 places. A bank that is not
  // reloadable takes none.
  const std::vector<ReloadCase> cases = {
      {"empty magazine", true, 0, 25, 10}, {"part full", true, 7, 25, 3},
      {"few spare", true, 0, 4, 4},        {"no spare", true, 0, 0, 0},
      {"not reloadable", false, 0, 25, 0},
  };
  for (const ReloadCase& c : cases) {
    engine::World world;
    auto* inv = world.createObject("Player")->addComponent<vp_PlayerInventory>();
    vp_UnitBank bank{"Pistol", "Bullet", 10, c.reloadable, c.loaded};
    inv->UnitBanks.push_back(bank);
    inv->TryGiveUnits("Bullet", c.spare);
    // The inventory's own element must be passed, since push_back stored a copy and the local bank
    // plays no further part.
    EXPECT_EQ(inv->TryReload(inv->UnitBanks[0]), c.moved) << c.name;
    EXPECT_EQ(inv->UnitBanks[0].Count, c.loaded + c.moved) << c.name;
    EXPECT_EQ(inv->GetUnitCount("Bullet"), c.spare - c.moved) << c.name;
  }
}

TEST(FpInventory, BanksAreFoundByUnitTypeNameAndByItem) {
  engine::World world;
  auto* inv = world.createObject("Player")->addComponent<vp_PlayerInventory>();
  inv->UnitBanks = {{"Pistol", "Bullet", 10, true, 0},
                    {"Grenades", "GrenadeThrower", 10, true, 0},
                    {"Rifle", "Bullet", 30, true, 0}};
  // The result holds pointers to the matching banks in the order they are stored, skipping the
  // grenades in between.
  std::vector<vp_UnitBank*> bullets = inv->UnitBanksOfType("Bullet");
  ASSERT_EQ(bullets.size(), 2u);
  EXPECT_EQ(bullets[0]->Item, "Pistol");
  EXPECT_EQ(bullets[1]->Item, "Rifle");
  EXPECT_TRUE(inv->UnitBanksOfType("bullet").empty()) << "names match exactly";
  // Comparing addresses shows that the stored bank itself is returned, so a change made through
  // the pointer reaches the inventory.
  EXPECT_EQ(inv->UnitBankOfItem("Grenades"), &inv->UnitBanks[1]);
  EXPECT_EQ(inv->UnitBankOfItem("Sniper"), nullptr);
}

// A player with a pistol (slot 1) and a rifle (slot 2) under its weapon holder, the
// rifle without a magazine in the inventory.
class FpWeaponSlots : public ::testing::Test {
 protected:
  // Without a weapon handler no start weapon is taken, so the tests begin with slot 0, empty
  // hands.
  void SetUp() override {
    player = world.createObjectInactive("Player");
    hub = player->addComponent<vp_FPPlayerEventHandler>();
    inv = player->addComponent<vp_PlayerInventory>();
    inv->UnitBanks = {{"Pistol", "Bullet", 12, true, 9}};
    inv->TryGiveUnits("Bullet", 36);
    SceneObject* holder = world.createObjectInactive("Holder", &player->transform());
    pistol = addWeapon(holder, "Pistol");
    rifle = addWeapon(holder, "Rifle");
    world.activateNew(*player);
  }
  // Uses one string as both object name and item name; the item name is the one that has to match
  // a bank.
  SceneObject* addWeapon(SceneObject* holder, const std::string& item) {
    SceneObject* g = world.createObjectInactive(item, &holder->transform());
    g->addComponent<vp_FPWeapon>()->ItemName = item;
    g->addComponent<kits::fp::vp_FPWeaponShooter>();
    return g;
  }

  engine::World world;
  SceneObject* player = nullptr;
  vp_FPPlayerEventHandler* hub = nullptr;
  vp_PlayerInventory* inv = nullptr;
  SceneObject* pistol = nullptr;
  SceneObject* rifle = nullptr;
};

TEST_F(FpWeaponSlots, SettingASlotShowsOnlyThatWeaponAndReadsItsCounts) {
  EXPECT_EQ(hub->CurrentWeaponIndex(), 0);
  EXPECT_EQ(hub->CurrentWeaponAmmoCount(), 0) << "no weapon in hand";

  ASSERT_TRUE(hub->SetWeapon(1));
  EXPECT_TRUE(pistol->activeSelf());
  EXPECT_FALSE(rifle->activeSelf());
  EXPECT_EQ(hub->CurrentWeaponAmmoCount(), 9);
  // The clip count is the number of spare rounds, not of magazines, so it reads all 36 bullets.
  EXPECT_EQ(hub->CurrentWeaponClipCount(), 36);
  auto* shooter = pistol->getComponent<kits::fp::vp_FPWeaponShooter>();
  // The shooter and the hub must agree, as both report the same bank and store.
  EXPECT_EQ(shooter->LoadedRounds(), 9);
  EXPECT_EQ(shooter->SpareRounds(), 36);

  ASSERT_TRUE(hub->SetWeapon(2));
  EXPECT_FALSE(pistol->activeSelf());
  EXPECT_TRUE(rifle->activeSelf());
  EXPECT_EQ(hub->CurrentWeaponAmmoCount(), 0) << "no magazine for the rifle";
  // The 36 bullets are still in the inventory, but without a bank nothing links the rifle to a
  // unit type, so its spare count reads zero.
  EXPECT_EQ(hub->CurrentWeaponClipCount(), 0);
}

TEST_F(FpWeaponSlots, ASlotThePlayerLacksChangesNothing) {
  ASSERT_TRUE(hub->SetWeapon(1));
  // One value below the range and one just past the two weapons.
  for (int slot : {-1, 3}) {
    EXPECT_FALSE(hub->SetWeapon(slot)) << slot;
    EXPECT_EQ(hub->CurrentWeaponIndex(), 1) << slot;
    EXPECT_TRUE(pistol->activeSelf()) << slot;
  }
}

}  // namespace
