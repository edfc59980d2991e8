/*
 * Checks three scripts that change over time: a mover that shuttles between waypoints, a
 * ten-minute countdown and a small text lookup. The mover takes one unit per frame until it is 10
 * units from its current waypoint, then spends a frame advancing its counter, while its turning
 * depends on the frame time. The countdown sets its own time at the start, subtracts game time and
 * writes the text until it reaches zero. Worlds are stepped by hand, so expected values follow
 * from frame counts and step lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/mission/ObjectMoveToScript.h"
#include "game/mission/Timer.h"
#include "game/mission/text_geter.h"

namespace {

using engine::SceneObject;

// ---- the waypoint mover ----

class WaypointMover : public ::testing::Test {
 protected:
  ObjectMoveToScript* mover(const std::vector<glm::vec3>& points, glm::vec3 start = {0, 0, 0}) {
    SceneObject* object = world.createObject("Patrol");
    object->transform().setPosition(start);
    auto* m = object->addComponent<ObjectMoveToScript>();
    for (glm::vec3 p : points) {
      SceneObject* w = world.createObject("Waypoint");
      w->transform().setPosition(p);
      m->MoveToPoints.emplace_back(w);
    }
    return m;
  }
  engine::World world;
};

TEST_F(WaypointMover, ShuttlesBetweenTenAndTwenty) {
  ObjectMoveToScript* m = mover({{0, 0, 0}, {0, 0, 30}});
  // A full cycle takes 22 frames: ten moves and one advance in each direction. The advances at
  // frames 22 and 44 therefore show the same position and counter.
  struct Sample {
    int frame;
    float z;
    int counter;
  };
  // Frame 1 is on waypoint 0: it only advances. Then 1 unit per frame up to 20 (10 from
  // waypoint 1), an advance without a move, back down to 10, and so on.
  const Sample samples[] = {{1, 0, 1},   {2, 1, 1},   {21, 20, 1}, {22, 20, 0},
                            {23, 19, 0}, {32, 10, 0}, {33, 10, 1}, {34, 11, 1},
                            {43, 20, 1}, {44, 20, 0}, {54, 10, 0}, {55, 10, 1}};
  float low = 1e9f, high = -1e9f;
  int frame = 0;
  for (const Sample& s : samples) {
    while (frame < s.frame) {
      world.step();
      ++frame;
      // The run-in from z = 0 to 20 is left out, as it passes below the lower turning point of 10.
      if (frame > 21) {
        low = std::min(low, m->transform()->position().z);
        high = std::max(high, m->transform()->position().z);
      }
    }
    EXPECT_NEAR(m->transform()->position().z, s.z, 1e-4f) << "frame " << s.frame;
    EXPECT_EQ(m->counter, s.counter) << "frame " << s.frame;
  }
  EXPECT_NEAR(low, 10, 1e-4f);
  EXPECT_NEAR(high, 20, 1e-4f);
}

TEST_F(WaypointMover, StepsPerFrameNotPerSecond) {
  for (double step : {1.0 / 30, 1.0 / 120}) {
    engine::World local;
    // Five frames must cover 5 units at either step length. A speed per second would make the
    // distance at 1/30 four times that at 1/120.
    local.setFrameStep(step);
    SceneObject* object = local.createObject("Patrol");
    auto* m = object->addComponent<ObjectMoveToScript>();
    SceneObject* w = local.createObject("Waypoint");
    w->transform().setPosition({100, 0, 0});
    m->MoveToPoints.emplace_back(w);
    local.runFrames(5);
    EXPECT_NEAR(object->transform().position().x, 5, 1e-4f) << "step " << step;
  }
}

TEST_F(WaypointMover, SingleWaypointIsApproachedToTenUnitsAndWatched) {
  ObjectMoveToScript* m = mover({{0, 0, 25}}, {0, 0, 0});
  m->transform()->setEulerAngles({0, 90, 0});  // facing away along +X
  // The approach ends after 15 frames at 25 - 10 = 15. The remaining frames are for the slow turn:
  // 90 degrees shrinks by 1/60 per frame to about 0.1 degrees after 400. With a single waypoint
  // the counter has nowhere to go but 0.
  world.runFrames(400);
  EXPECT_NEAR(m->transform()->position().z, 15, 1e-4f);
  EXPECT_EQ(m->counter, 0);
  const glm::vec3 forward = m->transform()->forward();
  EXPECT_NEAR(forward.z, 1, 1e-3f) << "turned toward the waypoint";
}

TEST_F(WaypointMover, TurnsGraduallyByTheFrameTime) {
  ObjectMoveToScript* m = mover({{0, 0, 0}, {100, 0, 0}}, {0, 0, 0});
  // Frame 1 looks at waypoint 0 (its own position: no direction) and advances to waypoint 1,
  // a quarter turn away; each frame then slerps 1/60 of the remaining angle.
  world.step();
  // The turn already happens in frame 1, leaving 88.5 of 90 degrees. After 60 frames about 32.8
  // degrees remain.
  const float first = engine::math::angle(m->transform()->forward(), {1, 0, 0});
  EXPECT_NEAR(first, 90 * (1 - 1.0f / 60), 0.05f);
  world.runFrames(59);
  EXPECT_NEAR(engine::math::angle(m->transform()->forward(), {1, 0, 0}),
              90 * std::pow(1 - 1.0f / 60, 60.0f), 0.1f);
}

TEST_F(WaypointMover, FirstFrameFacesTheFirstWaypoint) {
  ObjectMoveToScript* m = mover({{30, 0, 0}, {0, 0, 30}}, {0, 0, 0});
  world.step();
  // The first waypoint is faced at once; a gradual turn of 1/60 would give a forward x of only
  // about 0.03 here.
  EXPECT_NEAR(m->transform()->forward().x, 1, 1e-4f);
  EXPECT_NEAR(m->transform()->position().x, 1, 1e-4f);
}

TEST_F(WaypointMover, EmptyOrMissingWaypointsLeaveItStill) {
  ObjectMoveToScript* empty = mover({});
  ObjectMoveToScript* lost = mover({{0, 0, 50}}, {1, 0, 0});
  // The list keeps its entry, but the object behind it is gone, so the mover has to test the entry
  // and not just the list's size.
  world.destroyImmediate(lost->MoveToPoints[0].get());
  world.runFrames(10);
  EXPECT_EQ(empty->transform()->position(), glm::vec3(0, 0, 0));
  EXPECT_EQ(lost->transform()->position(), glm::vec3(1, 0, 0));
}

// ---- the countdown ----

TEST(CountdownText, MinutesAndCutSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Seconds are cut, not rounded, so 599.6 still reads 09:59. Negative and NaN times read as zero,
  // and minutes may grow past two digits, as 6000 / 60 = 100 shows.
  const Case cases[] = {
      {600, "10:00"}, {599.6f, "09:59"}, {599.5f, "09:59"}, {540, "09:00"},
      {61, "01:01"},  {59.99f, "00:59"}, {9.5f, "00:09"},   {0.4f, "00:00"},
      {0, "00:00"},   {-3, "00:00"},     {6000, "100:00"},  {NAN, "00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Timer::format(c.seconds), c.text) << c.seconds;
}

class Countdown : public ::testing::Test {
 protected:
  Timer* timer(bool withText, double step = 1.0 / 60) {
    world.setFrameStep(step);
    SceneObject* object = world.createObject("Countdown");
    auto* t = object->addComponent<Timer>();
    if (withText) {
      text = object->addComponent<engine::ui::Text>();
      t->timerText = text;
    }
    return t;
  }
  engine::World world;
  engine::ui::Text* text = nullptr;
};

TEST_F(Countdown, FirstTextIsTheTimeItHolds) {
  Timer* t = timer(true);
  world.setTimeScale(0);  // no game time passes: what start shows stays
  world.step();
  EXPECT_FLOAT_EQ(t->time, 600);
  EXPECT_EQ(text->text, "10:00");
}

TEST_F(Countdown, HalfSecondFrameReadsNineFiftyNine) {
  Timer* t = timer(true, 0.5);
  t->time = 42;  // replaced by ten minutes at its start
  world.step();
  EXPECT_FLOAT_EQ(t->time, 599.5f);
  EXPECT_EQ(text->text, "09:59");
}

TEST_F(Countdown, FollowsGameTimeAtAnyFrameStep) {
  struct Case {
    double step;
    double seconds;
    const char* text;
  };
  // 600 - 10.5 = 589.5 reads 09:49 and 600 - 60.5 = 539.5 reads 08:59. Ending on a half second
  // keeps small rounding drift from tipping the text into a neighbouring second.
  const Case cases[] = {{1.0 / 60, 10.5, "09:49"},
                        {1.0 / 30, 10.5, "09:49"},
                        {1.0 / 120, 10.5, "09:49"},
                        {0.25, 60.5, "08:59"}};
  for (const Case& c : cases) {
    engine::World local;
    local.setFrameStep(c.step);
    SceneObject* object = local.createObject("Countdown");
    auto* t = object->addComponent<Timer>();
    t->timerText = object->addComponent<engine::ui::Text>();
    local.runFor(c.seconds);
    EXPECT_EQ(t->timerText->text, c.text) << "step " << c.step;
    EXPECT_NEAR(t->time, 600 - c.seconds, 0.02) << "step " << c.step;
  }
}

TEST_F(Countdown, StopsAtZero) {
  Timer* t = timer(true, 0.5);
  world.runFor(599);
  EXPECT_EQ(text->text, "00:01");
  // Two half-second frames use up the last second and the third would go below zero, so this
  // covers the clamp as well as the end of the repeating call.
  world.runFor(1.5);
  EXPECT_EQ(text->text, "00:00");
  EXPECT_FLOAT_EQ(t->time, 0);
  world.runFor(30);
  EXPECT_EQ(text->text, "00:00");
  EXPECT_FLOAT_EQ(t->time, 0) << "never below zero";
  EXPECT_FALSE(t->isInvoking());
}

TEST_F(Countdown, WithoutATextNothingHappens) {
  Timer* t = timer(false);
  t->time = 42;
  world.runFor(2);
  // The ten minutes are not even set without a text, so the 42 survives the start.
  EXPECT_FLOAT_EQ(t->time, 42);
  EXPECT_FALSE(t->isInvoking());
}

TEST(TextGeter, FindsTheTextOnItsObject) {
  engine::World world;
  SceneObject* label = world.createObject("Label");
  auto* text = label->addComponent<engine::ui::Text>();
  auto* geter = label->addComponent<text_geter>();
  EXPECT_FALSE(geter->s);
  world.step();
  EXPECT_EQ(geter->s.get(), text);
}

}  // namespace
