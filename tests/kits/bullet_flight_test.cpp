/*
 * Checks how a bullet travels, what it hits and which moments of a shot it reports to the camera's
 * preset. Rounds come from BulletScene's template, so a test changes bulletSettings() before it
 * fires and a live bullet's own fields after. At the scene's speed a round covers one unit per
 * frame, which lets frame counts stand for distances. Hits are read from a log on the object
 * struck, and moments from the recording preset. A bullet that has gone is recognised by its
 * engine::Ref turning false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/kits/bullet_test_support.h"

// The two helper types come from a header that several test files include, so their registration
// is placed in this one source file.
KORVANE_REGISTER(BulletTestRecordingPreset)
KORVANE_REGISTER(BulletTestHitLog)

namespace {

using bullet_test::BulletScene;
using bullet_test::expectNear;
using kits::bullet::AS_Bullet;

using BulletFlight = BulletScene;

TEST_F(BulletFlight, MovesAlongItsForwardAxisByGameTime) {
  struct Case {
    float timeScale;
    int frames;
    float expectedZ;
  };
  const Case cases[] = {{1, 30, 30}, {0.5f, 30, 15}, {0, 30, 0}};
  for (const Case& c : cases) {
    world.setTimeScale(c.timeScale);
    // The Ref notices when its bullet is destroyed; a plain pointer would dangle.
    engine::Ref<AS_Bullet> bullet = fire();
    world.runFrames(c.frames);
    ASSERT_TRUE(bullet) << "scale " << c.timeScale;
    expectNear(bullet->transform()->position(), {0, 0, c.expectedZ},
               "scale " + std::to_string(c.timeScale));
    // Removes the round and lets the world process that, so each scale starts with a clean flight
    // path.
    world.destroy(bullet->sceneObject());
    world.step();
  }
}

TEST_F(BulletFlight, ThinWallBetweenTwoFramesIsHitWhereTheRayMeetsIt) {
  // One unit per frame: the wall sits between two frame positions.
  engine::SceneObject* wall = box("Wall", {0, 0, 10.5f}, {4, 4, 0.1f});
  auto* log = wall->addComponent<BulletTestHitLog>();
  engine::Ref<AS_Bullet> bullet = fire();
  bullet->Damage = 33;
  world.runFrames(10);
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->HitCount, 0);
  world.step();
  ASSERT_EQ(log->points.size(), 1u);
  expectNear(log->points[0], {0, 0, 10.45f}, "hit point");
  EXPECT_EQ(log->damages[0], 33);
  EXPECT_FALSE(bullet) << "a spent bullet is removed at the end of the frame";
}

TEST_F(BulletFlight, HitForcePushesTheBodyTheColliderMovesWith) {
  engine::SceneObject* crate = box("Crate", {0, 0, 5}, {1, 1, 1});
  auto* body = crate->addComponent<engine::Rigidbody>();
  // Without gravity the hit is the only thing that changes the velocity: 30 / 2 = 15 along the
  // flight.
  body->useGravity = false;
  body->mass = 2;
  bulletSettings().HitForce = 30;
  fire();
  world.runFrames(6);
  expectNear(body->velocity, {0, 0, 15}, "impulse over mass");
}

TEST_F(BulletFlight, PassesThroughItsShooterItselfAndTriggers) {
  engine::SceneObject* shooter = world.createObject("Shooter");
  // The collider belongs to a child of the shooter and surrounds the muzzle, so ignoring only the
  // owner object itself would stop the round at the start.
  engine::SceneObject* shooterBody = world.createObject("Body", &shooter->transform());
  shooterBody->addComponent<engine::SphereCollider>()->radius = 1;
  engine::SceneObject* zone = box("Zone", {0, 0, 3}, {4, 4, 1});
  // The zone lies between the muzzle and the wall; an empty zone log together with a wall hit
  // shows that a trigger neither stops nor registers the round.
  zone->getComponent<engine::BoxCollider>()->isTrigger = true;
  auto* zoneLog = zone->addComponent<BulletTestHitLog>();
  engine::SceneObject* wall = box("Wall", {0, 0, 8}, {4, 4, 1});
  auto* wallLog = wall->addComponent<BulletTestHitLog>();

  fire({0, 0, 0}, shooter);
  world.runFrames(10);
  EXPECT_TRUE(zoneLog->points.empty());
  ASSERT_EQ(wallLog->points.size(), 1u);
  expectNear(wallLog->points[0], {0, 0, 7.5f}, "wall face");
}

TEST_F(BulletFlight, RegistersCollidersNearestFirstUpToItsHitCount) {
  struct Case {
    int maxHits;
    std::size_t firstHits, secondHits;
  };
  // With two hits allowed, First is still logged once: the round ends a frame at z 4, inside
  // First, and must not count it again on its way to Second at z 4.55.
  const Case cases[] = {{1, 1, 0}, {2, 1, 1}};
  for (const Case& c : cases) {
    engine::SceneObject* first = box("First", {0, 0, 4}, {2, 2, 0.5f});
    engine::SceneObject* second = box("Second", {0, 0, 4.8f}, {2, 2, 0.5f});
    auto* firstLog = first->addComponent<BulletTestHitLog>();
    auto* secondLog = second->addComponent<BulletTestHitLog>();
    bulletSettings().MaxHits = c.maxHits;
    fire();
    world.runFrames(10);
    EXPECT_EQ(firstLog->points.size(), c.firstHits) << "max " << c.maxHits;
    EXPECT_EQ(secondLog->points.size(), c.secondHits) << "max " << c.maxHits;
    world.destroy(first);
    world.destroy(second);
    world.step();
  }
}

TEST_F(BulletFlight, UnspentBulletIsRemovedAfterItsLifeTime) {
  bulletSettings().LifeTime = 0.5f;
  engine::Ref<AS_Bullet> bullet = fire();
  // 0.45 s is just short of the 0.5 s life and 0.55 s just past it; nothing stands in the way, so
  // only age can remove the round.
  world.runFor(0.45);
  EXPECT_TRUE(bullet);
  world.runFor(0.1);
  EXPECT_FALSE(bullet);
}

TEST_F(BulletFlight, HitObserverRunsAfterTheKitsReaction) {
  engine::SceneObject* wall = box("Wall", {0, 0, 5}, {4, 4, 1});
  auto* log = wall->addComponent<BulletTestHitLog>();
  std::vector<std::string> seen;
  AS_Bullet::setHitObserver([&](AS_Bullet&, const engine::RayHit& hit) {
    // The log's size is read at the moment of the call: 1 means OnHit has already run, 0 would
    // mean the observer came first.
    seen.push_back(hit.sceneObject->name + " after " + std::to_string(log->points.size()));
  });
  fire();
  world.runFrames(6);
  EXPECT_EQ(seen, std::vector<std::string>{"Wall after 1"});
}

// ---- the four moments of a shot ----

using BulletMoments = BulletScene;

TEST_F(BulletMoments, ShotAtATargetGoesThroughAllFourInOrder) {
  box("Enemy", {0, 0, 40}, {2, 2, 1}, "Enemy");
  // The face is at z 39.5, so at z 24 the target is still 15.5 units away and at z 25 it is 14.5,
  // within the range.
  bulletSettings().ConfirmRange = 15;
  fire();
  EXPECT_EQ(preset->names(), std::vector<std::string>{"Shoot"}) << "heard when fired";
  world.runFrames(45);
  ASSERT_EQ(preset->names(),
            (std::vector<std::string>{"Shoot", "FirstDetected", "TargetDetected", "TargetHited"}));
  const auto& m = preset->moments;
  EXPECT_EQ(m[1].target, "Enemy");
  expectNear(m[1].point, {0, 0, 39.5f}, "predicted point");
  // Confirmed once the target is no more than 15 units ahead: from z 25 on, 25 frames later.
  EXPECT_EQ(m[2].frame - m[1].frame, 25u);
  expectNear(m[3].point, {0, 0, 39.5f}, "hit point");
  EXPECT_TRUE(camera->Detected);
  EXPECT_TRUE(camera->HitTarget);
}

TEST_F(BulletMoments, WhatCountsAsATarget) {
  struct Case {
    const char* name;
    const char* tag;
    bool receiver;
    bool wallInFront;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> all{"Shoot", "FirstDetected", "TargetDetected", "TargetHited"};
  // A target is something tagged Enemy or carrying a hit receiver, and it has to be the first
  // thing in the round's path. Shoot is heard in each case because the scene shows every shot.
  const Case cases[] = {
      {"tagged enemy", "Enemy", false, false, all},
      {"hit receiver", "Untagged", true, false, all},
      {"scenery", "Untagged", false, false, {"Shoot"}},
      {"enemy behind a wall", "Enemy", false, true, {"Shoot"}},
  };
  for (const Case& c : cases) {
    preset->moments.clear();
    engine::SceneObject* thing = box("Thing", {0, 0, 20}, {2, 2, 1}, c.tag);
    if (c.receiver) thing->addComponent<BulletTestHitLog>();
    engine::SceneObject* wall = c.wallInFront ? box("Wall", {0, 0, 10}, {4, 4, 1}) : nullptr;
    fire();
    world.runFrames(25);
    EXPECT_EQ(preset->names(), c.expected) << c.name;
    // Both objects go before the next case, or they would block its round.
    world.destroy(thing);
    if (wall) world.destroy(wall);
    world.step();
  }
}

TEST_F(BulletMoments, TargetCloserThanOneFramesTravelIsConfirmedBeforeTheHit) {
  box("Enemy", {0, 0, 30}, {2, 2, 1}, "Enemy");
  // The round stands at z 0, 20 and 40, never within 1 unit of the face at 29.5. Confirmation must
  // therefore happen in the frame of the hit, ahead of it.
  bulletSettings().Speed = 1200;  // 20 units per frame
  bulletSettings().ConfirmRange = 1;
  fire();
  world.runFrames(3);
  EXPECT_EQ(preset->names(),
            (std::vector<std::string>{"Shoot", "FirstDetected", "TargetDetected", "TargetHited"}));
}

TEST_F(BulletMoments, EachShotStartsWithFreshCameraStates) {
  box("Enemy", {0, 0, 10}, {2, 2, 1}, "Enemy");
  fire();
  world.runFrames(12);
  ASSERT_TRUE(camera->HitTarget);
  // Set by hand so that the next shot has a look-at position to clear.
  camera->SetLookAtPosition({1, 2, 3});
  // No frame runs after this shot, so the checks below see what firing alone resets.
  engine::Ref<AS_Bullet> second = fire({0, 0, -50});
  EXPECT_FALSE(camera->Detected);
  EXPECT_FALSE(camera->HitTarget);
  EXPECT_FALSE(camera->LookAtPositionSet);
  EXPECT_EQ(camera->FollowTarget.get(), second->sceneObject());
}

}  // namespace
