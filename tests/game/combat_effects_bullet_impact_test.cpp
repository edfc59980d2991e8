/*
 * Checks what a bullet does to the thing it strikes: the damage message it sends and the blood or
 * hole it leaves behind. Some tests call the hit handling directly with a made-up ray hit, others
 * fire a copy of a bullet template and let it fly into a box. A small recording behaviour collects
 * the messages, while real body parts and health show the effect of the damage. Settings go onto
 * the template before firing, and cases that share a world remove their objects before the next
 * one begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/BulletImpact.h"
#include "game/state/Korvane_GameScoreManagerScript.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/HitRecord.h"
#include "kits/bullet/AS_Bullet.h"
#include "tests/support/Copies.h"

// Records the hit records that arrive under "ApplyHit" and the do-hit messages.
class ImpactTestHitLog : public engine::Behaviour {
 public:
  // Binds the message names to the methods. Messages are sent by name, so a bullet reaches hit()
  // only while its DamageMethodName is "ApplyHit".
  static void describe(engine::TypeInfo<ImpactTestHitLog>& t) {
    t.operation("ApplyHit", &ImpactTestHitLog::hit).operation("DoHit", &ImpactTestHitLog::doHit);
  }
  void hit(kits::ai::HitRecord record) { records.push_back(record); }
  void doHit() { ++doHits; }
  std::vector<kits::ai::HitRecord> records;
  int doHits = 0;
};
KORVANE_REGISTER(ImpactTestHitLog)

namespace {

using kits::bullet::AS_Bullet;

// The tolerance can be narrowed: a hole scale of 0.02 is compared to within 1e-5, because 1e-3
// would let a deviation of five percent pass.
void expectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what, float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

// A bullet flying along +Z from the origin (one unit per frame) with blood and hole
// templates, and objects to hit.
class BulletImpact : public ::testing::Test {
 protected:
  void SetUp() override {
    // Preferences are reached through static calls and do not belong to the world, so the key is
    // removed before and after each test to keep one test's chapter out of the next.
    engine::Prefs::deleteKey("w");
    blood = hidden("Blood");
    hole = hidden("Hole");
    bulletTemplate = hidden("Bullet");
    auto* b = bulletTemplate->addComponent<AS_Bullet>();
    b->Speed = 60;
    b->BloodEffect = blood;
    b->BulletHole = hole;
  }
  void TearDown() override { engine::Prefs::deleteKey("w"); }

  // Templates exist in the world but stay inactive, so they take no part in it. The tests expect
  // the copies made from them to be active.
  engine::SceneObject* hidden(const std::string& name) {
    engine::SceneObject* g = world.createObject(name);
    g->setActive(false);
    return g;
  }
  engine::SceneObject* box(const std::string& name, const std::string& tag, glm::vec3 at,
                           engine::SceneObject* parent = nullptr) {
    engine::SceneObject* g = world.createObject(name, parent ? &parent->transform() : nullptr);
    g->tag = tag;
    g->transform().setPosition(at);
    // The box is one unit deep, which puts its near face half a unit before its centre unless the
    // object is scaled.
    g->addComponent<engine::BoxCollider>()->size = {2, 2, 1};
    return g;
  }
  // Gives access to the template and not to a bullet in flight, so changes have to be made before
  // fire() is called.
  AS_Bullet& settings() { return *bulletTemplate->getComponent<AS_Bullet>(); }
  AS_Bullet* fire() {
    return AS_Bullet::Fire(*bulletTemplate, {0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr);
  }
  // A hit on `object`'s near face, handed straight to the game's hit handling.
  void hitDirectly(AS_Bullet& bullet, engine::SceneObject& object) {
    engine::RayHit hit;
    hit.sceneObject = &object;
    hit.collider = object.getComponent<engine::BoxCollider>();
    hit.transform = &object.transform();
    // Half the box depth towards the shooter: for a box at z = 10 the point lies at z = 9.5, and
    // the normal faces back along the flight.
    hit.point = object.transform().position() - glm::vec3(0, 0, 0.5f);
    hit.normal = {0, 0, -1};
    bullet_impact::apply(bullet, hit);
  }

  engine::World world;
  engine::SceneObject* blood = nullptr;
  engine::SceneObject* hole = nullptr;
  engine::SceneObject* bulletTemplate = nullptr;
};

TEST_F(BulletImpact, DamageIsAWholeNumberFrom30To49AndNothingElse) {
  engine::SceneObject* soldier = world.createObject("Soldier");
  auto* log = soldier->addComponent<ImpactTestHitLog>();
  // The head is a child of the soldier and carries no log itself, so a record can only arrive if
  // the message climbs from the struck object to its parents.
  engine::SceneObject* head = box("Head", "Enemy", {0, 0, 10}, soldier);
  AS_Bullet* bullet = fire();
  // Set on the fired bullet, since the copy has already been made from the template.
  bullet->DamageMethodName = "ApplyHit";
  auto* doHitLog = bullet->sceneObject()->addComponent<ImpactTestHitLog>();
  // There are 20 possible values. If they are equally likely, the chance that 400 shots miss a
  // given one is 0.95 to the power of 400, about one in a billion, so both ends can be demanded
  // below.
  for (int shot = 0; shot < 400; ++shot) hitDirectly(*bullet, *head);

  ASSERT_EQ(log->records.size(), 400u) << "sent upwards from the hit collider";
  EXPECT_EQ(doHitLog->doHits, 400) << "do-hit sent upwards from the bullet";
  std::vector<int> seen;
  for (const kits::ai::HitRecord& r : log->records) {
    // The cast drops any fraction, so the two sides are equal only for a whole number.
    EXPECT_EQ(r.damage, static_cast<float>(static_cast<int>(r.damage)));
    seen.push_back(static_cast<int>(r.damage));
    EXPECT_EQ(r.point, glm::vec3(0));
    EXPECT_EQ(r.direction, glm::vec3(0));
    EXPECT_FALSE(r.attacker);
    EXPECT_EQ(r.type, 0);
  }
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 30);
  EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 49);
}

TEST_F(BulletImpact, ReachesTheBodyPartsOnlyUnderTheirMessageName) {
  struct Case {
    const char* message;
    bool damaged;
  };
  const Case cases[] = {{kits::ai::BodyPart::kHitMessage, true}, {"ApplyDamage", false}};
  for (const Case& c : cases) {
    // The counter is static and outlives the world, hence the reset before each case and once more
    // after the loop.
    Korvane_GameScoreManagerScript::HeadShoot = 0;
    engine::SceneObject* soldier = world.createObject("Soldier");
    soldier->addComponent<kits::ai::CharacterMotor>();
    auto* health = soldier->addComponent<kits::ai::CharacterHealth>();
    engine::SceneObject* head = box("Head", "Enemy", {0, 0, 10}, soldier);
    auto* part = head->addComponent<kits::ai::BodyPart>();
    part->DamageScale = 2;
    // Lets a hit on this part count as a head shot, which the counter confirms below.
    part->IsBodyShot = false;
    settings().DamageMethodName = c.message;
    fire();
    // The near face is at z = 9.5 and the bullet covers one unit per frame, so 12 frames leave a
    // small margin.
    world.runFrames(12);
    if (c.damaged) {
      // 100 − 2 × (30 … 49)
      EXPECT_GE(health->Health, 2) << c.message;
      EXPECT_LE(health->Health, 40) << c.message;
      EXPECT_EQ(Korvane_GameScoreManagerScript::HeadShoot, 1) << c.message;
    } else {
      EXPECT_FLOAT_EQ(health->Health, 100) << c.message;
      EXPECT_EQ(Korvane_GameScoreManagerScript::HeadShoot, 0) << c.message;
    }
    // Removed so that the next case's bullet meets its own soldier and not this one at the same
    // spot.
    world.destroy(soldier);
    world.step();
  }
  Korvane_GameScoreManagerScript::HeadShoot = 0;
}

TEST_F(BulletImpact, HoleScaleByChapterAndItsTwoSecondLife) {
  struct Case {
    int chapter;
    float scale;
  };
  // The cases lie on both sides of the change: chapters 0 to 2 give 0.1, chapters 3 to 5 give
  // 0.02.
  const Case cases[] = {{0, 0.1f}, {1, 0.1f}, {2, 0.1f}, {3, 0.02f}, {4, 0.02f}, {5, 0.02f}};
  for (const Case& c : cases) {
    engine::Prefs::setInt("w", c.chapter);
    engine::SceneObject* wall = box("Wall", "enviroment", {0, 0, 6});
    // The hole becomes a child of the wall, so the wall's scale would double it. The check of the
    // world scale shows that this is compensated. The scaling also makes the wall two units deep,
    // with its near face at 6 - 1 = 5.
    wall->transform().setLocalScale({2, 2, 2});
    fire();
    world.runFrames(6);
    engine::Transform* mark = wall->transform().find("Hole");
    ASSERT_NE(mark, nullptr) << "chapter " << c.chapter;
    // A reference that turns empty once the object is destroyed, whereas the plain pointer would
    // dangle.
    engine::Ref<engine::SceneObject> markObject(mark->sceneObject());
    EXPECT_TRUE(markObject->activeInHierarchy());
    const std::string what = "chapter " + std::to_string(c.chapter);
    expectNear(mark->lossyScale(), glm::vec3(c.scale), what, 1e-5f);
    expectNear(mark->position(), {0, 0, 5}, what);  // the wall's near face
    expectNear(mark->up(), {0, 0, -1}, what);       // along the surface normal
    // 1.9 seconds and then 0.2 more bracket the two-second life.
    world.runFor(1.9);
    EXPECT_TRUE(markObject) << what;
    world.runFor(0.2);
    EXPECT_FALSE(markObject) << what << ": gone after 2 seconds";
    world.destroy(wall);
    world.step();
  }
}

TEST_F(BulletImpact, MarksByWhatWasHit) {
  struct Case {
    const char* tag;
    bool withTemplates;
    bool blood, hole;
  };
  const Case cases[] = {
      {"Enemy", true, true, false},     {"enviroment", true, false, true},
      {"Untagged", true, false, false}, {"Stone", true, false, false},
      {"Enemy", false, false, false},   {"enviroment", false, false, false},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.tag) + (c.withTemplates ? "" : " without templates");
    engine::SceneObject* thing = box("Thing", c.tag, {0, 0, 6});
    // Set anew for every case, because the template keeps what the case before assigned.
    settings().BloodEffect = c.withTemplates ? blood : nullptr;
    settings().BulletHole = c.withTemplates ? hole : nullptr;
    fire();
    world.runFrames(6);
    // The hidden template carries the same name, so it is passed along to be left out of the
    // search.
    engine::SceneObject* drop = korvane_test::firstCopyNamed(world, "Blood", {blood});
    EXPECT_EQ(drop != nullptr, c.blood) << what;
    if (drop) {
      expectNear(drop->transform().position(), {0, 2, 6}, what + ": 2 above the hit object");
      // The dot product of two unit quaternions is 1 when they are equal, so this demands an
      // unrotated copy.
      EXPECT_FLOAT_EQ(glm::dot(drop->transform().rotation(), glm::quat(1, 0, 0, 0)), 1) << what;
      EXPECT_TRUE(drop->activeInHierarchy()) << what;
      // The blood is not attached to the object it came from. Left in place, it would be found
      // again by the next case; a hole goes away with its parent.
      world.destroy(drop);
    }
    EXPECT_EQ(thing->transform().find("Hole") != nullptr, c.hole) << what;
    world.destroy(thing);
    world.step();
  }
}

}  // namespace
