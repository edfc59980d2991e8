// The built-in pilot without a scene: its aiming arithmetic, its decisions on hand-made
// views, a simulated view that its look axes turn (with the player's look smoothing), and
// its thumbs on the engine input.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/pilot/Aim.h"
#include "app/pilot/Footwork.h"
#include "app/pilot/PilotBrain.h"
#include "app/pilot/PilotHands.h"
#include "app/pilot/PilotView.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {

using app::pilot::AimError;
using app::pilot::PilotAction;
using app::pilot::PilotBrain;
using app::pilot::PilotView;
using app::pilot::SoldierSight;
using app::pilot::Swipe;

constexpr float kDegrees = 57.29577951308232f;

glm::vec3 direction(float yawDegrees, float elevationDegrees) {
  const float yaw = yawDegrees / kDegrees, up = elevationDegrees / kDegrees;
  return {std::sin(yaw) * std::cos(up), std::sin(up), std::cos(yaw) * std::cos(up)};
}

SoldierSight soldier(std::uintptr_t key, glm::vec3 feet, bool visible = true) {
  SoldierSight s;
  s.key = key;
  s.feet = feet;
  s.chest = feet + glm::vec3(0, 0.8f, 0);
  s.head = feet + glm::vec3(0, 1.78f, 0);
  s.visible = s.chestVisible = s.headVisible = visible;
  return s;
}

// A player at the origin looking along +Z, controls on, pistol loaded.
PilotView liveView() {
  PilotView v;
  v.time = 10;
  v.controlsLive = true;
  v.eye = {0, 1.6f, 0};
  v.feet = {0, 0, 0};
  v.forward = {0, 0, 1};
  v.weaponSlot = 1;
  v.loadedRounds = 12;
  v.spareRounds = 100;
  v.canReload = true;
  v.grenades = 3;
  v.health = v.maxHealth = 100;
  return v;
}

// ---------------------------------------------------------------------------------------
// Aiming arithmetic

struct AimCase {
  const char* name;
  glm::vec3 point;
  float yaw, elevation;
};

TEST(PilotAim, ErrorsTurnRightAndUpForPointsRightAndAbove) {
  const AimCase cases[] = {
      {"ahead", {0, 1.6f, 10}, 0, 0},    {"right", {10, 1.6f, 10}, 45, 0},
      {"left", {-10, 1.6f, 10}, -45, 0}, {"above", {0, 11.6f, 10}, 0, 45},
      {"below", {0, -8.4f, 10}, 0, -45}, {"behind on the right", {1, 1.6f, -10}, 174.29f, 0},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AimError e = app::pilot::aimError({0, 1.6f, 0}, {0, 0, 1}, c.point);
    EXPECT_NEAR(e.yaw, c.yaw, 0.01f);
    EXPECT_NEAR(e.elevation, c.elevation, 0.01f);
  }
}

TEST(PilotAim, AxesCloseTheirShareOfTheErrorAndStayWithinOne) {
  AimError e;
  e.yaw = 2;
  e.elevation = -1;
  glm::vec2 axes = app::pilot::lookAxes(e, {4, 0.25f}, 0.5f);
  EXPECT_FLOAT_EQ(axes.x, 0.25f);  // half of 2 degrees, at 4 degrees per unit
  EXPECT_FLOAT_EQ(axes.y, -1.0f);  // half a degree at 0.25 per unit is beyond the stick
  e.yaw = 90;
  axes = app::pilot::lookAxes(e, {4, 0.25f}, 0.5f);
  EXPECT_FLOAT_EQ(axes.x, 1.0f);
  // A view that does not turn at all gets no push.
  EXPECT_EQ(app::pilot::lookAxes(e, {0, 0}, 0.5f), glm::vec2(0, 0));
}

// The player's look as the controls drive it: the axis x degrees per unit, averaged over the
// last three frames (each older one weighing half the next), applied in the next frame.
class SimulatedView {
 public:
  explicit SimulatedView(float yaw, float elevation) : yaw_(yaw), elevation_(elevation) {}
  void apply(glm::vec2 axes, glm::vec2 degreesPerUnit) {
    history_.push_front(axes * degreesPerUnit);
    if (history_.size() > 3) history_.pop_back();
    glm::vec2 sum{0, 0};
    float weights = 0, w = 1;
    for (const glm::vec2& v : history_) {
      sum += v * w;
      weights += w;
      w *= 0.5f;
    }
    yaw_ += sum.x / weights;
    elevation_ += sum.y / weights;
  }
  glm::vec3 forward() const { return direction(yaw_, elevation_); }

 private:
  float yaw_, elevation_;
  std::deque<glm::vec2> history_;
};

TEST(PilotAim, TheLookSettlesOnASoldierWithoutSwingingPastIt) {
  engine::Random random(5);
  PilotBrain brain;
  PilotView view = liveView();
  view.soldiers = {soldier(1, {12, 0, 12})};  // 45 degrees to the right, 17 m away
  SimulatedView look(0, 0);
  float largestOvershoot = 0;
  int settledAt = -1;
  for (int frame = 0; frame < 600; ++frame) {
    view.time = 10 + frame / 60.0;
    view.forward = look.forward();
    const AimError e = app::pilot::aimError(view.eye, view.forward, view.soldiers[0].head);
    largestOvershoot = std::max(largestOvershoot, -e.yaw);
    if (settledAt < 0 && e.total < 0.3f) settledAt = frame;
    const PilotAction a = brain.decide(view, random);
    look.apply({a.lookX, a.lookY}, view.lookDegreesPerUnit);
  }
  ASSERT_GE(settledAt, 0) << "never on the soldier";
  EXPECT_LT(settledAt, 60 * 4);  // 45 degrees at 0.3 degrees a frame: under 3 s
  EXPECT_LT(largestOvershoot, 0.3f);
  view.forward = look.forward();
  EXPECT_LT(app::pilot::aimError(view.eye, view.forward, view.soldiers[0].head).total, 0.1f);
}

// ---------------------------------------------------------------------------------------
// Decisions

TEST(PilotBrain, FiresOnlyWhileTheCrosshairIsOnASoldier) {
  engine::Random random(1);
  PilotBrain brain;
  PilotView view = liveView();
  view.soldiers = {soldier(7, {0, 0, 15})};
  EXPECT_FALSE(brain.decide(view, random).fire);
  view.crosshairOn = 7;
  EXPECT_TRUE(brain.decide(view, random).fire);
  // An empty magazine is reloaded by holding fire; while it reloads the finger rests.
  view.crosshairOn = 0;
  view.loadedRounds = 0;
  EXPECT_TRUE(brain.decide(view, random).fire);
  view.reloading = true;
  EXPECT_FALSE(brain.decide(view, random).fire);
}

TEST(PilotBrain, TargetsTheNearestSoldierInSightAndKeepsIt) {
  engine::Random random(1);
  PilotBrain brain;
  PilotView view = liveView();
  view.soldiers = {soldier(1, {0, 0, 5}, /*visible=*/false), soldier(2, {20, 0, 20}),
                   soldier(3, {-10, 0, 10})};
  PilotAction a = brain.decide(view, random);
  EXPECT_EQ(brain.target(), 3u);
  EXPECT_LT(a.lookX, 0) << "turns left toward it";
  // A nearer soldier steps into sight: the pilot stays on the one it fights.
  view.soldiers.push_back(soldier(4, {3, 0, 6}));
  brain.decide(view, random);
  EXPECT_EQ(brain.target(), 3u);
  // Its target dead, it takes the nearest one left.
  view.soldiers.erase(view.soldiers.begin() + 2);
  brain.decide(view, random);
  EXPECT_EQ(brain.target(), 4u);
}

TEST(PilotBrain, StepsAsideWhenSomethingElseTakesTheShotsAndAimsAtAHeadThatAloneShows) {
  engine::Random random(1);
  PilotBrain brain;
  PilotView view = liveView();
  SoldierSight s = soldier(1, {0, 0, 30});
  s.chestVisible = false;  // a fallen soldier lies in front of its chest
  s.headVisible = true;
  view.soldiers = {s};
  view.forward = glm::normalize(s.head - view.eye);
  // On the head already: no turn; the ray meets the other body, so no shot either.
  PilotAction a = brain.decide(view, random);
  EXPECT_NEAR(a.lookY, 0, 1e-3f) << "aims at the head, not the hidden chest";
  EXPECT_FALSE(a.fire);
  int steppedAt = -1;
  float step = 0;
  for (int frame = 1; frame <= 120 && steppedAt < 0; ++frame) {
    view.time = 10 + frame / 60.0;
    a = brain.decide(view, random);
    if (a.note.find("line of fire blocked") != std::string::npos) {
      steppedAt = frame;
      step = a.moveX;
    }
  }
  EXPECT_EQ(steppedAt, 60) << "after a second of blocked aim";
  // The step holds its side for a second, whatever the strafing would do.
  for (double later : {0.3, 0.6, 0.9}) {
    view.time = 11 + later;
    EXPECT_EQ(brain.decide(view, random).moveX, step);
  }
  view.time = 12.1;
  view.crosshairOn = 1;
  EXPECT_TRUE(brain.decide(view, random).fire);
}

struct WalkCase {
  const char* name;
  glm::vec3 goal;
  float moveX, moveY;
};

TEST(PilotBrain, WithNobodyInSightItWalksToOrbsThenTowardHiddenSoldiers) {
  const WalkCase cases[] = {
      {"orb ahead", {0, 0.5f, 8}, 0, 1},
      {"orb to the right", {8, 0.5f, 0}, 1, 0},
      {"orb behind", {0, 0.5f, -8}, 0, -1},
      {"orb ahead on the left", {-5, 0.5f, 5}, -0.7071f, 0.7071f},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random random(1);
    PilotBrain brain;
    PilotView view = liveView();
    view.orbs = {c.goal, c.goal * 3.0f};
    view.soldiers = {soldier(1, {30, 0, 30}, /*visible=*/false)};
    const PilotAction a = brain.decide(view, random);
    EXPECT_NEAR(a.moveX, c.moveX, 1e-3f);
    EXPECT_NEAR(a.moveY, c.moveY, 1e-3f);
    EXPECT_FALSE(a.fire);
  }
  // No orb left: toward the soldier out of sight (ahead on the right).
  engine::Random random(1);
  PilotBrain brain;
  PilotView view = liveView();
  view.soldiers = {soldier(1, {30, 0, 30}, /*visible=*/false)};
  const PilotAction a = brain.decide(view, random);
  EXPECT_GT(a.moveX, 0.5f);
  EXPECT_GT(a.moveY, 0.5f);
  EXPECT_GT(a.lookX, 0);
}

TEST(PilotBrain, NothingIsPressedWhileTheControlsAreOff) {
  engine::Random random(1);
  PilotBrain brain;
  PilotView view = liveView();
  view.controlsLive = false;
  view.soldiers = {soldier(1, {0, 0, 10})};
  view.crosshairOn = 1;
  const PilotAction a = brain.decide(view, random);
  EXPECT_FALSE(a.fire || a.grenade || a.swipe != Swipe::None);
  EXPECT_EQ(a.lookX, 0);
  EXPECT_EQ(a.moveY, 0);
}

// Where a throw at 26.5 m/s must be aimed to come down `distance` metres away on flat ground.
float lobElevation(float distance) {
  return 0.5f * std::asin(9.81f * distance / (26.5f * 26.5f)) * kDegrees;
}

// Steps a grenade throw: the brain sees its own plan through the view it is given.
TEST(PilotBrain, TwoSoldiersTogetherGetALobbedGrenadeAndThePilotSwipesBackToAGun) {
  engine::Random random(1);
  PilotBrain brain;
  PilotView view = liveView();
  view.soldiers = {soldier(1, {-4, 0, 20}), soldier(2, {4, 0, 20})};

  PilotAction a = brain.decide(view, random);
  EXPECT_TRUE(a.grenade) << "the grenade button";
  EXPECT_TRUE(brain.throwing());
  view.time += 1 / 60.0;
  a = brain.decide(view, random);
  EXPECT_FALSE(a.grenade) << "pressed once";
  EXPECT_FALSE(a.fire) << "not before the thrower is in hand";

  view.weaponSlot = 3;
  view.loadedRounds = 1;
  // Aimed straight at the pair's feet the throw would fall short: it waits for the lob.
  view.forward = glm::normalize(glm::vec3(0, 0, 20) - view.eye);
  view.time += 1 / 60.0;
  a = brain.decide(view, random);
  EXPECT_FALSE(a.fire);
  EXPECT_GT(a.lookY, 0) << "raises the aim";
  view.forward = direction(0, lobElevation(20));
  view.time += 1 / 60.0;
  a = brain.decide(view, random);
  EXPECT_TRUE(a.fire) << "throws";
  view.grenades = 2;
  view.loadedRounds = 0;
  view.time += 1 / 60.0;
  a = brain.decide(view, random);
  EXPECT_FALSE(a.fire);
  view.time += 1 / 60.0;
  a = brain.decide(view, random);
  EXPECT_NE(a.swipe, Swipe::None) << "back to a gun";

  view.weaponSlot = 1;
  view.loadedRounds = 12;
  view.time += 1;
  brain.decide(view, random);
  EXPECT_FALSE(brain.throwing());
  // The pair is still there, but the next grenade waits for the cooldown.
  view.time += 1;
  a = brain.decide(view, random);
  EXPECT_FALSE(a.grenade);
}

TEST(PilotBrain, AloneApartTooCloseOrOutOfReachThereIsNoGrenade) {
  struct Case {
    const char* name;
    std::vector<SoldierSight> soldiers;
  };
  const Case cases[] = {
      {"one alone", {soldier(1, {0, 0, 20})}},
      {"two apart", {soldier(1, {-7, 0, 20}), soldier(2, {7, 0, 20})}},
      {"two too near the player", {soldier(1, {-1, 0, 8}), soldier(2, {1, 0, 8})}},
      {"two out of reach", {soldier(1, {-1, 0, 50}), soldier(2, {1, 0, 50})}},
      {"two, one hidden", {soldier(1, {-4, 0, 20}), soldier(2, {4, 0, 20}, false)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random random(1);
    PilotBrain brain;
    PilotView view = liveView();
    view.soldiers = c.soldiers;
    EXPECT_FALSE(brain.decide(view, random).grenade);
  }
}

// The weapon swipes of one minute of play with a soldier in sight that is never on the
// crosshair, starting with the gun in `slot`.
std::vector<double> swipesInAMinute(std::uint64_t seed, int slot) {
  engine::Random random(seed);
  PilotBrain brain;
  PilotView view = liveView();
  view.weaponSlot = slot;
  view.soldiers = {soldier(1, {10, 0, 30})};
  std::vector<double> at;
  for (int frame = 0; frame < 3600; ++frame) {
    view.time = 10 + frame / 60.0;
    const PilotAction a = brain.decide(view, random);
    if (a.swipe == Swipe::None) continue;
    at.push_back(view.time);
    EXPECT_EQ(a.swipe, Swipe::Right);
    view.weaponSlot = 2;  // the swipe from the pistol lands on the assault gun
  }
  return at;
}

TEST(PilotBrain, GoesBackToTheAssaultGunAndStaysWithIt) {
  const std::vector<double> first = swipesInAMinute(42, 1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_GE(first[0], 11 - 1e-9);
  EXPECT_LE(first[0], 13 + 1 / 60.0);
  EXPECT_EQ(swipesInAMinute(42, 1), first) << "the same for the same seed";
  EXPECT_TRUE(swipesInAMinute(42, 2).empty());
}

TEST(PilotBrain, AnEmptyGunWithNoRoundsToLoadIsSwappedButNotEveryFrame) {
  engine::Random random(1);
  PilotBrain brain;
  PilotView view = liveView();
  view.weaponSlot = 2;
  view.loadedRounds = 0;
  view.spareRounds = 0;
  view.canReload = false;
  std::vector<Swipe> swipes;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    view.time = 10 + frame / 60.0;
    const Swipe s = brain.decide(view, random).swipe;
    if (s != Swipe::None) swipes.push_back(s);
  }
  // At once and after the 3 s retry, toward the pistol.
  EXPECT_EQ(swipes, std::vector<Swipe>({Swipe::Left, Swipe::Left}));
}

// ---------------------------------------------------------------------------------------
// Footwork

TEST(PilotFootwork, StrafesWhileFiringAndTurnsBackEverySecondOrTwo) {
  engine::Random random(3);
  PilotBrain brain;
  PilotView view = liveView();
  view.soldiers = {soldier(1, {0, 0, 25})};
  view.crosshairOn = 1;
  std::vector<double> turns;
  float side = 0;
  for (int frame = 0; frame < 600; ++frame) {
    view.time = 10 + frame / 60.0;
    const PilotAction a = brain.decide(view, random);
    EXPECT_TRUE(a.fire);
    EXPECT_EQ(std::abs(a.moveX), 1.0f);
    EXPECT_EQ(a.moveY, 0);
    if (a.moveX != side) {
      if (side != 0) turns.push_back(view.time);
      side = a.moveX;
    }
  }
  ASSERT_GE(turns.size(), 4u);
  for (std::size_t i = 1; i < turns.size(); ++i) {
    EXPECT_GE(turns[i] - turns[i - 1], 0.8 - 1e-6);
    EXPECT_LE(turns[i] - turns[i - 1], 1.8 + 1 / 60.0);
  }
}

struct FootworkCase {
  const char* name;
  float health;
  std::vector<glm::vec3> orbs;
  glm::vec2 stick;  // expected; (9, 9): strafing
};

TEST(PilotFootwork, HurtItTakesANearbyOrbLowItFallsBack) {
  const glm::vec2 strafing{9, 9};
  const FootworkCase cases[] = {
      {"healthy, orb near", 90, {{5, 0.5f, 0}}, strafing},
      {"hurt, orb to the right", 60, {{5, 0.5f, 0}}, {1, 0}},
      {"hurt, orb out of reach", 60, {{0, 0.5f, 30}}, strafing},
      {"low, no orb: away from the soldiers ahead", 30, {}, {0, -1}},
      {"low, orb behind", 30, {{0, 0.5f, -6}}, {0, -1}},
  };
  for (const FootworkCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random random(1);
    app::pilot::Footwork footwork;
    PilotView view = liveView();
    view.health = c.health;
    view.orbs = c.orbs;
    view.soldiers = {soldier(1, {-3, 0, 25}), soldier(2, {3, 0, 25})};
    const char* note = nullptr;
    const glm::vec2 stick = footwork.fighting(view, random, note);
    if (c.stick == strafing) {
      EXPECT_EQ(std::abs(stick.x), 1.0f);
      EXPECT_EQ(stick.y, 0);
    } else {
      EXPECT_NEAR(stick.x, c.stick.x, 1e-3f);
      EXPECT_NEAR(stick.y, c.stick.y, 1e-3f);
    }
  }
}

TEST(PilotFootwork, KeepsToTheField) {
  engine::Random random(1);
  app::pilot::Footwork footwork;
  PilotView view = liveView();
  view.health = 30;  // falling back, toward the edge behind
  view.soldiers = {soldier(1, {0, 0, -20})};
  view.feet = {0, 0, -46};
  view.eye = {0, 1.6f, -46};
  const char* note = nullptr;
  EXPECT_EQ(footwork.fighting(view, random, note), glm::vec2(0, 0)) << "no further back";
  // Strafing at a side edge turns inward.
  view.health = 100;
  view.feet = {46, 0, 0};
  view.eye = {46, 1.6f, 0};
  view.soldiers = {soldier(1, {46, 0, 25})};
  for (int frame = 0; frame < 120; ++frame) {
    view.time = 10 + frame / 60.0;
    EXPECT_LE(footwork.fighting(view, random, note).x, 0) << "never further right";
  }
}

// ---------------------------------------------------------------------------------------
// Thumbs

TEST(PilotHands, SwipesRunInsideTheZoneAndNeedAWideEnoughScreen) {
  const std::optional<app::pilot::SwipeLine> right =
      app::pilot::swipeLine({1920, 1080}, Swipe::Right);
  ASSERT_TRUE(right);
  for (glm::vec2 p : {right->from, right->to}) {
    EXPECT_GE(p.x, 1300);
    EXPECT_LT(p.x, 1920);
    EXPECT_GE(p.y, 810);
    EXPECT_LT(p.y, 1080);
  }
  EXPECT_GT(right->to.x - right->from.x, 1080 / 100) << "longer than a tap";
  EXPECT_EQ(right->from.y, right->to.y);
  const std::optional<app::pilot::SwipeLine> left =
      app::pilot::swipeLine({1920, 1080}, Swipe::Left);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->from, right->to);
  EXPECT_EQ(left->to, right->from);
  // The zone starts beyond the right edge of a 1280-pixel screen.
  EXPECT_FALSE(app::pilot::swipeLine({1280, 720}, Swipe::Right));
  EXPECT_FALSE(app::pilot::swipeLine({1920, 1080}, Swipe::None));
}

// The left-handed layout's zone runs off the screen's left edge: the line mirrors the
// right-handed one (still a swipe to the same side), on the part of the zone on the screen.
TEST(PilotHands, SwipesInTheMirroredZoneMirrorTheRightHandedLine) {
  for (const glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(2400, 1080)}) {
    SCOPED_TRACE(screen.x);
    const app::pilot::SwipeArea usualZone = app::pilot::rightHandedSwipeArea(screen);
    const app::pilot::SwipeArea mirrored{
        {screen.x - usualZone.min.x - usualZone.size.x, usualZone.min.y}, usualZone.size};
    for (const Swipe direction : {Swipe::Right, Swipe::Left}) {
      const auto usual = app::pilot::swipeLine(screen, usualZone, direction);
      const auto line = app::pilot::swipeLine(screen, mirrored, direction);
      ASSERT_TRUE(usual && line);
      EXPECT_NEAR(line->from.x, screen.x - usual->to.x, 1);
      EXPECT_NEAR(line->to.x, screen.x - usual->from.x, 1);
      EXPECT_EQ(line->from.y, usual->from.y);
      EXPECT_EQ(line->to.x > line->from.x, direction == Swipe::Right);
      for (glm::vec2 p : {line->from, line->to}) {
        EXPECT_GE(p.x, 0);
        EXPECT_LT(p.x, mirrored.min.x + mirrored.size.x);
      }
    }
  }
  // Mirrored on a screen too narrow for the zone, it lies off the screen's left edge.
  const glm::vec2 narrow{1280, 720};
  const app::pilot::SwipeArea zone = app::pilot::rightHandedSwipeArea(narrow);
  EXPECT_FALSE(app::pilot::swipeLine(
      narrow, {{narrow.x - zone.min.x - zone.size.x, zone.min.y}, zone.size}, Swipe::Right));
}

TEST(PilotHands, HoldTheNamedControlsAndPlayASwipeOverThreeFrames) {
  engine::World world;
  world.setScreenSize({1920, 1080});
  engine::Input& input = world.input();
  app::pilot::PilotHands hands;
  using Names = app::pilot::ControlNames;

  PilotAction a;
  a.lookX = 0.5f;
  a.moveY = -1;
  a.fire = true;
  a.swipe = Swipe::Right;
  EXPECT_TRUE(hands.apply(a, world));
  input.beginFrame();
  EXPECT_FLOAT_EQ(input.axis(Names::kLookX), 0.5f);
  EXPECT_FLOAT_EQ(input.axis(Names::kMoveY), -1);
  EXPECT_TRUE(input.buttonPressed(Names::kFire));
  EXPECT_FALSE(input.buttonHeld(Names::kGrenade));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Began);
  const float startX = input.touches()[0].position.x;

  a.swipe = Swipe::Left;  // ignored: the swipe under way finishes first
  hands.apply(a, world);
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Moved);
  EXPECT_TRUE(input.buttonHeld(Names::kFire));
  EXPECT_FALSE(input.buttonPressed(Names::kFire));

  hands.apply(PilotAction{}, world);
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);
  EXPECT_GT(input.touches()[0].position.x, startX) << "a swipe to the right";
  EXPECT_TRUE(input.buttonReleased(Names::kFire));
  EXPECT_FALSE(hands.swiping());

  a = PilotAction{};
  a.lookY = 1;
  a.grenade = true;
  hands.apply(a, world);
  hands.release(input);
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.axis(Names::kLookY), 0);
  EXPECT_FALSE(input.buttonHeld(Names::kGrenade));
}

}  // namespace
