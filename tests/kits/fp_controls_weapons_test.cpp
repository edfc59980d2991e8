/*
 * Plays a player with three weapons through named buttons and direct calls, and checks when shots,
 * projectiles, reloads and slot changes happen. The reader passes the buttons on, the weapon
 * handler decides which weapon is in hand, and the shooters take rounds from the inventory's
 * banks, which reloads refill from the spare units. Two class-wide observers record the shots and
 * projectiles. SetUp needs its final step, because the start weapon is taken only then. The last
 * test checks the hub's weapon list against changes of the hierarchy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kits/bullet/AS_Bullet.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPInputReader.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_FPWeaponHandler.h"
#include "kits/fp/vp_FPWeaponShooter.h"
#include "kits/fp/vp_FPWeaponThrower.h"
#include "kits/fp/vp_PlayerInventory.h"

namespace {

using engine::SceneObject;
using kits::fp::vp_FPWeaponShooter;

// A player with a pistol (bullets), a rifle (no projectile) and a grenade thrower, read
// through the framework's input names.
class FpWeapons : public ::testing::Test {
 protected:
  void SetUp() override {
    // The observer is set on the class rather than on one weapon, and the setter hands back the
    // one it replaces, which is kept for TearDown.
    previousFire_ = vp_FPWeaponShooter::setFireObserver([this](vp_FPWeaponShooter& s) {
      shots.push_back(s.sceneObject()->name + " " + std::to_string(s.LoadedRounds()));
    });
    previousProjectile_ = vp_FPWeaponShooter::setProjectileObserver(
        [this](vp_FPWeaponShooter&, SceneObject& p) { projectiles.emplace_back(&p); });

    bullet = world.createObject("Bullet");
    bullet->addComponent<kits::bullet::AS_Bullet>()->Speed = 0;
    // The templates stay inactive in the world; the tests check that the copies made from them
    // come out active.
    bullet->setActive(false);
    grenade = world.createObject("Grenade");
    grenade->setActive(false);

    player = world.createObjectInactive("Player");
    // Standing away from the origin makes a projectile start that ignores the player's position
    // show up in the checks.
    player->transform().setPosition({5, 0, 0});
    hub = player->addComponent<kits::fp::vp_FPPlayerEventHandler>();
    handler = player->addComponent<kits::fp::vp_FPWeaponHandler>();
    // Slots count from 1, so this is the pistol, the first weapon under the holder.
    handler->StartWeapon = 1;
    inventory = player->addComponent<kits::fp::vp_PlayerInventory>();
    // The values are item, unit type, capacity, reloadable and loaded rounds. The pistol and the
    // rifle both draw on the "Bullet" store, while the thrower has its own unit type.
    inventory->UnitBanks = {{"Pistol", "Bullet", 12, true, 3},
                            {"Rifle", "Bullet", 30, true, 30},
                            {"Thrower", "GrenadeThrower", 1, true, 1}};
    inventory->Units = {{"Bullet", -1, 20}, {"GrenadeThrower", -1, 2}};
    player->addComponent<kits::fp::vp_FPInputReader>();
    SceneObject* view = world.createObjectInactive("Camera", &player->transform());
    view->transform().setLocalPosition({0, 1.6f, 0});
    view->addComponent<kits::fp::vp_FPCamera>();
    SceneObject* holder = world.createObjectInactive("Holder", &view->transform());
    // The order of creation under the holder sets the slots: pistol 1, rifle 2, thrower 3.
    pistol = weapon<vp_FPWeaponShooter>(holder, "Pistol");
    pistol->ProjectilePrefab = bullet;
    // The tests' timings rest on these two values: 0.25 s between shots and 1 s for a reload.
    pistol->ProjectileFiringRate = 0.25f;
    pistol->ReloadDuration = 1;
    rifle = weapon<vp_FPWeaponShooter>(holder, "Rifle");
    thrower = weapon<kits::fp::vp_FPWeaponThrower>(holder, "Thrower");
    thrower->ProjectilePrefab = grenade;
    world.activateNew(*player);
    world.step();  // the handler takes the start weapon
  }

  void TearDown() override {
    // The recording lambdas hold a pointer to this fixture, so they must be gone from the class
    // before it is destroyed.
    vp_FPWeaponShooter::setFireObserver(previousFire_);
    vp_FPWeaponShooter::setProjectileObserver(previousProjectile_);
  }

  template <class S>
  S* weapon(SceneObject* holder, const char* item) {
    SceneObject* g = world.createObjectInactive(item, &holder->transform());
    // The item name is what ties a weapon to its bank in the inventory, so it must match the
    // bank's name exactly.
    g->addComponent<kits::fp::vp_FPWeapon>()->ItemName = item;
    return g->addComponent<S>();
  }

  kits::fp::vp_UnitBank& bank(const char* item) { return *inventory->UnitBankOfItem(item); }
  // Keeps the button down for the given frames, then steps once more so that the release is seen
  // too. A following hold therefore begins as a new press.
  void hold(const char* button, int frames) {
    world.input().setButton(button, true);
    world.runFrames(frames);
    world.input().setButton(button, false);
    world.step();
  }

  engine::World world;
  SceneObject* bullet = nullptr;
  SceneObject* grenade = nullptr;
  SceneObject* player = nullptr;
  kits::fp::vp_FPPlayerEventHandler* hub = nullptr;
  kits::fp::vp_FPWeaponHandler* handler = nullptr;
  kits::fp::vp_PlayerInventory* inventory = nullptr;
  vp_FPWeaponShooter* pistol = nullptr;
  vp_FPWeaponShooter* rifle = nullptr;
  kits::fp::vp_FPWeaponThrower* thrower = nullptr;
  std::vector<std::string> shots;  // "weapon rounds-before-the-shot"
  std::vector<engine::Ref<SceneObject>> projectiles;

 private:
  vp_FPWeaponShooter::FireObserver previousFire_;
  vp_FPWeaponShooter::ProjectileObserver previousProjectile_;
};

TEST_F(FpWeapons, FiresAtItsRateUntilTheMagazineIsEmpty) {
  ASSERT_EQ(hub->CurrentWeaponIndex(), 1);
  struct Case {
    int loaded;
    int frames;  // holding fire, at 60 frames a second
    int shots;
  };
  // At 60 frames a second 0.25 s is 15 frames, so shots fall on frames 1, 16, 31 and 46. Holding
  // for 15 frames gives one shot, 16 give two and 60 give four, unless the rounds run out first.
  const std::vector<Case> cases = {
      {12, 1, 1},                            // the first shot at once
      {12, 15, 1},                           // 0.25 s between shots
      {12, 16, 2}, {12, 60, 4}, {3, 60, 3},  // then the magazine is empty
      {0, 60, 0},
  };
  for (const Case& c : cases) {
    // Longer than the firing interval, so the first shot of each case is not delayed by the last
    // shot of the one before.
    world.runFor(1);  // let the previous rhythm lapse
    bank("Pistol").Count = c.loaded;
    shots.clear();
    hold("Attack", c.frames);
    EXPECT_EQ(static_cast<int>(shots.size()), c.shots) << c.loaded << " / " << c.frames;
    EXPECT_EQ(bank("Pistol").Count, c.loaded - c.shots);
  }
  EXPECT_EQ(shots.front(), "Pistol 3") << "told before the round leaves the magazine";
  EXPECT_EQ(inventory->GetUnitCount("Bullet"), 20) << "firing empty reloads nothing";
  EXPECT_FALSE(hub->Reload.Active());
}

TEST_F(FpWeapons, BulletsLeaveTheViewShotByThePlayer) {
  // The yaw of 90 degrees makes +X the expected direction, and the start point is the camera's
  // place, 1.6 above the player.
  player->transform().setEulerAngles({0, 90, 0});
  hold("Attack", 1);
  ASSERT_EQ(projectiles.size(), 1u);
  auto* shot = projectiles[0]->getComponent<kits::bullet::AS_Bullet>();
  ASSERT_NE(shot, nullptr);
  EXPECT_NE(projectiles[0].get(), bullet) << "a copy of the template";
  EXPECT_TRUE(projectiles[0]->activeInHierarchy());
  EXPECT_EQ(shot->Owner.get(), player);
  EXPECT_NEAR(glm::distance(shot->ShotFrom, glm::vec3(5, 1.6f, 0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(shot->forward(), glm::vec3(1, 0, 0)), 0, 1e-4f);
}

TEST_F(FpWeapons, ReloadRunsItsDurationWhenTheMagazineCanTakeRounds) {
  struct Case {
    int loaded, spare;
    bool runs;
    int loadedAfter, spareAfter;
  };
  // A reload moves the smaller of the free room and the spare rounds: with 10 of 12 loaded it
  // takes 2 and leaves 18 of 20, and with only 5 spare it takes all 5.
  const std::vector<Case> cases = {
      {0, 20, true, 12, 8}, {10, 20, true, 12, 18},
      {0, 5, true, 5, 0},   {12, 20, false, 12, 20},  // full
      {0, 0, false, 0, 0},                            // nothing to load
  };
  for (const Case& c : cases) {
    bank("Pistol").Count = c.loaded;
    inventory->Units[0].Count = c.spare;
    world.input().setButton("Reload", true);
    world.step();
    world.input().setButton("Reload", false);
    EXPECT_EQ(pistol->Reloading(), c.runs) << c.loaded << " " << c.spare;
    EXPECT_EQ(hub->Reload.Active(), c.runs) << "a refused reload ends at once";
    // Stops just short of the 1 s reload. The attack frame and the 0.2 s below then carry the
    // clock past its end.
    world.runFor(0.9);
    EXPECT_EQ(bank("Pistol").Count, c.loaded) << "not before the reload time";
    // Tries a shot in the middle of the reload. Where the reload was refused, a loaded pistol does
    // fire here, so the count is put back before the final check.
    world.input().setButton("Attack", true);
    world.step();
    world.input().setButton("Attack", false);
    if (c.runs) {
      EXPECT_EQ(bank("Pistol").Count, c.loaded) << "no shots while reloading";
    }
    world.runFor(0.2);
    if (!c.runs) bank("Pistol").Count = c.loaded;  // undo the test shot
    EXPECT_EQ(bank("Pistol").Count, c.loadedAfter);
    EXPECT_EQ(inventory->GetUnitCount("Bullet"), c.spareAfter);
    EXPECT_FALSE(hub->Reload.Active());
  }
}

TEST_F(FpWeapons, TakingAnotherWeaponCancelsTheReload) {
  bank("Pistol").Count = 0;
  // Starts the activity on the hub instead of pressing the button; the pistol must be reloading as
  // soon as the call returns.
  hub->Reload.TryStart();
  ASSERT_TRUE(pistol->Reloading());
  world.runFor(0.5);
  EXPECT_TRUE(handler->SetWeapon(2));
  EXPECT_FALSE(hub->Reload.Active());
  // Runs well past the moment the reload would have finished, so a timer left running would show
  // in the counts.
  world.runFor(1);
  EXPECT_EQ(bank("Pistol").Count, 0);
  EXPECT_EQ(inventory->GetUnitCount("Bullet"), 20);
  EXPECT_FALSE(pistol->sceneObject()->activeSelf());
  EXPECT_TRUE(rifle->sceneObject()->activeSelf());
}

TEST_F(FpWeapons, HandlerTakesSlotsAndAnswersAutomaticReloadWithoutReloading) {
  struct Case {
    int slot;
    bool taken;
    int current;
  };
  // The order matters, because a refused slot must leave the one before it in hand. Slot 4 lies
  // past the three weapons and -1 below the range, while 0 is accepted and puts the weapon away.
  // Taking the slot already held succeeds as well.
  const std::vector<Case> cases = {{1, true, 1},   {3, true, 3}, {3, true, 3}, {4, false, 3},
                                   {-1, false, 3}, {0, true, 0}, {2, true, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(handler->SetWeapon(c.slot), c.taken) << c.slot;
    EXPECT_EQ(hub->CurrentWeaponIndex(), c.current) << c.slot;
  }
  EXPECT_TRUE(handler->OnAttempt_AutoReload());
  EXPECT_FALSE(hub->Reload.Active());
  // Keys 1-9 take the slots through the framework's reader.
  world.input().queueKey("3");
  world.step();
  EXPECT_EQ(hub->CurrentWeaponIndex(), 3);
}

TEST_F(FpWeapons, ThrowerThrowsItsGrenadeInFrontOfTheView) {
  handler->SetWeapon(3);
  hold("Attack", 30);
  ASSERT_EQ(projectiles.size(), 1u) << "one grenade loaded";
  EXPECT_EQ(shots, (std::vector<std::string>{"Thrower 1"}));
  EXPECT_TRUE(projectiles[0]->activeInHierarchy());
  // The player is not turned, so one unit in front of the view is z = 1 at the camera's height.
  EXPECT_NEAR(glm::distance(projectiles[0]->transform().position(), glm::vec3(5, 1.6f, 1)), 0,
              1e-4f);
  EXPECT_EQ(bank("Thrower").Count, 0);
  hub->Reload.TryStart();
  // The fixture sets no reload time for the thrower, so this wait relies on the default being no
  // longer than 1.05 s.
  world.runFor(1.05);
  EXPECT_EQ(bank("Thrower").Count, 1);
  EXPECT_EQ(inventory->GetUnitCount("GrenadeThrower"), 1);
}

}  // namespace

namespace {
std::vector<std::string> weaponNames(const kits::fp::vp_FPPlayerEventHandler& hub) {
  std::vector<std::string> names;
  for (const kits::fp::vp_FPWeapon* w : hub.Weapons()) names.push_back(w->sceneObject()->name);
  return names;
}
}  // namespace

// The hub keeps its weapon list between calls; each change of the hierarchy shows at once.
TEST_F(FpWeapons, WeaponListFollowsEveryChangeOfTheHierarchy) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(weaponNames(*hub), (Names{"Pistol", "Rifle", "Thrower"}));
  pistol->sceneObject()->setActive(false);
  EXPECT_EQ(weaponNames(*hub), (Names{"Pistol", "Rifle", "Thrower"})) << "hidden ones count";
  // SetUp keeps the holder in a local variable, so it is reached here through a weapon's parent.
  SceneObject* holder = rifle->sceneObject()->transform().parent()->sceneObject();
  weapon<vp_FPWeaponShooter>(holder, "Shotgun");
  EXPECT_EQ(weaponNames(*hub), (Names{"Pistol", "Rifle", "Thrower", "Shotgun"})) << "added";
  world.destroy(rifle->sceneObject());
  EXPECT_EQ(weaponNames(*hub), (Names{"Pistol", "Thrower", "Shotgun"})) << "destroy requested";
  // Completes the rifle's destruction. Were it still a child of the holder, moving the pistol to
  // index 1 below would not put it behind the shotgun.
  world.step();
  thrower->sceneObject()->transform().setParent(nullptr);
  EXPECT_EQ(weaponNames(*hub), (Names{"Pistol", "Shotgun"})) << "moved out of the player";
  holder->transform().child(0)->setSiblingIndex(1);
  EXPECT_EQ(weaponNames(*hub), (Names{"Shotgun", "Pistol"})) << "reordered";
}
