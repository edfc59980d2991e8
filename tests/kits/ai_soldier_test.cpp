/*
 * Runs soldiers, projectiles and patrols in a small simulated world and checks what they have done
 * after a set stretch of time. SoldierScene puts an armed soldier at the origin; a test adds a
 * target, and a wall if needed, lets the world run, then reads the soldier's fields and the
 * amounts its target's receiver collected. The receiver is reached through the operations it
 * registers by name. The spread, projectile and waypoint tests build worlds of their own, since
 * they need a chosen seed, a bare target or a lone walker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/HitRecord.h"
#include "kits/ai/Projectile.h"
#include "kits/ai/SoldierAI.h"
#include "kits/ai/WaypointFollower.h"

// Stands in for the player's damage handler and for a character taking hit records.
class AiTestDamageReceiver : public engine::Behaviour {
 public:
  // The two operations feed separate lists, so a test can tell a plain damage amount from a hit
  // record.
  static void describe(engine::TypeInfo<AiTestDamageReceiver>& t) {
    t.operation("Damage", &AiTestDamageReceiver::damage)
        .operation("OnHit", &AiTestDamageReceiver::onHit);
  }
  void damage(float amount) { amounts.push_back(amount); }
  void onHit(kits::ai::HitRecord hit) { hits.push_back(hit.damage); }
  std::vector<float> amounts;
  std::vector<float> hits;
};
KORVANE_REGISTER(AiTestDamageReceiver)

namespace {

using engine::SceneObject;
using kits::ai::CharacterMotor;
using kits::ai::Projectile;
using kits::ai::ProjectileMode;
using kits::ai::SoldierAI;
using kits::ai::WaypointFollower;

SceneObject* makeBody(engine::World& world, const char* name, glm::vec3 at) {
  SceneObject* g = world.createObject(name);
  g->transform().setPosition(at);
  auto* capsule = g->addComponent<engine::CapsuleCollider>();
  // A height of 2 centred at y 1 spans y 0 to 2, which puts the object's position at its feet.
  capsule->center = {0, 1, 0};
  capsule->radius = 0.4f;
  capsule->height = 2;
  return g;
}

// A soldier at the origin facing +Z, with its own collider around its eyes.
struct SoldierScene {
  SoldierScene() {
    soldier = makeBody(world, "Soldier", {0, 0, 0});
    motor = soldier->addComponent<CharacterMotor>();
    ai = soldier->addComponent<SoldierAI>();
    // Without spread the hit counts do not depend on the random generator.
    ai->Spread = 0;
    ai->FireInterval = 1;
    ai->Damage = 10;
  }
  SceneObject* addTarget(glm::vec3 at) {
    SceneObject* t = makeBody(world, "Player", at);
    // receiver is null until a target has been added, so read it only after this call.
    receiver = t->addComponent<AiTestDamageReceiver>();
    ai->Target = t;
    return t;
  }
  void addWall(glm::vec3 at) {
    SceneObject* wall = world.createObject("Wall");
    wall->transform().setPosition(at);
    // Placed at y 1, the wall covers y -2 to 4 and x -3 to 3, enough to cut the whole line from
    // the soldier to a target straight ahead.
    wall->addComponent<engine::BoxCollider>()->size = {6, 6, 0.5f};
  }

  engine::World world;
  SceneObject* soldier = nullptr;
  CharacterMotor* motor = nullptr;
  SoldierAI* ai = nullptr;
  AiTestDamageReceiver* receiver = nullptr;
};

class SoldierFixture : public ::testing::Test, public SoldierScene {};

TEST_F(SoldierFixture, ShootsWhatItSeesWithinRange) {
  struct Case {
    const char* name;
    float distance;
    bool wall;
    bool sees;
    std::size_t hits;  // after 2.5 s: shots at 1 s and 2 s
  };
  const Case cases[] = {
      {"in range, clear", 10, false, true, 2},
      {"behind a wall", 10, true, false, 0},
      {"out of range", 40, false, false, 0},
  };
  for (const Case& c : cases) {
    // A scene per case keeps the shots and walls of one case out of the next.
    SoldierScene f;
    f.addTarget({0, 0, c.distance});
    if (c.wall) f.addWall({0, 1, c.distance / 2});
    f.world.runFor(2.5);
    EXPECT_EQ(f.ai->SeesTarget, c.sees) << c.name;
    EXPECT_EQ(f.receiver->amounts.size(), c.hits) << c.name;
    for (float a : f.receiver->amounts) EXPECT_FLOAT_EQ(a, 10) << c.name;
  }
}

TEST_F(SoldierFixture, TurnsToATargetItSeesAndHoldsItsPatrol) {
  auto* follower = soldier->addComponent<WaypointFollower>();
  // The waypoint lies behind the soldier and the target to its side, so a soldier that went on
  // patrolling would leave the origin and fail the last check.
  follower->setWaypoints({{{0, 0, -20}, 0}});
  addTarget({10, 0, 0});
  world.runFor(1);
  EXPECT_TRUE(follower->holding());
  EXPECT_TRUE(motor->isFacing({10, 0, 0}, 2));
  EXPECT_NEAR(glm::length(soldier->transform().position()), 0, 1e-4);
}

TEST_F(SoldierFixture, DeadSoldierStopsShooting) {
  addTarget({0, 0, 10});
  world.runFor(1.5);
  ASSERT_EQ(ai->ShotsFired, 1);
  motor->die();
  // A living soldier would fire again at 2, 3 and 4 s, so a count that stays at 1 shows that death
  // ends the firing.
  world.runFor(3);
  EXPECT_EQ(ai->ShotsFired, 1);
}

TEST(SoldierSpread, SameSeedSameShotsAndWithinTheSpread) {
  auto firstShotDirection = [](std::uint64_t seed) {
    engine::World world;
    world.random().seed(seed);
    SceneObject* soldier = makeBody(world, "Soldier", {0, 0, 0});
    soldier->addComponent<CharacterMotor>();
    auto* ai = soldier->addComponent<SoldierAI>();
    ai->Spread = 5;
    ai->Target = makeBody(world, "Player", {0, 0, 20});
    glm::vec3 direction{0, 0, 0};
    // Steps until the first projectile appears, for at most 120 frames. If none does, the
    // direction stays zero and the length check below fails.
    for (int i = 0; i < 120 && direction == glm::vec3(0, 0, 0); ++i) {
      world.step();
      for (auto* p : world.findObjectsOfType<Projectile>()) direction = p->Direction;
    }
    return direction;
  };
  const glm::vec3 a = firstShotDirection(7);
  EXPECT_EQ(a, firstShotDirection(7));
  // The expected aim runs from a height of 1.6 down to 1.0, the centre of the target's capsule,
  // over 20 units.
  const glm::vec3 aim = glm::normalize(glm::vec3(0, 1.0f - 1.6f, 20));
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that.
  const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(a, aim), -1.0f, 1.0f)));
  EXPECT_GT(glm::length(a), 0.5f);
  // The bound allows 5 degrees on each of two axes at once: 5 × √2 is about 7.07 degrees off the
  // aim.
  EXPECT_LE(degrees, 5 * std::sqrt(2.0f) + 0.01f);
}

TEST(ProjectileDelivery, DeliversToItsTargetOnceItHasFlownItsDistance) {
  struct Case {
    ProjectileMode mode;
    std::size_t damages;
    std::size_t hits;
  };
  const Case cases[] = {{ProjectileMode::Damage, 1, 0}, {ProjectileMode::Hit, 0, 1}};
  for (const Case& c : cases) {
    engine::World world;
    SceneObject* target = world.createObject("Target");
    auto* receiver = target->addComponent<AiTestDamageReceiver>();
    SceneObject* shot = world.createObject("Shot");
    auto* projectile = shot->addComponent<Projectile>();
    projectile->Mode = c.mode;
    projectile->Damage = 15;
    projectile->Speed = 40;
    // Only the direction of the first argument counts, not its length of 2: after 0.1 s at speed
    // 40 the shot is at z 4. The target has no collider, so delivery depends on the distance flown
    // and not on contact.
    projectile->launch({0, 0, 2}, 8, target);  // 0.2 s of flight

    world.runFor(0.1);
    EXPECT_TRUE(receiver->amounts.empty() && receiver->hits.empty());
    EXPECT_NEAR(shot->transform().position().z, 4, 0.01);
    world.runFor(0.15);
    EXPECT_EQ(receiver->amounts.size(), c.damages);
    EXPECT_EQ(receiver->hits.size(), c.hits);
    for (float a : receiver->amounts) EXPECT_FLOAT_EQ(a, 15);
    for (float h : receiver->hits) EXPECT_FLOAT_EQ(h, 15);
    EXPECT_EQ(world.findObjectsOfType<Projectile>().size(), 0u);
  }
}

TEST(WaypointWalking, WalksThePointsInOrderAndStartsOver) {
  engine::World world;
  SceneObject* walker = world.createObject("Walker");
  auto* motor = walker->addComponent<CharacterMotor>();
  motor->Speed = 5;
  auto* follower = walker->addComponent<WaypointFollower>();
  follower->setWaypoints({{{0, 0, 5}, 0}, {{5, 0, 5}, 0.5f}});

  struct Step {
    double at;  // seconds since start
    int current;
    glm::vec3 position;
  };
  // 1 s to the first point, 1 s to the second, a half-second pause, back toward the first.
  const Step steps[] = {
      {0.5, 0, {0, 0, 2.5f}},
      {1.5, 1, {2.5f, 0, 5}},
      {2.3, 1, {5, 0, 5}},
      {3.1, 0, {2, 0, 5}},
  };
  double now = 0;
  // At 2.3 s the walker has stood at the second point since 2.0 s and waits until 2.5 s, so
  // Current is still 1. By 3.1 s it has walked 0.6 s × 5 = 3 units back, from x 5 to x 2.
  for (const Step& s : steps) {
    world.runFor(s.at - now);
    now = s.at;
    EXPECT_EQ(follower->Current, s.current) << "at " << s.at;
    const glm::vec3 p = walker->transform().position();
    // One frame of walking covers about 0.083 units, so 0.2 forgives a difference of two frames in
    // arriving or leaving.
    EXPECT_NEAR(glm::length(p - s.position), 0, 0.2) << "at " << s.at;
  }
}

}  // namespace
