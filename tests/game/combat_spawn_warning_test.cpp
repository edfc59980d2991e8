// The spawn warning: an enemy that appears out of view gets a marker at the screen edge on
// its side and a sound; one that appears in view, or comes into view, gets none.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/combat/SpawnWarning.h"
#include "game/hunting/EnemyAIScript.h"

namespace {

using engine::SceneObject;

// A camera at the origin and two hidden markers. With just two, a third warning at the same time
// has to take over a marker already in use.
struct WarningScene {
  WarningScene() {
    // A fixed step makes enemies added one after another appear 1/60 s apart, which the sound test
    // relies on.
    world.setFrameStep(1.0 / 60);
    world.createObject("Camera")->addComponent<engine::Camera>();  // at 0, facing +Z
    SceneObject* holder = world.createObject("SpawnWarning");
    source = holder->addComponent<engine::AudioSource>();
    source->playWhenEnabled = false;
    warning = holder->addComponent<SpawnWarning>();
    warning->AlertClip = "spawn_alert_beep";
    for (int i = 0; i < 2; ++i) {
      SceneObject* m = world.createObject("Marker" + std::to_string(i), &holder->transform());
      m->setActive(false);
      warning->Markers.emplace_back(m->addComponent<engine::ui::Image>());
    }
    world.step();
  }
  // Steps the world once, so the warning has already reacted to the enemy when this returns.
  SceneObject* enemyAt(glm::vec3 where) {
    SceneObject* e = world.createObject("Target");
    e->transform().setPosition(where);
    e->addComponent<EnemyAIScript>();
    world.step();
    return e;
  }
  bool shown(int m) const { return warning->Markers[m]->sceneObject()->activeSelf(); }
  glm::vec2 where(int m) const {
    const auto* rect = warning->Markers[m]->sceneObject()->getComponent<engine::ui::UiRect>();
    return rect->position;
  }
  engine::World world;
  engine::AudioSource* source = nullptr;
  SpawnWarning* warning = nullptr;
};

TEST(SpawnWarning, AnEnemyBehindIsMarkedAtTheEdgeOnItsSideAndSoundedOneInFrontIsNot) {
  WarningScene s;
  // Straight ahead of the camera and so in view: no count, marker or sound.
  s.enemyAt({0, 0, 20});
  EXPECT_EQ(s.warning->announced(), 0);
  EXPECT_FALSE(s.shown(0));
  EXPECT_EQ(s.source->oneShotCount(), 0);

  s.enemyAt({30, 0, 1});  // to the right, outside the view
  EXPECT_EQ(s.warning->announced(), 1);
  ASSERT_TRUE(s.shown(0));
  EXPECT_FALSE(s.shown(1));
  const glm::vec2 screen = s.world.screenSize();
  EXPECT_NEAR(s.where(0).x, screen.x - s.warning->EdgeMargin, 1) << "pinned at the right edge";
  EXPECT_EQ(s.source->oneShotCount(), 1);
  EXPECT_EQ(s.source->recentOneShots().back(), "spawn_alert_beep");
  // Runs just past the display time. The enemy is still out of view then, yet it must not be
  // announced again.
  s.world.runFor(s.warning->ShowSeconds + 0.1);
  EXPECT_FALSE(s.shown(0)) << "the warning ends after its time";
  EXPECT_EQ(s.warning->announced(), 1) << "an enemy is announced once";
}

// Four enemies are announced but two sounds play. The second enemy follows the first within a few
// frames and stays silent; after the 0.5 s pause the third sounds again, and the fourth, one frame
// later, does not.
TEST(SpawnWarning, TheMarkerGoesWhenTheEnemyComesIntoViewAndTheOldestGivesItsMarkerUp) {
  WarningScene s;
  SceneObject* left = s.enemyAt({-30, 0, 1});
  ASSERT_TRUE(s.shown(0));
  EXPECT_NEAR(s.where(0).x, s.warning->EdgeMargin, 1) << "pinned at the left edge";
  // The same enemy moves in front of the camera, which must free its marker on the next step
  // instead of after the display time.
  left->transform().setPosition({0, 0, 15});
  s.world.step();
  EXPECT_FALSE(s.shown(0)) << "in view: no more warning";

  s.enemyAt({0, 0, -10});
  s.world.runFor(0.5);
  s.enemyAt({30, 0, -5});
  // Both markers are taken by now, so this enemy gets the one that has been shown longest.
  s.enemyAt({-30, 0, -5});
  EXPECT_EQ(s.warning->announced(), 4);
  EXPECT_TRUE(s.shown(0));
  EXPECT_TRUE(s.shown(1));
  EXPECT_EQ(s.source->oneShotCount(), 2) << "sounds close together play once";
}

}  // namespace
