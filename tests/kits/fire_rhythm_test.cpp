// Rates of fire keep their deadlines at any frame step: a gun held for 10 s at one shot per
// 0.25 s fires 40 rounds whether frames come 30, 50, 60 or 144 times a second. Both guns of
// the kits are held the same way: the first-person shooter by the player's attack, the
// sniper kit's gun by a shot asked for every frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/fp/vp_FPInputReader.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_FPWeaponHandler.h"
#include "kits/fp/vp_FPWeaponShooter.h"
#include "kits/fp/vp_PlayerInventory.h"
#include "kits/sniper/SniperGun.h"

namespace {

constexpr double kInterval = 0.25;
constexpr double kHeldSeconds = 10;
const double kSteps[] = {1.0 / 30, 1.0 / 50, 1.0 / 60, 1.0 / 144};

int framesFor(double step) {
  return static_cast<int>(std::lround(kHeldSeconds / step));
}

int firstPersonShots(double step) {
  engine::World world;
  world.setFrameStep(step);
  engine::SceneObject* player = world.createObjectInactive("Player");
  auto* hub = player->addComponent<kits::fp::vp_FPPlayerEventHandler>();
  player->addComponent<kits::fp::vp_FPWeaponHandler>()->StartWeapon = 1;
  auto* inventory = player->addComponent<kits::fp::vp_PlayerInventory>();
  inventory->UnitBanks = {{"Rifle", "Bullet", 1000, true, 1000}};
  player->addComponent<kits::fp::vp_FPInputReader>();
  engine::SceneObject* gun = world.createObjectInactive("Rifle", &player->transform());
  gun->addComponent<kits::fp::vp_FPWeapon>()->ItemName = "Rifle";
  auto* shooter = gun->addComponent<kits::fp::vp_FPWeaponShooter>();
  shooter->ProjectileFiringRate = static_cast<float>(kInterval);
  world.activateNew(*player);
  world.step();
  EXPECT_EQ(hub->CurrentWeaponIndex(), 1);
  world.input().setButton("Attack", true);
  world.runFrames(framesFor(step));
  return 1000 - inventory->UnitBankOfItem("Rifle")->Count;
}

int sniperKitShots(double step) {
  engine::World world;
  world.setFrameStep(step);
  auto* gun = world.createObject("Gun")->addComponent<kits::sniper::SniperGun>();
  gun->MagazineSize = gun->Rounds = 1000;
  gun->FireInterval = static_cast<float>(kInterval);
  int shots = 0;
  for (int f = 0; f < framesFor(step); ++f) {
    world.step();
    if (gun->Shoot({0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr)) ++shots;
  }
  return shots;
}

TEST(FireRhythm, FortyRoundsInTenSecondsAtAnyFrameStep) {
  for (double step : kSteps) {
    EXPECT_EQ(firstPersonShots(step), 40) << "first-person shooter, step " << step;
    EXPECT_EQ(sniperKitShots(step), 40) << "sniper kit gun, step " << step;
  }
}

}  // namespace
