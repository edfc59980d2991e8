/*
 * Checks the player's ammunition read-out, ammunition grants and orb pick-up. The read-out takes
 * the loaded count from the bank of the weapon in hand and the spare count from that bank's unit
 * type, so pistol and rifle share one pool of bullets. Grants go into the same pools without
 * touching the magazines. The pick-up test uses none of this: it builds a world for each name and
 * watches the static orb tally, the sound, the orb itself and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/combat/PlayerBulletAddScript.h"
#include "game/combat/PlayerComponentHandlerScript.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_PlayerInventory.h"

namespace {

using engine::SceneObject;
using kits::fp::vp_PlayerInventory;

// The player with a pistol in slot 1 and a rifle in slot 2 (both firing "Bullet"), a
// grenade bank, and the ammunition read-out.
class PlayerAmmo : public ::testing::Test {
 protected:
  void SetUp() override {
    text = world.createObject("AmmoText")->addComponent<engine::ui::Text>();
    player = world.createObjectInactive("Player");
    hub = player->addComponent<kits::fp::vp_FPPlayerEventHandler>();
    inventory = player->addComponent<vp_PlayerInventory>();
    inventory->UnitBanks = {{"Pistol", "Bullet", 12, true, 12},
                            {"Rifle", "Bullet", 30, true, 30},
                            {"Grenades", "GrenadeThrower", 10, true, 1}};
    SceneObject* holder = world.createObjectInactive("Holder", &player->transform());
    for (const char* item : {"Pistol", "Rifle"})
      world.createObjectInactive(item, &holder->transform())
          ->addComponent<kits::fp::vp_FPWeapon>()
          ->ItemName = item;
    ammo = player->addComponent<PlayerBulletAddScript>();
    ammo->AmmoAmountText = text;
    world.activateNew(*player);
    // Slots count from 1 and UnitBanks from 0, so slot 2 is the rifle in UnitBanks[1]; the
    // read-out cases rely on it being in hand.
    hub->SetWeapon(2);
  }

  engine::World world;
  engine::ui::Text* text = nullptr;
  SceneObject* player = nullptr;
  kits::fp::vp_FPPlayerEventHandler* hub = nullptr;
  vp_PlayerInventory* inventory = nullptr;
  PlayerBulletAddScript* ammo = nullptr;
};

struct ReadOutCase {
  int loaded;
  int spare;
  const char* shown;
};

TEST_F(PlayerAmmo, ReadOutShowsLoadedAndSpareWithTwentyFiveCountedAsNone) {
  const std::vector<ReadOutCase> cases = {
      {30, 90, "30 / 90"}, {12, 25, "12 / 0"}, {12, 24, "12 / 24"},
      {12, 26, "12 / 26"}, {0, 0, "0 / 0"},
  };
  for (const ReadOutCase& c : cases) {
    inventory->UnitBanks[1].Count = c.loaded;
    inventory->Units = {{"Bullet", kits::fp::vp_UnitBank::kUnlimited, c.spare}};
    world.step();
    EXPECT_EQ(text->text, c.shown);
    // A spare count of exactly 25 is shown and stored as 0, while 24 and 26 pass unchanged, so
    // this is one special value and not a limit.
    EXPECT_EQ(ammo->value, c.spare == 25 ? 0 : c.spare) << c.shown;
  }
}

TEST_F(PlayerAmmo, ReadOutFollowsTheWeaponInHandAndStopsWhenDisabled) {
  inventory->TryGiveUnits("Bullet", 40);
  world.step();
  EXPECT_EQ(text->text, "30 / 40");
  hub->SetWeapon(1);
  world.step();
  // Both guns fire Bullet, so the switch changes the loaded count and leaves the spare 40 as it
  // was.
  EXPECT_EQ(text->text, "12 / 40");
  ammo->setEnabled(false);
  EXPECT_FALSE(hub->IsRegistered(ammo));
  inventory->UnitBanks[0].Count = 3;
  world.step();
  // The pistol now holds 3, but a disabled script must leave its last text standing.
  EXPECT_EQ(text->text, "12 / 40");
  ammo->setEnabled(true);
  EXPECT_TRUE(hub->IsRegistered(ammo));
}

// The read-out is on screen only while the script writes it: hidden when it is switched off,
// and shown with the real counts in the very call that switches it on (the level does so a
// few seconds into a stage), never with counts it has not written.
TEST_F(PlayerAmmo, TheReadOutIsVisibleExactlyWhileItShowsTheRealCounts) {
  SceneObject* shown = text->sceneObject();
  inventory->TryGiveUnits("Bullet", 40);
  ammo->setEnabled(false);
  EXPECT_FALSE(shown->activeSelf());
  text->text = "0 / 0";  // whatever the scene held
  ammo->setEnabled(true);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(text->text, "30 / 40");
}

TEST_F(PlayerAmmo, GrantsGiveTheAmountForEveryBankOfTheirUnitType) {
  EXPECT_EQ(ammo->m_Inventory.get(), inventory);
  EXPECT_EQ(ammo->theInventory.get(), inventory);
  ammo->AddAmmo(50);
  EXPECT_EQ(inventory->GetUnitCount("Bullet"), 100) << "50 for each of the two bullet banks";
  EXPECT_EQ(inventory->GetUnitCount("GrenadeThrower"), 0);
  // Only one bank uses GrenadeThrower, so 3 stays 3, where 50 bullets became 2 x 50 = 100.
  ammo->AddGernade(3);
  EXPECT_EQ(inventory->GetUnitCount("GrenadeThrower"), 3);
  EXPECT_EQ(inventory->GetUnitCount("Bullet"), 100);
  // A negative grant must change nothing; it does not take units away.
  ammo->AddAmmo(-5);
  EXPECT_EQ(inventory->GetUnitCount("Bullet"), 100);
  EXPECT_EQ(inventory->UnitBanks[0].Count, 12) << "magazines are not touched";
}

// Captures information lines.
struct InfoLines {
  // The sink captures this, so the object must stay where it is until its destructor puts the old
  // sink back. The level is ignored, so lines of every level are kept.
  InfoLines() {
    previous = engine::log::setSink(
        [this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~InfoLines() { engine::log::setSink(std::move(previous)); }
  std::vector<std::string> lines;
  engine::log::Sink previous;
};

struct PickupCase {
  const char* name;
  bool collected;
};

TEST(PlayerPickup, OrbsAnywhereInTheNameAreCollectedOnce) {
  // The match is case-sensitive and finds EnemyOrb anywhere in the name: "BlueEnemyOrb 2" counts
  // and "enemyorb" does not. The repeated first name must be collected again in its own new world.
  const std::vector<PickupCase> cases = {
      {"EnemyOrb", true},     {"EnemyOrb", true},  {"BlueEnemyOrb 2", true},
      {"HealthCrate", false}, {"enemyorb", false},
  };
  for (const PickupCase& c : cases) {
    engine::World world;
    SceneObject* player = world.createObject("Player");
    // Two colliders moving with one body: both touch the orb in the same step.
    player->addComponent<engine::Rigidbody>()->isKinematic = true;
    player->addComponent<engine::SphereCollider>()->radius = 0.5f;
    player->addComponent<engine::BoxCollider>();
    auto* sound = player->addComponent<engine::AudioSource>();
    auto* pickup = player->addComponent<PlayerComponentHandlerScript>();
    pickup->ColleckSound = "orb_pick";
    pickup->ASSSS = sound;
    SceneObject* orb = world.createObject(c.name);
    orb->transform().setPosition({3, 0, 0});
    orb->addComponent<engine::SphereCollider>()->isTrigger = true;
    // Steps once with the player at 0 and the orb at 3, out of reach, so that the move below makes
    // the first contact.
    world.step();

    // The tally is static and carries over from case to case, so only the difference is checked.
    const int before = Korvane_GameScoreManagerScript::OrbsCollected;
    // Turns false once the orb is destroyed, which a raw pointer could not show.
    engine::Ref<SceneObject> orbRef(orb);
    // Declared after world, so the old sink is back before the world is destroyed.
    InfoLines log;
    player->transform().setPosition({3, 0, 0});
    world.step();
    const int after = Korvane_GameScoreManagerScript::OrbsCollected;
    EXPECT_EQ(after - before, c.collected ? 1 : 0) << c.name;
    EXPECT_EQ(sound->oneShotCount(), c.collected ? 1 : 0) << c.name;
    EXPECT_EQ(static_cast<bool>(orbRef), !c.collected) << c.name;
    if (c.collected) {
      EXPECT_EQ(sound->recentOneShots().back(), "orb_pick");
      // The logged number is the tally with this orb already counted, so the line is built from
      // after and not from before.
      const std::string line = "Orbs Collected " + std::to_string(after);
      EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), line), log.lines.end()) << c.name;
    }
  }
}

}  // namespace
