// A soldier's pose follows what he does, tested on plain moments without a scene: walking
// swings the legs (two moments differ), running swings them wider and leans forward, aiming
// raises the weapon (and kneels a figure that crouches to aim), a shot kicks the weapon back
// for a moment, a head shot snaps the head back and a body shot the torso, and death
// topples him onto his back, where he stays.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Figure.h"
#include "kits/ai/SoldierPose.h"
#include "kits/fp/WeaponPose.h"

namespace {

using kits::ai::SoldierMoment;
using kits::ai::soldierPose;

SoldierMoment walking(double time, float speed = 1.6f) {
  SoldierMoment m;
  m.time = time;
  m.moving = true;
  m.speed = speed;
  return m;
}

SoldierMoment dead(double since) {
  SoldierMoment m;
  m.dead = true;
  m.sinceDeath = since;
  return m;
}

engine::render::FigureJoints joints(const engine::FigurePose& pose) {
  return engine::render::figureJoints(glm::mat4{1}, pose, 1.8f);
}

TEST(SoldierPose, FollowsWhatTheSoldierDoes) {
  const auto a = soldierPose(walking(1.0)), b = soldierPose(walking(1.2));
  EXPECT_GT(std::abs(a.hip[0] - b.hip[0]), 0.1f) << "the legs keep still while walking";
  EXPECT_NEAR(a.hip[0], -a.hip[1], 1e-5f) << "the legs swing in turn";

  const auto run = soldierPose(walking(1.05, 3.0f));
  EXPECT_GT(run.lean, soldierPose(walking(1.05)).lean) << "a runner leans forward";

  SoldierMoment aim;
  aim.aiming = true;
  EXPECT_EQ(soldierPose(aim).weaponRaise, 1);
  EXPECT_EQ(soldierPose(aim).crouch, 0);
  aim.crouchToAim = true;
  EXPECT_GT(soldierPose(aim).crouch, 0.5f) << "a soldier who crouches to aim does not kneel";
  EXPECT_LT(joints(soldierPose(aim)).hips.y, joints(engine::FigurePose{}).hips.y - 0.2f);

  SoldierMoment shot = aim;
  shot.sinceShot = 0;
  EXPECT_GT(soldierPose(shot).recoil, 0.9f);
  shot.sinceShot = 0.5;
  EXPECT_EQ(soldierPose(shot).recoil, 0) << "the kick lasts half a second";

  SoldierMoment head, body;
  head.sinceHeadHit = 0.02;
  body.sinceBodyHit = 0.02;
  EXPECT_LT(soldierPose(head).headPitch, -0.5f) << "a head shot snaps the head back";
  EXPECT_LT(soldierPose(body).lean, -0.2f) << "a body shot jolts the torso back";
}

TEST(SoldierPose, DeathTopplesHimOntoHisBackAndHeLiesStill) {
  const auto standing = joints(soldierPose(dead(0)));
  EXPECT_GT(standing.head.y, 1.5f) << "he falls from where he stood";
  const auto halfway = joints(soldierPose(dead(kits::ai::kDeathFallSeconds / 2)));
  EXPECT_LT(halfway.head.y, standing.head.y);
  EXPECT_GT(halfway.head.y, 0.3f) << "the fall takes its time";
  for (double after : {1.0, 2.0, 30.0}) {
    const auto lying = joints(soldierPose(dead(after)));
    EXPECT_LT(lying.head.y, lying.hips.y) << after << " s after death";
    EXPECT_LT(lying.hips.y, 0.3f) << after << " s after death";
    EXPECT_GT(lying.head.y, 0) << "the head sank into the ground";
    EXPECT_LT(lying.head.z, -1) << "he fell backwards";
  }
}

TEST(WeaponPose, KicksAfterAShotAndDipsWhileReloading) {
  const glm::vec3 muzzle{0, 0, 0.3f};
  auto at = [&](double sinceShot, double reload) {
    return glm::vec3(kits::fp::weaponKick(sinceShot, reload) * glm::vec4(muzzle, 1));
  };
  EXPECT_EQ(at(-1, -1), muzzle) << "a weapon never fired holds still";
  EXPECT_LT(at(0, -1).z, muzzle.z) << "the shot pushes it back";
  EXPECT_GT(at(0, -1).y, muzzle.y) << "and the muzzle up";
  EXPECT_EQ(at(1, -1), muzzle) << "the kick is over a second later";
  EXPECT_LT(at(-1, 0.5).y, muzzle.y - 0.05f) << "halfway through a reload it is lowered";
  EXPECT_LT(glm::length(at(-1, 1) - muzzle), 1e-4f) << "back in place when the reload ends";
}

}  // namespace
