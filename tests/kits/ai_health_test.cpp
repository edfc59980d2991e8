/*
 * Tests the path of a hit on a character: a BodyPart scales it and passes it to CharacterHealth,
 * which filters it, relays it to the display, lowers the health and, at zero, makes the
 * CharacterMotor die. After an accepted hit a short gate drops further ones, so tests that hit
 * twice advance the world's clock between the hits. The shot observer is shared by all body parts
 * and outlives a test, so whoever replaces it must put the old one back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/HitRecord.h"
#include "kits/ai/LivingCharacters.h"

// Stands in for the game's hit display: records each relayed amount and the health it saw.
class AiTestHitRelay : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AiTestHitRelay>& t) {
    // The hit display is reached by this operation name, not through a type, so the string must
    // match the one the health sends.
    t.operation("HealthTextShow", &AiTestHitRelay::show);
  }
  void show(float damage) {
    amounts.push_back(damage);
    // Reads the health during the call itself, which reveals whether the relay runs before or
    // after the subtraction.
    if (auto* h = getComponent<kits::ai::CharacterHealth>()) healthSeen.push_back(h->Health);
  }
  std::vector<float> amounts;
  std::vector<float> healthSeen;
};
KORVANE_REGISTER(AiTestHitRelay)

namespace {

using kits::ai::BodyPart;
using kits::ai::CharacterHealth;
using kits::ai::CharacterMotor;
using kits::ai::HitRecord;
using kits::ai::LivingCharacters;

class CharacterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installing an observer returns the one it replaces, kept here so that TearDown can restore
    // it.
    previousObserver = BodyPart::setShotObserver(nullptr);
    // Built inactive so that the health finds the relay when it is created, as in a copy.
    character = world.createObjectInactive("Soldier");
    motor = character->addComponent<CharacterMotor>();
    health = character->addComponent<CharacterHealth>();
    relay = character->addComponent<AiTestHitRelay>();
    world.activateNew(*character);
  }
  void TearDown() override { BodyPart::setShotObserver(previousObserver); }

  void runSeconds(double s) { world.runFor(s); }

  engine::World world;
  engine::SceneObject* character = nullptr;
  CharacterMotor* motor = nullptr;
  CharacterHealth* health = nullptr;
  AiTestHitRelay* relay = nullptr;
  BodyPart::ShotObserver previousObserver;
};

TEST_F(CharacterFixture, SecondHitInsideTheGateIsDropped) {
  struct Case {
    double gap;
    float healthAfter;
    std::size_t relayed;
  };
  // Two hits of 10 on 100 health: 0.05 s apart the second is dropped and 90 remains, while at 0.1
  // s the gate is already open again and 80 remains.
  const Case cases[] = {{0.05, 90, 1}, {0.1, 80, 2}, {0.25, 80, 2}};
  for (const Case& c : cases) {
    health->Health = 100;
    runSeconds(0.2);  // any earlier gate has reopened
    relay->amounts.clear();
    EXPECT_TRUE(health->takeDamage(10));
    runSeconds(c.gap);
    health->takeDamage(10);
    EXPECT_FLOAT_EQ(health->Health, c.healthAfter) << "gap " << c.gap;
    EXPECT_EQ(relay->amounts.size(), c.relayed) << "gap " << c.gap;
  }
}

TEST_F(CharacterFixture, RelaySeesTheAmountAsSentAndTheHealthBeforeIt) {
  health->DamageMultiplier = 2;
  // The multiplier applies to the subtraction only: 100 - 10 * 2 leaves 80, while the relay
  // receives the plain 10 and still sees 100.
  health->takeDamage(10);
  EXPECT_FLOAT_EQ(health->Health, 80);
  ASSERT_EQ(relay->amounts.size(), 1u);
  EXPECT_FLOAT_EQ(relay->amounts[0], 10);
  EXPECT_FLOAT_EQ(relay->healthSeen[0], 100);
}

TEST_F(CharacterFixture, DroppedHitsChangeNothing) {
  struct Case {
    const char* name;
    float health;
    bool takingDamage;
  };
  const Case cases[] = {{"already dead", 0, true}, {"not taking damage", 50, false}};
  for (const Case& c : cases) {
    health->Health = c.health;
    health->IsTakingDamage = c.takingDamage;
    relay->amounts.clear();
    EXPECT_FALSE(health->takeDamage(10)) << c.name;
    EXPECT_FLOAT_EQ(health->Health, c.health) << c.name;
    EXPECT_TRUE(relay->amounts.empty()) << c.name;
    // A hit that is refused must not close the gate, or it would block the next valid one.
    EXPECT_TRUE(health->HitGateOpen) << c.name;
  }
}

TEST_F(CharacterFixture, HealthClampsAtZeroAndTheMotorDiesOnce) {
  auto* animation = character->addComponent<engine::Animation>();
  // Automatic playback is off, so a current clip named death can only have been started by the
  // motor.
  animation->playAutomatically = false;
  animation->clips.push_back({"death", 2, false});
  auto* animator = character->addComponent<engine::Animator>();
  EXPECT_TRUE(LivingCharacters::contains(*motor));

  health->takeDamage(250);
  EXPECT_FLOAT_EQ(health->Health, 0);
  EXPECT_TRUE(motor->isDead());
  EXPECT_EQ(animation->currentClip(), "death");
  EXPECT_TRUE(animator->getBool("IsDead"));
  EXPECT_FALSE(LivingCharacters::contains(*motor));

  // Runs well past the two-second death clip, so a removal timed to its end would show.
  runSeconds(5);  // the body stays
  EXPECT_TRUE(character->activeInHierarchy());
  EXPECT_FALSE(character->destroyPending());
}

TEST_F(CharacterFixture, RegenerationWhileAliveUpToTheMaximum) {
  struct Case {
    float start;
    double seconds;
    float expected;
  };
  // Ten points a second: 50 rises to 60, 95 stops at the maximum of 100, and 0 stays 0 because
  // regeneration does not revive the dead.
  const Case cases[] = {{50, 1, 60}, {95, 1, 100}, {0, 1, 0}};
  health->Regeneration = 10;
  for (const Case& c : cases) {
    health->Health = c.start;
    runSeconds(c.seconds);
    EXPECT_NEAR(health->Health, c.expected, 0.05) << "from " << c.start;
  }
}

TEST_F(CharacterFixture, HidingDuringTheGateDoesNotLeaveItClosed) {
  health->takeDamage(10);
  // Deactivating the object cancels the timed step that would reopen the gate, so the gate has to
  // open by some other way or the character could never be hurt again.
  character->setActive(false);  // stops the reopening sequence
  runSeconds(0.5);
  character->setActive(true);
  EXPECT_TRUE(health->takeDamage(10));
  EXPECT_FLOAT_EQ(health->Health, 80);
}

TEST_F(CharacterFixture, BodyPartsScaleTheHitAndReportHeadOrBody) {
  struct Case {
    bool bodyShot;
    float scale;
    float healthAfter;
  };
  // A hit of 20 on 100 health: scale 2 takes 40 and leaves 60, scale 0.5 takes 10 and leaves 90.
  const Case cases[] = {{false, 2, 60}, {true, 0.5f, 90}};
  for (const Case& c : cases) {
    health->Health = 100;
    // Lets the gate closed by the previous case reopen; otherwise this case's first hit would be
    // dropped.
    runSeconds(0.2);
    auto* partObject = world.createObject("Part", &character->transform());
    auto* part = partObject->addComponent<BodyPart>();
    part->IsBodyShot = c.bodyShot;
    part->DamageScale = c.scale;
    std::vector<bool> reports;
    BodyPart::setShotObserver([&](bool body) { reports.push_back(body); });

    HitRecord hit;
    hit.damage = 20;
    EXPECT_TRUE(partObject->sendByNameUpwards(BodyPart::kHitMessage, hit));
    runSeconds(0.05);
    partObject->sendByNameUpwards(BodyPart::kDamageMessage, 20.0f);  // inside the gate

    EXPECT_FLOAT_EQ(health->Health, c.healthAfter);
    // Two reports for one loss of health: the observer hears of the second shot even though the
    // gate drops its damage.
    EXPECT_EQ(reports, (std::vector<bool>{c.bodyShot, c.bodyShot}));
    EXPECT_EQ(part->targetHealth(), health);
    world.destroyImmediate(partObject);
  }
}

TEST(BodyPart, WithoutHealthOnlyCountsTheShot) {
  engine::World world;
  auto* loose = world.createObject("Loose");
  auto* part = loose->addComponent<BodyPart>();
  int reports = 0;
  auto previous = BodyPart::setShotObserver([&](bool) { ++reports; });
  part->ApplyHitDamage(30);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(part->targetHealth(), nullptr);
  // This test has no fixture to restore the observer, and the lambda refers to a local counter, so
  // it must be replaced before the test returns.
  BodyPart::setShotObserver(std::move(previous));
}

}  // namespace
