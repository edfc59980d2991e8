/*
 * Checks what a hit does to an enemy: health, head and body tallies, floating damage texts, health
 * bar, orb drop, kill report to the stage and on-screen markers. EnemyScene builds one enemy in
 * its own World, and shoot() sends a HitRecord up from a head or chest collider, so damage takes
 * the same path through the BodyPart's scale to the root. The tests then advance the world by set
 * times and read the outcome from the scene. The shot tallies are static and outlive a scene, so
 * they are compared with the values noted at construction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/EnemyCanvasControllerScript.h"
#include "game/combat/EnemyHealthAnalyzerScript.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/HitRecord.h"
#include "kits/ai/SoldierAI.h"

namespace {

using engine::SceneObject;
using kits::ai::BodyPart;
using kits::ai::CharacterHealth;
using kits::ai::HitRecord;

// An enemy as its template is built: motor, health, analyzer and markers on the root; a head
// and a chest collider; a canvas with three floating-text templates and a health bar; an orb
// template and the player target beside it.
struct EnemyScene {
  EnemyScene() {
    orb = world.createObject("Orb");
    // The template stays inactive, while the copy dropped at a death is expected to be active.
    orb->setActive(false);
    player = world.createObject("Player");
    player->transform().setPosition({0, 0, 10});
    // A stage with two slots: one kill does not move the level on.
    stage = world.createObject("Stage")->addComponent<levelTriggerObjectScript>();
    stage->CoverAgentSetupObj.resize(2);

    // The enemy is assembled inactive and started by activateNew further down, once its canvas,
    // orb and marker references are set. Started earlier, its components could run with those
    // fields still empty.
    enemy = world.createObjectInactive("Enemy");
    enemy->transform().setPosition({2, 0, 0});
    enemy->addComponent<kits::ai::CharacterMotor>();
    health = enemy->addComponent<CharacterHealth>();
    analyzer = enemy->addComponent<EnemyHealthAnalyzerScript>();
    markers = enemy->addComponent<enemyNaviagtorScript>();
    // Scale 2 makes a 20 damage head shot cost 40 health; the chest takes damage unscaled.
    head = addPart("Head", false, 2);
    chest = addPart("Chest", true, 1);

    SceneObject* canvas = world.createObjectInactive("Canvas", &enemy->transform());
    canvas->transform().setLocalPosition({0, 2, 0});
    canvas_ = canvas->addComponent<EnemyCanvasControllerScript>();
    texts = world.createObjectInactive("Texts", &canvas->transform());
    for (int i = 0; i < 3; ++i) {
      SceneObject* t = world.createObjectInactive("Text" + std::to_string(i), &texts->transform());
      // The text templates are switched off themselves, so that they stay hidden when the enemy is
      // activated and liveTexts() counts copies alone.
      t->setActive(false);
      t->transform().setLocalPosition({0, 0.5f, 0});
      t->addComponent<engine::ui::Text>();
      canvas_->HitText.emplace_back(t);
    }
    SceneObject* bar = world.createObjectInactive("Bar", &canvas->transform());
    // Hidden at the start, so barShown() turning true proves that a hit revealed the bar.
    bar->setActive(false);
    canvas_->HealthBar = bar->addComponent<engine::ui::Image>();

    analyzer->ECCS = canvas_;
    analyzer->OrbObject = orb;
    SceneObject* indicators = world.createObject("Indicators");
    onMarker = world.createObject("On", &indicators->transform());
    offMarker = world.createObject("Off", &indicators->transform());
    onMarker->addComponent<engine::ui::Image>();
    offMarker->addComponent<engine::ui::Image>();
    markers->go = enemy;
    markers->setIndicators(onMarker, offMarker, nullptr);
    world.activateNew(*enemy);

    // Gives the enemy the stage that counts its death and the player as its target. The step after
    // it lets the scene settle before the tallies are noted.
    analyzer->EnemySetter(stage, player);
    world.step();
    // These counters are static and carry over from earlier scenes, so heads() and bodies() report
    // the difference from here.
    headsBefore = Korvane_GameScoreManagerScript::HeadShoot;
    bodiesBefore = Korvane_GameScoreManagerScript::BodyShot;
  }

  SceneObject* addPart(const char* name, bool body, float scale) {
    SceneObject* g = world.createObjectInactive(name, &enemy->transform());
    auto* part = g->addComponent<BodyPart>();
    part->IsBodyShot = body;
    part->DamageScale = scale;
    return g;
  }
  void shoot(SceneObject* part, float damage) {
    HitRecord hit;
    hit.damage = damage;
    // The message starts at the collider and climbs to the root, so the part that was hit decides
    // the scale and which tally goes up.
    part->sendByNameUpwards(BodyPart::kHitMessage, hit);
  }
  // Floating texts now alive, by name.
  std::vector<std::string> liveTexts() const {
    std::vector<std::string> names;
    for (engine::Transform* t : texts->transform().children())
      if (t->sceneObject()->activeSelf() && !t->sceneObject()->destroyPending())
        names.push_back(t->sceneObject()->name);
    return names;
  }
  std::size_t orbCopies() const {
    std::size_t n = 0;
    for (SceneObject* g : world.objectsInOrder())
      if (g->name == "Orb" && g != orb && !g->destroyPending()) ++n;
    return n;
  }
  int heads() const { return Korvane_GameScoreManagerScript::HeadShoot - headsBefore; }
  int bodies() const { return Korvane_GameScoreManagerScript::BodyShot - bodiesBefore; }
  bool barShown() const { return canvas_->HealthBar->sceneObject()->activeSelf(); }

  // The pointers below refer to objects made in this world and are valid only as long as it lives.
  engine::World world;
  SceneObject* orb = nullptr;
  SceneObject* player = nullptr;
  levelTriggerObjectScript* stage = nullptr;
  SceneObject* enemy = nullptr;
  CharacterHealth* health = nullptr;
  EnemyHealthAnalyzerScript* analyzer = nullptr;
  enemyNaviagtorScript* markers = nullptr;
  SceneObject* head = nullptr;
  SceneObject* chest = nullptr;
  EnemyCanvasControllerScript* canvas_ = nullptr;
  SceneObject* texts = nullptr;
  SceneObject* onMarker = nullptr;
  SceneObject* offMarker = nullptr;
  int headsBefore = 0;
  int bodiesBefore = 0;
};

// GoogleTest constructs a new fixture for each test, so each starts with a fresh enemy at full
// health. Table tests that need a fresh enemy per row build their own EnemyScene as well.
class EnemyFixture : public ::testing::Test, public EnemyScene {};

TEST_F(EnemyFixture, SecondHitInsideTheGateOnlyCountsTheShot) {
  struct Case {
    const char* part;
    float healthAfter;
    int heads;
    int bodies;
  };
  // Both shots are tallied, but one alone costs health: the head row goes 100 - 20 * 2 = 60 and
  // the chest row 100 - 20 = 80.
  const Case cases[] = {{"Head", 60, 2, 0}, {"Chest", 80, 0, 2}};
  for (const Case& c : cases) {
    EnemyScene s;
    SceneObject* part = std::string(c.part) == "Head" ? s.head : s.chest;
    s.shoot(part, 20);
    // 0.05 s is short enough for the second hit to be held back; the 0.2 s waits in the tests
    // below are long enough for the next hit to count.
    s.world.runFor(0.05);
    s.shoot(part, 20);
    EXPECT_FLOAT_EQ(s.health->Health, c.healthAfter) << c.part;
    EXPECT_EQ(s.liveTexts().size(), 1u) << c.part;
    EXPECT_EQ(s.heads(), c.heads) << c.part;
    EXPECT_EQ(s.bodies(), c.bodies) << c.part;
  }
}

TEST_F(EnemyFixture, BarShowsTheHealthStandingBeforeEachHit) {
  struct Hit {
    float damage;
    float fill;
  };
  // The fill is the health before the hit over the total: 100, 75 and 50 of 100. The last hit
  // therefore shows 0.5 although it leaves the health at 0.
  const Hit hits[] = {{25, 1}, {25, 0.75f}, {50, 0.5f}};
  for (const Hit& h : hits) {
    shoot(chest, h.damage);
    EXPECT_FLOAT_EQ(canvas_->HealthBar->fillAmount(), h.fill);
    EXPECT_TRUE(barShown());
    world.runFor(0.2);
  }
  EXPECT_FLOAT_EQ(health->Health, 0);
}

TEST_F(EnemyFixture, FloatingTextsUseTheTemplatesInTurn) {
  const char* expected[] = {"Text0", "Text1", "Text2", "Text0"};
  for (const char* name : expected) {
    // A new copy is appended as the last child, so the old child count is its index.
    const std::size_t before = texts->transform().childCount();
    shoot(chest, 12.5f);
    ASSERT_EQ(texts->transform().childCount(), before + 1);
    SceneObject* copy = texts->transform().child(before)->sceneObject();
    EXPECT_EQ(copy->name, name);
    EXPECT_EQ(copy->getComponent<engine::ui::Text>()->text, "12.5");
    EXPECT_TRUE(copy->activeSelf());
    world.runFor(0.2);
  }
  // The index of the next template wraps after three: four hits take it through 1, 2 and 0 to 1.
  EXPECT_EQ(canvas_->count, 1);
}

TEST_F(EnemyFixture, FloatingTextRisesThenGoes) {
  shoot(chest, 25);
  SceneObject* copy = texts->transform().children().back()->sceneObject();
  const float startY = copy->transform().position().y;
  // Canvas 2, plus template 0.5, plus the copy's own 0.5, gives 3.
  EXPECT_FLOAT_EQ(startY, 3);  // the template's local pose, applied under the template
  world.runFor(0.5);
  // Halfway through the rise the height depends on the frame step, hence the wider tolerance than
  // at the end.
  EXPECT_NEAR(copy->transform().position().y, startY + 0.1f, 0.01);
  world.runFor(0.6);
  // At 1.1 s the rise has stopped at 0.2; by 1.6 s the copy is gone.
  EXPECT_NEAR(copy->transform().position().y, startY + 0.2f, 1e-4);
  world.runFor(0.5);
  EXPECT_TRUE(liveTexts().empty());
}

TEST_F(EnemyFixture, BarHidesOneSecondAfterTheFirstHit) {
  shoot(chest, 10);
  world.runFor(0.5);
  shoot(chest, 10);
  // This is 0.95 s after the first hit, and the next check comes at 1.05 s. Had the second hit
  // restarted the timer, the bar would last until about 1.5 s.
  world.runFor(0.45);
  EXPECT_TRUE(barShown());
  world.runFor(0.1);
  EXPECT_FALSE(barShown());
}

TEST_F(EnemyFixture, DeathIsReportedOnceWithOneOrb) {
  struct Case {
    bool markersEnabled;
  };
  const Case cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    EnemyScene s;
    s.markers->setEnabled(c.markersEnabled);
    // 60 * 2 = 120 exceeds the 100 health, so one head shot kills.
    s.shoot(s.head, 60);
    s.world.step();
    EXPECT_EQ(s.stage->levelEnemyCount, 1);
    EXPECT_EQ(s.orbCopies(), 1u);
    EXPECT_FALSE(s.analyzer->checker);
    // An enabled marker script hides both markers at the death; a disabled one leaves them as they
    // were.
    EXPECT_EQ(s.onMarker->activeSelf(), !c.markersEnabled);
    EXPECT_EQ(s.offMarker->activeSelf(), !c.markersEnabled);

    s.world.runFor(5);  // the body stays; nothing more is reported
    EXPECT_EQ(s.stage->levelEnemyCount, 1);
    EXPECT_EQ(s.orbCopies(), 1u);
    // Just over 10 s after the kill the dropped orb has expired, though it was still there at
    // about 5 s.
    s.world.runFor(5.1);
    EXPECT_EQ(s.orbCopies(), 0u);
  }
}

TEST_F(EnemyFixture, OrbDropsHalfAUnitAboveTheEnemy) {
  shoot(head, 60);
  world.step();
  for (SceneObject* g : world.objectsInOrder())
    if (g->name == "Orb" && g != orb) {
      // The enemy stands at (2, 0, 0), so the orb belongs at (2, 0.5, 0).
      EXPECT_EQ(g->transform().position(), glm::vec3(2, 0.5f, 0));
      EXPECT_TRUE(g->activeSelf());
    }
}

TEST_F(EnemyFixture, HitOnADeadEnemyChangesNothingButTheTally) {
  shoot(head, 60);
  // Waits well past the hit gate, so it is the enemy's death that keeps the chest shot from having
  // an effect, not the gate.
  world.runFor(0.5);
  const std::size_t textsBefore = texts->transform().childCount();
  shoot(chest, 30);
  world.step();
  EXPECT_FLOAT_EQ(health->Health, 0);
  EXPECT_EQ(texts->transform().childCount(), textsBefore);
  EXPECT_EQ(stage->levelEnemyCount, 1);
  EXPECT_EQ(heads(), 1);
  EXPECT_EQ(bodies(), 1);
}

TEST_F(EnemyFixture, SetterGivesTheSoldierItsTarget) {
  auto* soldier = enemy->addComponent<kits::ai::SoldierAI>();
  // Called again because the soldier was added after the constructor's call and has not been given
  // a target yet.
  analyzer->EnemySetter(stage, player);
  EXPECT_EQ(soldier->Target.get(), player);
  EXPECT_EQ(analyzer->target.get(), player);
  EXPECT_FLOAT_EQ(analyzer->GetHealth(), 100);
  EXPECT_FLOAT_EQ(analyzer->totalhealth, 100);
}

TEST_F(EnemyFixture, CopyOfTheTemplateReportsThroughItsOwnParts) {
  SceneObject* copy = world.instantiate(*enemy, {5, 0, 5}, {1, 0, 0, 0});
  auto* copyAnalyzer = copy->getComponent<EnemyHealthAnalyzerScript>();
  // References inside the copied tree must point into the copy. If the canvas were shared, hitting
  // the copy would show the original enemy's bar.
  ASSERT_NE(copyAnalyzer->ECCS.get(), canvas_);
  copyAnalyzer->EnemySetter(stage, player);
  world.step();
  // The chest is looked up under the copy, so the hit climbs to the copy's root: 100 - 40 = 60
  // there, while the original keeps 100.
  shoot(copy->transform().find("Chest")->sceneObject(), 40);
  EXPECT_FLOAT_EQ(copy->getComponent<CharacterHealth>()->Health, 60);
  EXPECT_FLOAT_EQ(health->Health, 100);
  EXPECT_TRUE(copyAnalyzer->ECCS->HealthBar->sceneObject()->activeSelf());
  EXPECT_FALSE(barShown());
}

TEST(EnemyCanvas, DamageIsWrittenAsAPlainNumber) {
  struct Case {
    float damage;
    const char* text;
  };
  // The expected texts have at most seven significant digits and no trailing zeros, so 0.1f reads
  // "0.1" rather than exposing its binary rounding.
  const Case cases[] = {
      {25, "25"}, {12.5f, "12.5"}, {0.1f, "0.1"}, {33.333332f, "33.33333"}, {1000, "1000"}};
  for (const Case& c : cases)
    EXPECT_EQ(EnemyCanvasControllerScript::damageText(c.damage), c.text) << c.damage;
}

}  // namespace
