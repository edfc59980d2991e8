// Hunting targets: hit points and death (DamageManager, hit parts) and the chase, attack and
// kill report of the two target behaviours.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Haptics.h"
#include "game/combat/Hit_Body.h"
#include "game/combat/Hit_Head.h"
#include "game/combat/ScoreDisplay.h"
#include "game/hunting/Enemy.h"
#include "kits/bullet/AS_Bullet.h"
#include "tests/game/hunting_test_support.h"
#include "tests/support/Copies.h"

namespace {

using engine::SceneObject;
using hunting_test::HuntScene;

// One target with 100 hit points at (3, 0, 7), and as many ragdoll templates as a test asks for,
// since their number decides how it dies.
struct DamageFixture {
  DamageFixture(int ragdolls) {
    score = world.createObject("Score")->addComponent<ScoreDisplay>();
    // The templates stay hidden and each has a Spine of its own, so the pose of a copy can be
    // compared with the target's.
    for (int i = 0; i < ragdolls; ++i) {
      SceneObject* body = hidden("DeadBody" + std::to_string(i));
      world.createObject("Spine", &body->transform());
      bodies.push_back(body);
    }
    target = hidden("Target");
    target->transform().setPosition({3, 0, 7});
    animation = target->addComponent<engine::Animation>();
    for (const char* clip : {"Idle", "BodyDeath", "HeadDeath", "H1", "H2", "H3", "H4"})
      animation->clips.push_back({clip, 1, true});
    // One above the target, so (3, 1, 7) in the world.
    world.createObject("Spine", &target->transform())->transform().setLocalPosition({0, 1, 0});
    damage = target->addComponent<DamageManager>();
    damage->deadAnimation = {"BodyDeath", "HeadDeath"};
    damage->hitAnimation = {"H1", "H2", "H3", "H4"};
    for (SceneObject* b : bodies) damage->deadbody.emplace_back(b);
    // Activated only once clips, animation names and templates are set; the step then lets the
    // components start.
    target->setActive(true);
    world.step();
  }
  SceneObject* hidden(const std::string& name) {
    SceneObject* g = world.createObject(name);
    g->setActive(false);
    return g;
  }
  // Counts the ragdolls made by a death. Copies keep the start of their template's name, so the
  // templates themselves are left out by pointer.
  int clones() const {
    int n = 0;
    for (SceneObject* g : world.objectsInOrder(true))
      if (g->name.starts_with("DeadBody") &&
          std::find(bodies.begin(), bodies.end(), g) == bodies.end())
        ++n;
    return n;
  }
  engine::World world;
  std::vector<SceneObject*> bodies;
  SceneObject* target = nullptr;
  engine::Animation* animation = nullptr;
  DamageManager* damage = nullptr;
  ScoreDisplay* score = nullptr;
};

// A ragdoll needs at least two templates; with none or one the target plays a death animation,
// chosen by the part marked before the damage. The mark must therefore come before ApplyDamage.
TEST(HuntingDamage, RagdollWithTwoOrMoreTemplatesElseTheMarkedPartsDeathAnimation) {
  struct Case {
    int ragdolls;
    bool head;
    bool ragdoll;
    const char* clip;
  };
  for (const Case c : {Case{0, false, false, "BodyDeath"}, Case{1, true, false, "HeadDeath"},
                       Case{2, false, true, ""}, Case{3, true, true, ""}}) {
    SCOPED_TRACE(c.ragdolls);
    DamageFixture f(c.ragdolls);
    if (c.head)
      f.damage->isHitHeadTrue();
    else
      f.damage->isHitBodyTrue();
    f.damage->ApplyDamage(250, {0, 0, 1}, 40, 0);
    // Hit points are not held at 0: 100 - 250 gives -150.
    EXPECT_EQ(f.damage->hp, -150);
    EXPECT_TRUE(f.damage->isDead);
    EXPECT_TRUE(f.damage->deadCalled);
    EXPECT_EQ(f.clones(), c.ragdoll ? 1 : 0);
    // A ragdoll takes the target's place on screen, while an animated death needs the target to
    // stay visible.
    EXPECT_EQ(f.target->activeSelf(), !c.ragdoll);
    if (!c.ragdoll) {
      EXPECT_EQ(f.animation->currentClip(), c.clip);
    }
    // The ragdoll goes after 5 s, the hidden target after 1 s; an animated death after 5 s.
    f.world.runFor(1.05);
    // At 1.05 s only a target replaced by its ragdoll is gone. By 5.05 s nothing is left in either
    // case.
    EXPECT_EQ(f.world.find("/Target") != nullptr, !c.ragdoll);
    f.world.runFor(4);
    EXPECT_EQ(f.world.find("/Target"), nullptr);
    EXPECT_EQ(f.clones(), 0);
  }
}

// A death is worth 10 points and index 2 five times that, 50. The copy must take both the target's
// place and the pose of its parts, which the Spine shows.
TEST(HuntingDamage, TheRagdollIsPosedLikeTheTargetAndIndexTwoScoresFiveTimesOver) {
  DamageFixture f(3);
  f.damage->distancedamage = 55;
  f.damage->Dead(2);
  EXPECT_EQ(f.score->Total, 50);
  EXPECT_FLOAT_EQ(f.score->LastDistance, 55);
  // The template has the same name, so it is passed as the one to leave out.
  SceneObject* copy = korvane_test::firstCopyNamed(f.world, "DeadBody2", {f.bodies[2]});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), glm::vec3(3, 0, 7));
  EXPECT_EQ(copy->transform().find("Spine")->position(), glm::vec3(3, 1, 7));
  for (int index : {0, 1}) {
    DamageFixture other(3);
    other.damage->Dead(index);
    EXPECT_EQ(other.score->Total, 10) << index;
  }
}

// Nine hits of 10 leave 10 hit points, and the tenth reaches exactly 0, which is enough to kill.
TEST(HuntingDamage, TenBodyHitsOfTenPlayNineHitReactionsThenTheDeathAndLaterHitsChangeNothing) {
  DamageFixture f(0);
  f.damage->isHitBodyTrue();
  for (int i = 0; i < 9; ++i) {
    f.damage->ApplyDamage(10, {}, 20, 0);
    EXPECT_FALSE(f.damage->isDead);
    // The reaction may be any of H1 to H4, so only the first letter is compared.
    EXPECT_EQ(f.animation->currentClip().substr(0, 1), "H") << i;
  }
  EXPECT_TRUE(f.damage->isHit);
  f.damage->ApplyDamage(10, {}, 20, 0);
  EXPECT_TRUE(f.damage->isDead);
  EXPECT_EQ(f.animation->currentClip(), "BodyDeath");
  EXPECT_EQ(f.score->Total, 10);
  f.damage->ApplyDamage(10, {}, 20, 0);
  // Hits after the death still lower the hit points, but neither the score nor the clip may
  // change.
  EXPECT_EQ(f.damage->hp, -10);
  EXPECT_EQ(f.animation->currentClip(), "BodyDeath");
  EXPECT_EQ(f.score->Total, 10);
}

TEST(HuntingDamage, HitPartsMarkTheirPartAndPassTheScaledDamageWithTheShotsDistance) {
  DamageFixture f(0);
  SceneObject* head = f.world.createObject("Head", &f.target->transform());
  // Kept inactive until the collider and the damage factor are in place.
  head->setActive(false);
  head->addComponent<engine::SphereCollider>();
  auto* part = head->addComponent<Hit_Head>();
  part->DamageMult = 2.5f;
  head->setActive(true);
  SceneObject* bulletObject = f.hidden("Bullet");
  auto* bullet = bulletObject->addComponent<kits::bullet::AS_Bullet>();
  bullet->Damage = 15;
  // The shot differs from the hit point in z alone, from -43 to 7, which makes the distance
  // exactly 50.
  bullet->ShotFrom = {3, 1.5f, -43};
  f.world.step();
  engine::RayHit hit;
  hit.point = {3, 1.5f, 7};
  // The hit is handed over directly, with no bullet in flight, so the numbers do not depend on the
  // physics.
  part->OnHit(hit, *bullet);
  EXPECT_TRUE(f.damage->isHead);
  EXPECT_FALSE(f.damage->isBody);
  EXPECT_EQ(f.damage->hp, 100 - 37);  // 2.5 x 15 = 37.5, truncated
  EXPECT_FLOAT_EQ(f.damage->distancedamage, 50);
}

// A target of the scene's sniper level placed at a distance from the rig.
struct Chase : HuntScene {
  // Without `grace` the blows keep the behaviour's own timing, as if the target had been in
  // view long before.
  explicit Chase(float distance, bool assaultKind = false, bool grace = false) {
    SceneObject* rig = assaultKind ? assault : sniper;
    rig->setActive(true);
    SceneObject* original = assaultKind ? assaultTarget : sniperTarget;
    // The copy is placed, given its rig and level, and only then activated, so its first step
    // already sees the right distance.
    enemy = world.instantiate(*original);
    enemy->transform().setPosition({0, 0, distance});
    ai = enemy->getComponent<HuntingEnemyAI>();
    ai->SetTarget1(rig, assaultKind ? static_cast<HuntingLevelScript*>(assaultLevel) : sniperLevel);
    if (!grace) ai->ArrivalGrace = 0;
    agent = enemy->getComponent<engine::NavAgent>();
    enemy->setActive(true);
    world.step();
    // Taken after the first step, in which the target has already chosen to chase or attack. Blow
    // times are counted from here.
    started = world.time();
  }
  double started = 0;
  SceneObject* enemy = nullptr;
  HuntingEnemyAI* ai = nullptr;
  engine::NavAgent* agent = nullptr;
};

// Both limits are exclusive: 10.01 chases and 5.99 attacks, while 10, 8 and 6 do neither. An
// attack switches the agent off and clears hitcheck; between the limits the agent stays on but has
// no path.
TEST(HuntingTargets, ChaseBeyondTenAttackWithinSixAndNothingNewInBetween) {
  struct Case {
    float distance;
    bool destination;
    bool attacks;
  };
  for (const Case c : {Case{10.01f, true, false}, Case{10, false, false}, Case{8, false, false},
                       Case{6, false, false}, Case{5.99f, false, true}}) {
    SCOPED_TRACE(c.distance);
    Chase s(c.distance);
    EXPECT_EQ(s.agent->hasPath(), c.destination);
    EXPECT_EQ(s.agent->isEnabled(), !c.attacks);
    EXPECT_EQ(s.ai->hitcheck, !c.attacks);
    if (c.destination) {
      EXPECT_FLOAT_EQ(s.agent->speed, 7);
      EXPECT_FLOAT_EQ(s.agent->acceleration, 1);
    }
  }
}

// Blows of 10 fall about 0.5 s and 1 s into each sequence. Ten of them bring the health to exactly
// 0, which does not fail the level; the eleventh brings it to -10 and does.
TEST(HuntingTargets, TwoBlowsPerSequenceTwentyASecondAndTheSniperFailsOnTheEleventh) {
  Chase s(3);
  s.play(0);
  // Runs up to a moment counted from the target's first step, so frame rounding does not build up
  // between the checks.
  auto at = [&](double seconds) { s.world.runFor(s.started + seconds - s.world.time()); };
  at(0.45);
  EXPECT_FLOAT_EQ(s.sniperHealth->health, 100);
  at(0.55);
  EXPECT_FLOAT_EQ(s.sniperHealth->health, 90);
  at(1.05);
  EXPECT_FLOAT_EQ(s.sniperHealth->health, 80);
  // A new sequence starts on the frame after the last one ended.
  at(5.2);  // ten blows: health 0 does not fail the level
  EXPECT_FLOAT_EQ(s.sniperHealth->health, 0);
  EXPECT_FALSE(s.manager->LevelFail->activeSelf());
  at(5.7);
  EXPECT_FLOAT_EQ(s.sniperHealth->health, -10);
  EXPECT_TRUE(s.manager->LevelFail->activeSelf());
}

TEST(HuntingTargets, NoBlowLandsWithinTwoSecondsOfATargetFirstComingIntoView) {
  {
    Chase s(3, false, /*grace=*/true);  // in front of the camera from its first step
    s.play(0);
    EXPECT_GE(s.ai->firstInView(), 0);
    EXPECT_LE(s.ai->firstInView(), s.started);
    // The blows due near 0.5, 1 and 1.5 s fall inside the grace of 2 s and must do nothing. The
    // next 0.7 s reach past the one due near 2.5 s.
    s.world.runFor(1.9);
    EXPECT_FLOAT_EQ(s.sniperHealth->health, 100) << "blows within the grace are withheld";
    s.world.runFor(0.7);
    EXPECT_LT(s.sniperHealth->health, 100) << "and land after it";
  }
  {
    // Three units away is still within reach, so it attacks without having been seen. A negative
    // firstInView stands for never in view.
    Chase s(-3, false, /*grace=*/true);  // behind the camera
    s.play(0);
    // The count runs on across tests, so only its change is compared.
    const int pulses = engine::haptics::pulses();
    s.world.runFor(0.6);
    EXPECT_LT(s.ai->firstInView(), 0);
    EXPECT_FLOAT_EQ(s.sniperHealth->health, 90) << "never in view: it strikes as usual";
    EXPECT_EQ(engine::haptics::pulses(), pulses + 1) << "the hit asks for a vibration";
  }
}

// A sequence once begun runs to its end: the kill comes at 0.6 s, yet the blow due at 1 s still
// takes the health from 90 to 80. No further sequence may follow.
TEST(HuntingTargets, AKillMidSequenceStillLandsItsBlowAndIsReportedOnce) {
  Chase s(3);
  s.play(0);
  s.world.runFor(0.6);  // first blow landed
  EXPECT_FLOAT_EQ(s.sniperHealth->health, 90);
  auto* damage = s.enemy->getComponent<DamageManager>();
  damage->isHitBodyTrue();
  damage->ApplyDamage(500, {}, 3, 0);
  s.world.runFor(0.5);
  EXPECT_FLOAT_EQ(s.sniperHealth->health, 80);
  s.world.runFor(1.3);  // the death branch is visited every frame
  // The level must count one kill however many frames the dead target lives on. Clearing deathCall
  // is what marks the report as made.
  EXPECT_EQ(s.sniperLevel->counter1, 1);
  EXPECT_FALSE(s.ai->deathCall);
  EXPECT_FALSE(s.enemy->getComponent<enemyNaviagtorScript>()->isEnabled());
  // The target still exists 1.8 s after the kill but is gone by 2.1 s, so from here it is looked
  // up by name and no longer through the pointer.
  s.world.runFor(0.3);
  EXPECT_EQ(korvane_test::firstCopyNamed(s.world, "SniperTarget", {s.sniperTarget}), nullptr);
  EXPECT_FLOAT_EQ(s.sniperHealth->health, 80);
}

// The same behaviour against the other rig, whose health is kept in CurrentHealth. Blows keep
// their timing and strength, so the first leaves 90.
TEST(HuntingTargets, AssaultTargetsHitTheFirstPersonRigAndItsDeathFailsTheLevel) {
  Chase s(3, true);
  s.play(1);
  s.world.runFor(0.6);
  EXPECT_FLOAT_EQ(s.assaultHealth->CurrentHealth, 90);
  EXPECT_FALSE(s.manager->LevelFail->activeSelf());
  s.world.runFor(5);
  EXPECT_LE(s.assaultHealth->CurrentHealth, 0);
  EXPECT_TRUE(s.manager->LevelFail->activeSelf());
  // False means that the outcome is settled.
  EXPECT_FALSE(s.manager->levelendcheck);
}

// The attack switched the agent off and nothing switches it on again. The rig ends up 33 units
// away, well beyond the chase limit of 10, yet the target stays where it is.
TEST(HuntingTargets, ATargetThatStepsBackOutOfReachAfterAnAttackIsNotFollowed) {
  Chase s(3);
  s.world.runFor(0.2);
  s.sniper->transform().setPosition({0, 0, -30});
  s.world.runFor(2);
  EXPECT_FALSE(s.agent->isEnabled());
  EXPECT_EQ(s.enemy->transform().position(), glm::vec3(0, 0, 3));
}

// The three stages build on each other: walking, hit and dead. A hit stops the steps but not the
// turning, and death stops the turning too.
TEST(HuntingWildlife, ARoamerWalksToItsGoalsStopsForGoodOnceHitAndStopsTurningOnceDead) {
  engine::World world;
  SceneObject* ground = world.createObject("Ground");
  // The box is one unit high and centred half a unit down, so its top lies at 0, where the
  // roamer's controller has its lower end.
  ground->transform().setPosition({0, -0.5f, 0});
  ground->addComponent<engine::BoxCollider>()->size = {1000, 1, 1000};
  SceneObject* roamer = world.createObject("Roamer");
  roamer->setActive(false);
  roamer->transform().setPosition({0, 0, 0});
  auto* controller = roamer->addComponent<engine::CharacterController>();
  controller->center = {0, 0.5f, 0};
  controller->height = 1;
  auto* damage = roamer->addComponent<DamageManager>();
  auto* enemy = roamer->addComponent<Enemy>();
  roamer->setActive(true);
  world.step();
  // Set after the first step, so that start-up cannot overwrite them. The value of timethink is
  // far above the five seconds this test runs.
  enemy->state = 0;
  enemy->targetPosition = {50, 0, 0};
  enemy->timethink = 1000;
  world.runFor(2);
  const glm::vec3 walked = roamer->transform().position();
  EXPECT_GT(walked.x, 3);
  EXPECT_TRUE(enemy->isGrounded);

  // The goal at x 50 is not reached yet, so only the hit can explain that the roamer stays where
  // it is.
  damage->isHit = true;
  world.runFor(1);
  EXPECT_NEAR(roamer->transform().position().x, walked.x, 1e-3);
  enemy->targetPosition = {0, 0, 80};  // still turns toward a new goal
  world.runFor(1);
  EXPECT_GT(roamer->transform().forward().z, 0.9f);

  // The new goal lies to the side of where the roamer faces, so any turning left would change its
  // forward direction within the second.
  damage->isDead = true;
  enemy->targetPosition = {-80, 0, 0};
  const glm::vec3 facing = roamer->transform().forward();
  world.runFor(1);
  EXPECT_NEAR(glm::distance(roamer->transform().forward(), facing), 0, 1e-4);
}

}  // namespace
