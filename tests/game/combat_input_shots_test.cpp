/*
 * Fires the pistol and throws a grenade through the game's button input, then checks the shot
 * tally, the magazine and the harm done to a soldier. Buttons set on the world take effect as it
 * steps, so control runs from input to weapon to projectile and on to the body part that is hit.
 * The test is one sequence whose totals build on each other, so a shot added early changes the
 * later counts.
 */
#include <gtest/gtest.h>

#include "combat_input_test_support.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/vp_Grenade.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/bullet/AS_Bullet.h"

namespace {

using combat_input_test::MissionPlayer;
using engine::SceneObject;

// The Mission player facing a soldier 10 units ahead, with a bullet on the pistol and a
// grenade on the thrower.
class PlayerShots : public ::testing::Test {
 protected:
  void SetUp() override {
    combat_input_test::resetSavedState();
    // BodyShot is a static tally that resetSavedState() does not clear, so the test compares
    // against this starting value.
    bodyShotsBefore = Korvane_GameScoreManagerScript::BodyShot;

    SceneObject* bullet = world.createObject("PlayerBullet");
    auto* b = bullet->addComponent<kits::bullet::AS_Bullet>();
    b->DamageMethodName = kits::ai::BodyPart::kHitMessage;
    b->Speed = 100;
    bullet->setActive(false);
    player.pistol->ProjectilePrefab = bullet;

    SceneObject* grenade = world.createObject("Grenade");
    grenade->addComponent<engine::Rigidbody>();
    grenade->addComponent<engine::SphereCollider>()->radius = 0.1f;
    grenade->addComponent<vp_Grenade>();
    grenade->setActive(false);
    player.grenade->ProjectilePrefab = grenade;

    soldier = world.createObjectInactive("Soldier");
    soldier->transform().setPosition({0, 0, 10});
    soldier->addComponent<kits::ai::CharacterMotor>();
    health = soldier->addComponent<kits::ai::CharacterHealth>();
    SceneObject* chest = world.createObjectInactive("Chest", &soldier->transform());
    chest->tag = "Enemy";
    // The box is centred at height 1.4 and is 0.8 tall, so it spans 1.0 to 1.8 and takes in the
    // player's camera height of 1.6.
    chest->transform().setLocalPosition({0, 1.4f, 0});
    chest->addComponent<engine::BoxCollider>()->size = {0.6f, 0.8f, 0.4f};
    chest->addComponent<kits::ai::BodyPart>();
    world.activateNew(*soldier);

    player.activate();
    player.startUp();
  }
  void TearDown() override { combat_input_test::resetSavedState(); }

  engine::World world;
  // Built from world, so it must stay declared after it.
  MissionPlayer player{world};
  SceneObject* soldier = nullptr;
  kits::ai::CharacterHealth* health = nullptr;
  int bodyShotsBefore = 0;
};

TEST_F(PlayerShots, EveryShotCountsAndABulletHitReachesTheSoldier) {
  world.input().setButton("ShootSniper", true);
  world.step();
  world.input().setButton("ShootSniper", false);
  EXPECT_EQ(Korvane_GameScoreManagerScript::BulletsFired, 1);
  EXPECT_EQ(player.bank("Pistol").Count, 11);
  // At speed 100 the 10 units to the soldier take about 0.1 s, so 0.3 s leaves room for the hit to
  // land.
  world.runFor(0.3);
  EXPECT_GE(health->Health, 100 - 49);
  EXPECT_LE(health->Health, 100 - 30);
  EXPECT_EQ(Korvane_GameScoreManagerScript::BodyShot - bodyShotsBefore, 1);

  // Grenade throws count as shots too; the grenade knows its thrower.
  player.handler->SetWeapon(vp_FPInput::kGrenadeSlot);
  world.input().setButton("ShootSniper", true);
  world.step();
  world.input().setButton("ShootSniper", false);
  EXPECT_EQ(Korvane_GameScoreManagerScript::BulletsFired, 2);
  vp_Grenade* thrown = nullptr;
  for (vp_Grenade* g : world.findObjectsOfType<vp_Grenade>())
    if (g->sceneObject()->name == "Grenade") thrown = g;
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->m_OriginalSource.get(), player.root);
  EXPECT_EQ(thrown->m_Source.get(), thrown->sceneObject());

  // Dry fire is no shot.
  player.handler->SetWeapon(vp_FPInput::kPistolSlot);
  // The magazine is empty while 25 spare bullets remain; holding the button for a whole second
  // must still leave the tally at 2.
  player.bank("Pistol").Count = 0;
  player.inventory->Units[0].Count = 25;
  world.input().setButton("ShootSniper", true);
  world.runFor(1);
  EXPECT_EQ(Korvane_GameScoreManagerScript::BulletsFired, 2);
}

}  // namespace
