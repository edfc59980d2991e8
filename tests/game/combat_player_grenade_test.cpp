/*
 * Tests a grenade from the throw to the end of its explosion: the forward push at the start, the
 * wait for LifeTime, then the damage, the push on bodies and the effect copy left in its place.
 * The fixture fills in a grenade while it is inactive and then activates it; a test either lets
 * the time run out or calls Explode itself. Results are read from soldiers' health, from a
 * receiver that logs messages, or from a body's velocity. The drawn size and the reset of the time
 * scale come last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/gernade.h"
#include "game/combat/vp_Grenade.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/HitRecord.h"
#include "tests/support/Copies.h"

// Records the hit records and hit notices it receives.
class CombatTestBlastReceiver : public engine::Behaviour {
 public:
  // "Boom" is a name that the grenade has to be told through DamageMethodName, while "DoHit" is
  // the notice that travels up from the grenade to its parent.
  static void describe(engine::TypeInfo<CombatTestBlastReceiver>& t) {
    t.operation("Boom", &CombatTestBlastReceiver::boom)
        .operation("DoHit", &CombatTestBlastReceiver::doHit);
  }
  void boom(kits::ai::HitRecord hit) { hits.push_back(hit); }
  void doHit() { ++doHits; }
  std::vector<kits::ai::HitRecord> hits;
  int doHits = 0;
};
KORVANE_REGISTER(CombatTestBlastReceiver)

namespace {

using engine::SceneObject;

class Grenade : public ::testing::Test {
 protected:
  void SetUp() override { engine::Prefs::deleteAll(); }
  void TearDown() override { engine::Prefs::deleteAll(); }

  // A still grenade at the origin; `parent` receives what is sent upwards from it.
  vp_Grenade* throwGrenade(float lifeTime, SceneObject* parent = nullptr) {
    SceneObject* g = world.createObjectInactive("Grenade", parent ? &parent->transform() : nullptr);
    auto* body = g->addComponent<engine::Rigidbody>();
    // No gravity and no throwing force keep the grenade at the origin, so the positions in the
    // tests are also offsets from the blast.
    body->useGravity = false;
    g->addComponent<engine::SphereCollider>()->radius = 0.1f;
    auto* grenade = g->addComponent<vp_Grenade>();
    grenade->LifeTime = lifeTime;
    grenade->RigidbodyForce = 0;
    grenade->ObjectSpawn = effect;
    world.activateNew(*g);
    return grenade;
  }
  // An AI soldier whose body part collider (radius 0.5, tagged "Enemy") is at `at`.
  kits::ai::CharacterHealth* soldier(glm::vec3 at) {
    SceneObject* root = world.createObject("Soldier");
    root->transform().setPosition(at);
    root->addComponent<kits::ai::CharacterMotor>();
    auto* health = root->addComponent<kits::ai::CharacterHealth>();
    // More than twice the highest hit of 999, so a soldier survives a blast and the exact loss can
    // be read.
    health->Health = health->MaxHealth = 2000;
    SceneObject* chest = world.createObject("Chest", &root->transform());
    // The blast goes by the tag on the collider's own object, so it belongs here and not on the
    // root.
    chest->tag = "Enemy";
    chest->addComponent<engine::SphereCollider>()->radius = 0.5f;
    chest->addComponent<kits::ai::BodyPart>();
    return health;
  }

  engine::World world;
  // The initialiser uses world, so this member must stay declared after it. The object is an
  // inactive template; the blast makes an active copy.
  SceneObject* effect = [this] {
    SceneObject* e = world.createObject("Explosion");
    e->setActive(false);
    return e;
  }();
};

struct ReachCase {
  glm::vec3 at;
  bool hurt;
};

TEST_F(Grenade, HurtsEverySoldierInReachWhenItsLifetimeEnds) {
  const std::vector<ReachCase> cases = {
      {{5, 0, 0}, true},   {{0, 0, -10.4f}, true}, {{0, 7, 7}, true},
      {{12, 0, 0}, false}, {{0, 40, 0}, false},    {{0, -11, 0}, false},
  };
  std::vector<kits::ai::CharacterHealth*> soldiers;
  for (const ReachCase& c : cases) soldiers.push_back(soldier(c.at));
  vp_Grenade* grenade = throwGrenade(1);
  engine::Ref<SceneObject> grenadeObject(grenade->sceneObject());
  // The two runs enclose the lifetime of 1 s: nothing may happen by 0.95 s, and everything must
  // have happened by 1.05 s.
  world.runFor(0.95);
  for (auto* s : soldiers) EXPECT_EQ(s->Health, 2000) << "not yet";
  world.runFor(0.1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const float lost = 2000 - soldiers[i]->Health;
    if (cases[i].hurt) {
      EXPECT_GE(lost, 500) << i;
      EXPECT_LE(lost, 999) << i;
      // Damage is drawn as a whole number from 500 to 999, so the loss has no fraction.
      EXPECT_EQ(lost, std::floor(lost)) << i;
    } else {
      EXPECT_EQ(lost, 0) << i;
    }
  }
  EXPECT_FALSE(grenadeObject) << "the grenade is gone";
  SceneObject* blast = korvane_test::firstCopyNamed(world, "Explosion", {effect});
  ASSERT_NE(blast, nullptr);
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_EQ(blast->transform().position(), glm::vec3(0, 0, 0));
}

TEST_F(Grenade, TheExplosionGoesOnceItsEffectHasPlayed) {
  vp_Grenade* grenade = throwGrenade(1);
  grenade->ExplosionSeconds = 1.5f;
  // Counted with the grenade alive. Its explosion replaces it one for one, so the number holds
  // during the effect and drops by one after it.
  const std::size_t before = world.objectsInOrder(true).size();
  world.runFor(1.05);
  engine::Ref<SceneObject> blast(korvane_test::firstCopyNamed(world, "Explosion", {effect}));
  ASSERT_TRUE(blast);
  EXPECT_EQ(world.objectsInOrder(true).size(), before) << "the blast took the grenade's place";
  // The blast comes at about 1 s and plays for 1.5 s, so it is still there at 2.45 s and gone by
  // 2.6 s.
  world.runFor(1.4);
  EXPECT_TRUE(blast) << "still playing";
  world.runFor(0.15);
  EXPECT_FALSE(blast);
  EXPECT_EQ(world.objectsInOrder(true).size(), before - 1) << "nothing of the throw is left";
}

// Three tagged colliders under one enemy bring three separate hits, which climb to the receiver on
// the parent. The crate hangs on the same parent but has no tag and adds none. The thrower, as the
// grenade's parent, gets one DoHit per hit.
TEST_F(Grenade, EachEnemyColliderGetsItsOwnHitUnderTheConfiguredName) {
  SceneObject* enemy = world.createObject("Enemy");
  auto* receiver = enemy->addComponent<CombatTestBlastReceiver>();
  for (int i = 0; i < 3; ++i) {
    SceneObject* part = world.createObject("Part" + std::to_string(i), &enemy->transform());
    part->transform().setPosition({static_cast<float>(i + 1), 0, 0});
    part->tag = "Enemy";
    part->addComponent<engine::SphereCollider>()->radius = 0.3f;
  }
  SceneObject* crate = world.createObject("Crate", &enemy->transform());
  crate->addComponent<engine::SphereCollider>();  // in reach, but not an enemy
  SceneObject* thrower = world.createObject("Thrower");
  auto* throwerLog = thrower->addComponent<CombatTestBlastReceiver>();
  vp_Grenade* grenade = throwGrenade(1, thrower);
  EXPECT_EQ(grenade->DamageMethodName, kits::ai::BodyPart::kHitMessage);
  grenade->DamageMethodName = "Boom";
  grenade->Explode();
  ASSERT_EQ(receiver->hits.size(), 3u);
  for (const kits::ai::HitRecord& hit : receiver->hits) {
    EXPECT_GE(hit.damage, 500);
    EXPECT_LE(hit.damage, 999);
    // The hit point is the grenade's position, not the place of the struck part.
    EXPECT_EQ(hit.point, glm::vec3(0, 0, 0));
    EXPECT_FALSE(hit.attacker);
  }
  // The amounts are random, so two may agree; only three alike fail the test.
  EXPECT_FALSE(receiver->hits[0].damage == receiver->hits[1].damage &&
               receiver->hits[1].damage == receiver->hits[2].damage)
      << "each hit draws its own amount";
  EXPECT_EQ(throwerLog->doHits, 3);
  grenade->Explode();
  EXPECT_EQ(receiver->hits.size(), 3u) << "one blast per grenade";
}

// The push follows the grenade's forward direction, not the line from blast to enemy: the enemy
// stands on +Z but is driven along +X. A speed of 7.5 at mass 2 is a momentum of 15.
TEST_F(Grenade, BlastPushesEnemyBodiesAlongTheGrenadeForward) {
  SceneObject* enemy = world.createObject("Enemy");
  enemy->tag = "Enemy";
  enemy->transform().setPosition({0, 0, 4});
  enemy->addComponent<engine::SphereCollider>();
  auto* body = enemy->addComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->mass = 2;
  vp_Grenade* grenade = throwGrenade(1);
  grenade->transform()->setEulerAngles({0, 90, 0});  // forward = +X
  grenade->Explode();
  EXPECT_NEAR(body->velocity.x, 7.5f, 1e-4f);
  EXPECT_NEAR(body->velocity.z, 0, 1e-4f);
}

TEST_F(Grenade, ThrowPushesForwardAndWithoutABodyItNeverExplodes) {
  SceneObject* g = world.createObjectInactive("Grenade");
  g->transform().setEulerAngles({0, 90, 0});
  auto* body = g->addComponent<engine::Rigidbody>();
  body->useGravity = false;
  g->addComponent<vp_Grenade>();
  world.activateNew(*g);
  EXPECT_NEAR(body->velocity.x, 10, 1e-4f) << "default force 10 on a body of mass 1";

  // Without a Rigidbody the grenade outlives its 0.5 s, and a soldier one unit away stays unhurt.
  SceneObject* dud = world.createObject("Dud");
  dud->addComponent<vp_Grenade>()->LifeTime = 0.5f;
  kits::ai::CharacterHealth* near = soldier({1, 0, 0});
  world.runFor(1);
  EXPECT_NE(world.find("Dud"), nullptr);
  EXPECT_EQ(near->Health, 2000);
}

struct ScaleCase {
  int chapter;  // -1: never stored
  float scale;
};

// The size follows the stored "w" on every step, so one grenade can go through all the cases.
// Values 3, 4 and 5 give scale 1; the others here, and a missing value, give 5.
TEST_F(Grenade, DrawnLargeExceptInCitySciFiAndTeamDeathmatch) {
  const std::vector<ScaleCase> cases = {{-1, 5}, {0, 5}, {1, 5}, {2, 5},
                                        {3, 1},  {4, 1}, {5, 1}, {6, 5}};
  // A lifetime of 100 s keeps the grenade from exploding during the steps.
  vp_Grenade* grenade = throwGrenade(100);
  for (const ScaleCase& c : cases) {
    // The never-stored case has to come first, because later cases leave their value behind.
    if (c.chapter >= 0) engine::Prefs::setInt("w", c.chapter);
    world.step();
    EXPECT_EQ(grenade->transform()->localScale(), glm::vec3(c.scale)) << c.chapter;
  }
}

// Slow motion left over from before must be gone once this object has started.
TEST_F(Grenade, GrenadeObjectStartsAtNormalSpeed) {
  world.setTimeScale(0.3f);
  world.createObject("GrenadeIcon")->addComponent<gernade>();
  world.step();
  EXPECT_EQ(world.timeScale(), 1);
}

}  // namespace
