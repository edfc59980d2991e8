/*
 * Checks the on-screen markers for opponents: a health bar over those the camera can see and an
 * arrow for those it cannot. One table test feeds viewport points straight into the arrow
 * placement, and the others run the display manager in a world and look at what a frame leaves
 * behind. The manager keeps two lists, one for bars and one for arrows, and a character moves
 * between them as it comes into sight or leaves it. Positions start as fractions of the screen and
 * are compared in pixels with y pointing up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/combat/EnemyArrowPlacement.h"
#include "game/combat/EnemyDisplayManager.h"
#include "kits/ai/Actor.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/HealthBar.h"

namespace {

using engine::SceneObject;

// Gives the signed angle used by the placement table, so a stored 315 reads as -45.
float zAngle(const SceneObject& g) {
  return engine::math::deltaAngle(0, g.transform().eulerAngles().z);
}

// The point of the screen a UI marker's pivot sits on.
glm::vec2 screenPoint(const SceneObject& g) {
  const auto* rect = g.getComponent<engine::ui::UiRect>();
  // The pivot is a fraction of the rectangle's size, so adding it to the lower corner gives the
  // same kind of point whatever pivot the template uses.
  const engine::ui::UiRect::Rect r = rect->screenRect();
  return r.min + rect->pivot * rect->size;
}

TEST(EnemyArrowPlacement, TheArrowsTable) {
  struct Case {
    const char* name;
    glm::vec3 viewport;
    glm::vec2 point;
    float angle;
  };
  // X and y are fractions of the screen, and a negative z lies behind the camera. Points behind
  // are mirrored first: 0.8 becomes 1 - 0.8 = 0.2, and 0.01 becomes 0.99. Then both values are
  // limited to 0.05 and 0.95. The angle follows from the side that was crossed: 0 for up, 90 for
  // left, -90 for right, 180 for down, with the corners in between. A point exactly on a limit
  // counts as inside and gets 0.
  const Case cases[] = {
      {"straight behind", {0.5f, 0.5f, -4}, {0.5f, 0.5f}, 0},
      {"behind, to the right: mirrored", {0.8f, 0.5f, -4}, {0.2f, 0.5f}, 0},
      {"behind, low and left: mirrored to high right", {0.01f, 0.02f, -4}, {0.95f, 0.95f}, -45},
      {"above left", {-0.3f, 1.4f, 5}, {0.05f, 0.95f}, 45},
      {"above", {0.5f, 1.2f, 5}, {0.5f, 0.95f}, 0},
      {"above right", {1.3f, 1.1f, 5}, {0.95f, 0.95f}, -45},
      {"left", {-0.5f, 0.3f, 5}, {0.05f, 0.3f}, 90},
      {"on screen but hidden", {0.3f, 0.6f, 5}, {0.3f, 0.6f}, 0},
      {"right", {1.5f, 0.7f, 5}, {0.95f, 0.7f}, -90},
      {"below left", {-0.2f, -0.4f, 5}, {0.05f, 0.05f}, 135},
      {"below", {0.4f, -0.1f, 5}, {0.4f, 0.05f}, 180},
      {"below right", {1.2f, -3, 5}, {0.95f, 0.05f}, -135},
      {"no main camera", {0, 0, 0}, {0.05f, 0.05f}, 135},
      {"on the edges", {0.05f, 0.95f, 1}, {0.05f, 0.95f}, 0},
  };
  for (const Case& c : cases) {
    const enemy_arrow::Placement p = enemy_arrow::place(c.viewport);
    EXPECT_NEAR(p.point.x, c.point.x, 1e-6f) << c.name;
    EXPECT_NEAR(p.point.y, c.point.y, 1e-6f) << c.name;
    EXPECT_FLOAT_EQ(p.angle, c.angle) << c.name;
  }
}

// A team-deathmatch panel on a 1920 × 1080 screen with a camera at the origin looking
// along +Z, and the player on side 1.
class EnemyMarkers : public ::testing::Test {
 protected:
  void SetUp() override {
    world.setScreenSize({1920, 1080});
    SceneObject* eye = world.createObject("Eye");
    eye->tag = "MainCamera";
    eye->addComponent<engine::Camera>();

    SceneObject* player = world.createObject("Player");
    playerActor = player->addComponent<kits::ai::Actor>();
    playerActor->Side = 1;

    // The templates are switched off after they are complete, so they are neither shown nor
    // updated, and the manager's copies bring the same components.
    barTemplate = world.createObject("Bar");
    barTemplate->addComponent<engine::ui::UiRect>();
    barTemplate->addComponent<engine::ui::Image>();
    barTemplate->addComponent<kits::ai::HealthBar>();
    barTemplate->setActive(false);
    arrowTemplate = world.createObject("Arrow");
    arrowTemplate->addComponent<engine::ui::UiRect>();
    arrowTemplate->addComponent<engine::ui::Image>();
    arrowTemplate->setActive(false);

    SceneObject* panel = world.createObject("Panel");
    // The panel is as large as the screen, so places within it can be compared directly with
    // screen pixels.
    panel->addComponent<engine::ui::UiRect>()->size = {1920, 1080};
    markers = panel->addComponent<EnemyDisplayManager>();
    markers->HealthPrototype = barTemplate;
    markers->ArrowPrototype = arrowTemplate;
    markers->Player = playerActor;
  }

  SceneObject* soldier(const std::string& name, glm::vec3 at, int side) {
    // Built whole before it comes into play, as a copy of a template is.
    SceneObject* g = world.createObjectInactive(name);
    g->transform().setPosition(at);
    g->addComponent<kits::ai::Actor>()->Side = side;
    g->addComponent<kits::ai::CharacterHealth>();
    g->addComponent<kits::ai::CharacterMotor>();
    world.activateNew(*g);
    return g;
  }
  // Returns null both when the character has no entry and when the entry's marker is gone, so a
  // test sees either as having no bar.
  SceneObject* barOf(const SceneObject* g) {
    EnemyMarkerEntry* e = EnemyDisplayManager::find(markers->_bars, g);
    return e ? e->marker.get() : nullptr;
  }
  SceneObject* arrowOf(const SceneObject* g) {
    EnemyMarkerEntry* e = EnemyDisplayManager::find(markers->_away, g);
    return e ? e->marker.get() : nullptr;
  }

  engine::World world;
  kits::ai::Actor* playerActor = nullptr;
  SceneObject* barTemplate = nullptr;
  SceneObject* arrowTemplate = nullptr;
  EnemyDisplayManager* markers = nullptr;
};

TEST_F(EnemyMarkers, SeenOpponentsGetBarsUnseenOnesArrowsTeammatesNothing) {
  SceneObject* ahead = soldier("Ahead", {0, 0, 10}, 2);
  SceneObject* behind = soldier("Behind", {0, 0, -10}, 2);
  // Stands as visibly as the opponent ahead, so the side alone explains why it gets no marker.
  SceneObject* mate = soldier("Mate", {2, 0, 10}, 1);
  world.step();

  SceneObject* bar = barOf(ahead);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->activeInHierarchy());
  EXPECT_EQ(bar->transform().parent(), markers->transform());
  EXPECT_EQ(bar->getComponent<kits::ai::HealthBar>()->Target.get(), ahead);
  // Screen point (960, 540) plus 0.1 of the screen height up.
  const glm::vec2 at = screenPoint(*bar);
  EXPECT_NEAR(at.x, 960, 1e-2f);
  EXPECT_NEAR(at.y, 648, 1e-2f);
  EXPECT_EQ(arrowOf(ahead), nullptr);

  SceneObject* arrow = arrowOf(behind);
  ASSERT_NE(arrow, nullptr);
  // A character has one kind of marker at a time: the one behind must be missing from the bars,
  // just as the one ahead is missing from the arrows.
  EXPECT_EQ(barOf(behind), nullptr);
  const glm::vec2 arrowAt = screenPoint(*arrow);
  EXPECT_NEAR(arrowAt.x, 960, 1e-2f) << "straight behind: the screen centre";
  EXPECT_NEAR(arrowAt.y, 540, 1e-2f);
  EXPECT_NEAR(zAngle(*arrow), 0, 1e-3f);

  EXPECT_EQ(barOf(mate), nullptr);
  EXPECT_EQ(arrowOf(mate), nullptr);

  // A second frame must reuse the markers. The same pointers and list sizes of 1 rule out that
  // they are made again or pile up.
  world.step();
  EXPECT_EQ(barOf(ahead), bar) << "kept while it stays in sight";
  EXPECT_EQ(arrowOf(behind), arrow);
  EXPECT_EQ(markers->_bars.size(), 1u);
  EXPECT_EQ(markers->_away.size(), 1u);
}

TEST_F(EnemyMarkers, LeavingSightSwapsTheBarForAnArrowInTheSamePass) {
  SceneObject* enemy = soldier("Enemy", {0, 0, 10}, 2);
  world.step();
  // A reference that turns empty shows that the bar object itself was destroyed, and not merely
  // dropped from the list.
  engine::Ref<SceneObject> bar = barOf(enemy);
  ASSERT_TRUE(bar);

  SceneObject* wall = world.createObject("Wall");
  // Placed halfway to the enemy and wider than the line of sight, so the enemy stays within the
  // view but is hidden.
  wall->transform().setPosition({0, 0, 5});
  wall->addComponent<engine::BoxCollider>()->size = {10, 10, 1};
  world.step();
  EXPECT_EQ(barOf(enemy), nullptr);
  EXPECT_FALSE(bar) << "its bar is removed";
  SceneObject* arrow = arrowOf(enemy);
  ASSERT_NE(arrow, nullptr) << "and an arrow made in the same pass";
  const glm::vec2 at = screenPoint(*arrow);
  EXPECT_NEAR(at.x, 960, 1e-2f) << "on screen but hidden: at its screen point";
  // The arrow sits on the enemy's own screen point at 540, without the lift of 108 pixels that
  // bars get.
  EXPECT_NEAR(at.y, 540, 1e-2f);

  engine::Ref<SceneObject> arrowRef = arrow;
  world.destroy(wall);
  // Two frames are allowed for the way back to a bar, while the change to an arrow above had to
  // happen within one.
  world.step();
  world.step();
  EXPECT_NE(barOf(enemy), nullptr);
  EXPECT_EQ(arrowOf(enemy), nullptr);
  EXPECT_FALSE(arrowRef);
}

// One character with a bar and one with an arrow die together, because the dead have to be cleared
// from both lists.
TEST_F(EnemyMarkers, DeadCharactersLoseTheirMarkersInTheNextPass) {
  SceneObject* seen = soldier("Seen", {0, 0, 10}, 2);
  SceneObject* unseen = soldier("Unseen", {0, 0, -10}, 2);
  world.step();
  engine::Ref<SceneObject> bar = barOf(seen);
  engine::Ref<SceneObject> arrow = arrowOf(unseen);
  ASSERT_TRUE(bar);
  ASSERT_TRUE(arrow);
  seen->getComponent<kits::ai::CharacterMotor>()->die();
  unseen->getComponent<kits::ai::CharacterMotor>()->die();
  world.step();
  EXPECT_FALSE(bar);
  EXPECT_FALSE(arrow);
  EXPECT_TRUE(markers->_bars.empty());
  EXPECT_TRUE(markers->_away.empty());
}

TEST_F(EnemyMarkers, WhoIsMarked) {
  struct Case {
    const char* name;
    bool playerSet;
    bool mateHasActor;
    std::size_t bars;
  };
  // Everyone stands in view, so the number of bars equals the number of marked characters. Without
  // a player there is no side to compare with and the teammate counts too, giving 2. Taking away
  // its Actor brings the number back to 1.
  const Case cases[] = {
      {"player set: only the opponent", true, true, 1},
      {"player unset: teammates too", false, true, 2},
      {"a character without a side is never marked", false, false, 1},
  };
  for (const Case& c : cases) {
    // Each case gets its own world, so markers and characters of one case cannot be counted in the
    // next. The fixture's own world is left unused.
    engine::World local;
    local.setScreenSize({1920, 1080});
    SceneObject* eye = local.createObject("Eye");
    eye->tag = "MainCamera";
    eye->addComponent<engine::Camera>();
    SceneObject* barT = local.createObject("Bar");
    barT->addComponent<kits::ai::HealthBar>();
    barT->setActive(false);
    auto* m = local.createObject("Panel")->addComponent<EnemyDisplayManager>();
    m->HealthPrototype = barT;
    auto* side = local.createObject("Player")->addComponent<kits::ai::Actor>();
    side->Side = 1;
    if (c.playerSet) m->Player = side;
    SceneObject* enemy = local.createObject("Enemy");
    enemy->transform().setPosition({0, 0, 10});
    enemy->addComponent<kits::ai::CharacterMotor>();
    enemy->addComponent<kits::ai::Actor>()->Side = 2;
    SceneObject* mate = local.createObject("Mate");
    mate->transform().setPosition({1, 0, 10});
    mate->addComponent<kits::ai::CharacterMotor>();
    if (c.mateHasActor) mate->addComponent<kits::ai::Actor>()->Side = 1;
    local.step();
    EXPECT_EQ(m->_bars.size(), c.bars) << c.name;
  }
}

TEST_F(EnemyMarkers, WithoutAMainCameraArrowsSitInTheBottomLeftCorner) {
  // The enemy stands straight ahead and would otherwise get a bar, so the missing camera alone
  // causes the arrow.
  world.find("/Eye")->getComponent<engine::Camera>()->setEnabled(false);
  SceneObject* enemy = soldier("Enemy", {0, 0, 10}, 2);
  world.step();
  EXPECT_EQ(barOf(enemy), nullptr) << "the in-sight test fails without a camera";
  SceneObject* arrow = arrowOf(enemy);
  ASSERT_NE(arrow, nullptr);
  const glm::vec2 at = screenPoint(*arrow);
  // With no camera the viewport point is (0, 0, 0), which is limited to 0.05 on both axes: 0.05 ×
  // 1920 = 96 and 0.05 × 1080 = 54.
  EXPECT_NEAR(at.x, 96, 1e-2f);
  EXPECT_NEAR(at.y, 54, 1e-2f);
  EXPECT_NEAR(zAngle(*arrow), 135, 1e-3f);
}

TEST_F(EnemyMarkers, NoTemplatesNoMarkers) {
  // With no template there is nothing to copy. The lists must stay empty as well, so no entries
  // without a marker are kept for characters ahead or behind.
  markers->HealthPrototype = nullptr;
  markers->ArrowPrototype = nullptr;
  soldier("Ahead", {0, 0, 10}, 2);
  soldier("Behind", {0, 0, -10}, 2);
  world.step();
  EXPECT_TRUE(markers->_bars.empty());
  EXPECT_TRUE(markers->_away.empty());
  EXPECT_EQ(markers->transform()->childCount(), 0u);
}

}  // namespace
