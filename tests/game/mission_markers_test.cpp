/*
 * Checks where the screen markers of an enemy or an objective go and which of the two images
 * shows. One templated scene serves both tracker scripts, so a single table covers margins of 10
 * and 200 pixels. The first test hands screen points straight to the placing method; most others
 * move the enemy and step the world, which runs the tracker. Marker images start without a
 * rectangle, so finding one later means a marker was placed.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/mission/LevelTriggerNavigationScript.h"
#include "game/mission/ScreenMarkers.h"
#include "game/mission/enemyNaviagtorScript.h"

namespace {

using engine::SceneObject;

// The position equals a screen point only while the anchor is (0, 0), so that is checked too. A
// marker that was never placed has no rectangle: this records a failure and yields (0, 0) instead
// of dereferencing null.
glm::vec2 markerAt(const engine::ui::Image& image) {
  const auto* rect = image.sceneObject()->getComponent<engine::ui::UiRect>();
  EXPECT_NE(rect, nullptr);
  if (!rect) return {0, 0};
  EXPECT_EQ(rect->anchor, glm::vec2(0, 0));
  return rect->position;
}

// A 1920 x 1080 screen, a camera at the origin looking along +Z, a tracked enemy and a pair of
// marker images under a full-screen container.
template <class Tracker>
struct MarkerScene {
  MarkerScene() {
    world.setScreenSize({1920, 1080});
    camera = world.createObject("Camera")->addComponent<engine::Camera>();
    enemy = world.createObject("Enemy");
    SceneObject* container = world.createObject("Indicators");
    container->addComponent<engine::ui::UiRect>()->anchor = {0, 0};
    onScreen = makeMarker("OnScreen", *container);
    offScreen = makeMarker("OffScreen", *container);
    tracker = enemy->addComponent<Tracker>();
    tracker->go = enemy;
    // This switches both images on, so a fresh scene shows both until the first step picks one.
    tracker->setIndicators(onScreen->sceneObject(), offScreen->sceneObject(), camera);
  }
  // Created inactive, so that a marker found active later was switched on by the tracker. It gets
  // no UiRect; placing the marker brings one.
  engine::ui::Image* makeMarker(const char* name, SceneObject& parent) {
    SceneObject* g = world.createObject(name, &parent.transform());
    g->setActive(false);
    return g->addComponent<engine::ui::Image>();
  }
  // Puts the enemy where the camera projects it to screen point p.
  void placeEnemyAt(const glm::vec3& p) {
    // p holds pixels in x and y and the depth in z; a negative depth lies behind the camera.
    // Projecting back returns p up to rounding, hence the 0.05 tolerances.
    enemy->transform().setPosition(camera->screenToWorldPoint(p));
  }
  bool shown(const engine::ui::Image* image) const { return image->sceneObject()->activeSelf(); }

  engine::World world;
  engine::Camera* camera = nullptr;
  SceneObject* enemy = nullptr;
  engine::ui::Image* onScreen = nullptr;
  engine::ui::Image* offScreen = nullptr;
  Tracker* tracker = nullptr;
};

struct PlacementCase {
  glm::vec3 p;
  bool onScreen;
  glm::vec2 enemyMarker;    // margin 10
  glm::vec2 triggerMarker;  // margin 200
};
// An x of 2500 is pinned to 1920 - 10 = 1910 or 1920 - 200 = 1720, and a y of 1500 to 1070 or 880.
// An x of exactly 0 already counts as off screen, yet its marker stays at 0. With a negative
// depth, (300, 200) is off screen although it lies within the screen's bounds.
const PlacementCase kPlacements[] = {
    {{960, 540, 12}, true, {960, 540}, {960, 540}},
    {{0, 540, 12}, false, {0, 540}, {0, 540}},
    {{2500, 300, 12}, false, {1910, 300}, {1720, 300}},
    {{-400, 1500, 12}, false, {10, 1070}, {200, 880}},
    {{300, 200, -5}, false, {10, 10}, {200, 200}},
    {{-300, 200, -5}, false, {-300, 10}, {-300, 200}},
};

TEST(MarkerPlacement, OnOrOffScreenAndWhereTheOffScreenMarkerIsPinned) {
  MarkerScene<enemyNaviagtorScript> enemy;
  MarkerScene<LevelTriggerNavigationScript> trigger;
  for (const PlacementCase& c : kPlacements) {
    EXPECT_EQ(screen_markers::isOnScreen(c.p, {1920, 1080}), c.onScreen) << c.p.x << "," << c.p.y;
    if (c.onScreen) continue;
    enemy.tracker->PlaceOffscreen(c.p);
    trigger.tracker->PlaceOffscreen(c.p);
    EXPECT_EQ(markerAt(*enemy.offScreen), c.enemyMarker) << c.p.x << "," << c.p.y;
    EXPECT_EQ(markerAt(*trigger.offScreen), c.triggerMarker) << c.p.x << "," << c.p.y;
  }
}

TEST(MarkerPlacement, EveryFrameOneMarkerShowsThroughTheCamera) {
  struct Case {
    glm::vec3 p;
    bool onScreen;
    glm::vec2 marker;
  };
  const Case cases[] = {
      {{960, 540, 12}, true, {960, 540}},
      {{2500, 300, 12}, false, {1910, 300}},
      {{300, 200, -5}, false, {10, 10}},
  };
  MarkerScene<enemyNaviagtorScript> s;
  for (const Case& c : cases) {
    s.placeEnemyAt(c.p);
    s.world.step();
    EXPECT_EQ(s.shown(s.onScreen), c.onScreen);
    EXPECT_EQ(s.shown(s.offScreen), !c.onScreen);
    const glm::vec2 at = markerAt(c.onScreen ? *s.onScreen : *s.offScreen);
    EXPECT_NEAR(glm::length(at - c.marker), 0, 0.05) << c.p.x << "," << c.p.y;
  }
}

TEST(MarkerPlacement, SwitchingOffStopsPlacingUntilSwitchedOnAgain) {
  MarkerScene<enemyNaviagtorScript> s;
  s.placeEnemyAt({960, 540, 12});
  s.world.step();
  s.tracker->DeActivateIndicators();
  s.placeEnemyAt({500, 500, 12});
  s.world.step();
  EXPECT_FALSE(s.shown(s.onScreen));
  EXPECT_FALSE(s.shown(s.offScreen));
  // Still at the old 960 although the enemy now projects to x = 500. The first step after
  // switching on again catches up with it.
  EXPECT_NEAR(markerAt(*s.onScreen).x, 960, 0.05);

  s.tracker->ActivateIndicators();
  s.world.step();
  EXPECT_TRUE(s.shown(s.onScreen));
  EXPECT_FALSE(s.shown(s.offScreen));
  EXPECT_NEAR(markerAt(*s.onScreen).x, 500, 0.05);
}

TEST(MarkerPlacement, NavigationOffKeepsTheObjectsButStopsDrawing) {
  MarkerScene<enemyNaviagtorScript> s;
  // Unlike DeActivateIndicators, this leaves the objects active and disables their image
  // components.
  s.tracker->SetNaviagtiojnOff();
  EXPECT_TRUE(s.shown(s.onScreen));
  EXPECT_TRUE(s.shown(s.offScreen));
  EXPECT_FALSE(s.onScreen->isEnabled());
  EXPECT_FALSE(s.offScreen->isEnabled());
}

TEST(MarkerPlacement, SetIndicatorsShowsBothAndLeavesTheComponentAsItWas) {
  MarkerScene<enemyNaviagtorScript> s;
  s.tracker->setEnabled(false);
  auto* a = s.makeMarker("A", *s.onScreen->sceneObject()->transform().parent()->sceneObject());
  auto* b = s.makeMarker("B", *s.onScreen->sceneObject()->transform().parent()->sceneObject());
  s.tracker->setIndicators(a->sceneObject(), b->sceneObject(), s.camera);
  EXPECT_TRUE(s.shown(a));
  EXPECT_TRUE(s.shown(b));
  EXPECT_FALSE(s.tracker->isEnabled());
  EXPECT_EQ(s.tracker->OnScreenSprite.get(), a);
  EXPECT_EQ(s.tracker->OffScreenSprite.get(), b);
}

TEST(MarkerPlacement, ObjectiveMarkerWithMissingPartsPlacesNothing) {
  struct Case {
    const char* missing;
  };
  const Case cases[] = {{"go"}, {"OnScreenSprite"}, {"OffScreenSprite"}};
  for (const Case& c : cases) {
    MarkerScene<LevelTriggerNavigationScript> s;
    const std::string m = c.missing;
    if (m == "go") s.tracker->go = nullptr;
    if (m == "OnScreenSprite") s.tracker->OnScreenSprite = nullptr;
    if (m == "OffScreenSprite") s.tracker->OffScreenSprite = nullptr;
    s.placeEnemyAt({960, 540, 12});
    s.world.step();
    // No rectangle means never placed: losing any one of the three references stops both markers,
    // not just the one concerned.
    EXPECT_EQ(s.onScreen->sceneObject()->getComponent<engine::ui::UiRect>(), nullptr) << m;
    EXPECT_EQ(s.offScreen->sceneObject()->getComponent<engine::ui::UiRect>(), nullptr) << m;
  }
}

TEST(MarkerPlacement, HiddenEnemyKeepsItsMarkersWhereTheyWere) {
  MarkerScene<enemyNaviagtorScript> s;
  s.placeEnemyAt({960, 540, 12});
  s.world.step();
  // The tracker sits on the enemy, so hiding the enemy stops its per-frame work. Otherwise the
  // move to x = 2500 would swap the markers.
  s.enemy->setActive(false);
  s.placeEnemyAt({2500, 300, 12});
  s.world.step();
  EXPECT_TRUE(s.shown(s.onScreen));
  EXPECT_FALSE(s.shown(s.offScreen));
  EXPECT_NEAR(markerAt(*s.onScreen).x, 960, 0.05);
}

}  // namespace
