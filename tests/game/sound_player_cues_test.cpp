// The fight's cues at the player's ear: a blow taken (the Mission player's damage handler,
// the hunting sniper's health) sounds "hit_taken", a hit on a soldier's body part or a
// target's hit collider sounds "hit_confirm", from the listener's object.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/hunting/playerDamageHandlerScript.h"
#include "kits/ai/BodyPart.h"

namespace {

TEST(PlayerCues, ABlowTakenAndAHitLandedSoundAtThePlayersEar) {
  engine::World world;
  engine::SceneObject* ear = world.createObject("Camera");
  ear->addComponent<engine::AudioListener>();
  auto* rig = world.createObject("SniperRig")->addComponent<playerDamageHandlerScript>();
  rig->DecreaseHealth(10);
  auto* source = ear->getComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr) << "nothing was played at the listener";
  ASSERT_FALSE(source->recentOneShots().empty());
  EXPECT_EQ(source->recentOneShots().back(), "hit_taken");

  auto* part = world.createObject("Head")->addComponent<kits::ai::BodyPart>();
  part->ApplyHitDamage(25);
  EXPECT_EQ(source->recentOneShots().back(), "hit_confirm");
  EXPECT_EQ(source->oneShotCount(), 2);
}

}  // namespace
