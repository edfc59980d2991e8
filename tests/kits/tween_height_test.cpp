/*
 * Checks a component that moves an object's height to a target over a given time, driving each
 * test's own world by simulated time and reading back the position and whether the component is
 * still there.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/tween/HeightTween.h"

namespace {

using kits::tween::HeightTween;

TEST(HeightTween, MovesLinearlyAndEndsAtTheTarget) {
  struct Case {
    double at;
    float y;
  };
  // From y = 1 to 1.2 in one second, 0.25 s gives 1 + 0.2 * 0.25 = 1.05; the 2.0 case checks that
  // the height holds after the end.
  const Case cases[] = {{0.25, 1.05f}, {0.5, 1.1f}, {1.0, 1.2f}, {2.0, 1.2f}};
  engine::World world;
  engine::SceneObject* text = world.createObject("Text");
  text->transform().setPosition({3, 1, -2});
  HeightTween::moveY(*text, 1.2f, 1);
  double now = 0;
  for (const Case& c : cases) {
    world.runFor(c.at - now);
    now = c.at;
    // At 0.2 units per second, the tolerance equals 0.02 s of travel.
    EXPECT_NEAR(text->transform().position().y, c.y, 0.004) << "at " << c.at;
    EXPECT_FLOAT_EQ(text->transform().position().x, 3);
    EXPECT_FLOAT_EQ(text->transform().position().z, -2);
  }
  EXPECT_EQ(text->getComponent<HeightTween>(), nullptr);
}

TEST(HeightTween, ZeroDurationPlacesAtOnce) {
  engine::World world;
  engine::SceneObject* text = world.createObject("Text");
  HeightTween::moveY(*text, 4, 0);
  // Read before any step, so moveY itself must have set the height.
  EXPECT_FLOAT_EQ(text->transform().position().y, 4);
  world.step();
  EXPECT_EQ(text->getComponent<HeightTween>(), nullptr);
}

TEST(HeightTween, GoesWithItsDestroyedObject) {
  engine::World world;
  engine::SceneObject* text = world.createObject("Text");
  HeightTween::moveY(*text, 5, 1);
  world.runFor(0.5);
  // Destroyed halfway through the tween; the next run goes past its planned end.
  world.destroy(text);
  world.runFor(1);
  EXPECT_EQ(world.findObjectsOfType<HeightTween>(true).size(), 0u);
}

}  // namespace
