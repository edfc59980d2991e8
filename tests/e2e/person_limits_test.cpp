// A person's limits on the pilot, on plain views: what it knows of the soldiers (reaction,
// the front, spawn warnings, hits), the crosshair, the turn cap, pauses and determinism; and
// the skills as the command line names them.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "app/pilot/HuntingBrain.h"
#include "app/pilot/PersonLimits.h"
#include "app/pilot/Skill.h"

namespace {

using app::pilot::HuntView;
using app::pilot::PersonLimits;
using app::pilot::PilotAction;
using app::pilot::PilotView;
using app::pilot::SkillLimits;
using app::pilot::SoldierSight;
using app::pilot::TargetSight;

constexpr double kFrame = 1.0 / 60.0;

// Hands out its own copy, so a case may change the pause or turn numbers without touching another
// case. The dereference holds because Casual has limits; only a skill without them, such as
// Expert, gives an empty optional.
SkillLimits casual() {
  SkillLimits l = *app::pilot::limitsOf(app::pilot::Skill::Casual);
  l.pauseEveryMin = l.pauseEveryMax = 1000;  // no pauses unless a case wants them
  return l;
}

// Builds the body around its chest, feet 1.2 below and head 0.6 above. With a chest at height 1.6,
// level with the eye in viewAt, the direction to it has no vertical part, so angles in the cases
// stay purely sideways.
SoldierSight soldierAt(std::uintptr_t key, glm::vec3 chest, bool clear = true) {
  SoldierSight s;
  s.key = key;
  s.feet = chest - glm::vec3(0, 1.2f, 0);
  s.chest = chest;
  s.head = chest + glm::vec3(0, 0.6f, 0);
  s.chestVisible = s.headVisible = s.visible = clear;
  return s;
}

// The eye looks along +Z, so a positive z is ahead and a negative one behind. Health sets the
// maximum too; a hit is played by passing a lower health than in the view before.
PilotView viewAt(double time, std::vector<SoldierSight> soldiers, float health = 100) {
  PilotView v;
  v.time = time;
  v.controlsLive = true;
  v.eye = {0, 1.6f, 0};
  v.forward = {0, 0, 1};
  v.health = v.maxHealth = health;
  v.soldiers = std::move(soldiers);
  return v;
}

// The result points into the view's own vector, so the view must outlive it: callers keep it in a
// named variable instead of passing a temporary. Null means the person does not know that soldier.
const SoldierSight* find(const PilotView& v, std::uintptr_t key) {
  for (const SoldierSight& s : v.soldiers)
    if (s.key == key) return &s;
  return nullptr;
}

TEST(Skill, NamesReadBackAndOnlyTheExpertHasNoLimits) {
  for (const char* name : {"novice", "casual", "expert"}) {
    const auto skill = app::pilot::readSkill(name);
    ASSERT_TRUE(skill) << name;
    EXPECT_STREQ(app::pilot::nameOf(*skill), name);
  }
  // Names match by exact case, and an unknown or empty one gives no skill instead of a default.
  EXPECT_FALSE(app::pilot::readSkill("Expert"));
  EXPECT_FALSE(app::pilot::readSkill(""));
  EXPECT_FALSE(app::pilot::limitsOf(app::pilot::Skill::Expert));
  const SkillLimits novice = *app::pilot::limitsOf(app::pilot::Skill::Novice);
  const SkillLimits casualOne = *app::pilot::limitsOf(app::pilot::Skill::Casual);
  EXPECT_DOUBLE_EQ(novice.reactionSeconds, 0.6);
  EXPECT_DOUBLE_EQ(casualOne.reactionSeconds, 0.35);
  EXPECT_GT(novice.aimErrorDegrees, casualOne.aimErrorDegrees);
  EXPECT_LT(novice.turnDegreesPerSecond, casualOne.turnDegreesPerSecond);
}

TEST(PersonLimits, ASoldierInFrontIsInSightOnlyAfterTheReactionTime) {
  PersonLimits person(casual(), 1);
  const SoldierSight ahead = soldierAt(7, {0, 1.6f, 20});
  double t = 10;
  // This first look starts the reaction clock at 10.
  PilotView seen = person.perceive(viewAt(t, {ahead}));
  ASSERT_EQ(seen.soldiers.size(), 0u) << "a soldier that just came is not known yet";
  PilotView raw = viewAt(t, {ahead});
  raw.crosshairOn = 7;
  // The bound stops half a frame short of 10.35, so rounding in the summed time cannot let in the
  // frame where the reaction ends: 0.35 s is 21 frames, and the last one checked is the 20th, at
  // about 10.333.
  for (; t < 10 + 0.35 - kFrame / 2; t += kFrame) {
    raw.time = t;
    seen = person.perceive(raw);
    EXPECT_EQ(seen.crosshairOn, 0u) << "no shot before the reaction, at " << t;
  }
  raw.time = 10.36;
  seen = person.perceive(raw);
  ASSERT_NE(find(seen, 7), nullptr);
  EXPECT_TRUE(find(seen, 7)->visible);
  EXPECT_EQ(seen.crosshairOn, 7u);
  // The aim point wanders, but only by the skill's error at most.
  const glm::vec3 to = find(seen, 7)->chest - raw.eye;
  // Eye and true chest are at the same height and x, so the true direction is exactly +Z and the
  // angle from it is the whole aim error, in degrees. The extra 0.01 below absorbs float rounding.
  const float off = std::acos(glm::dot(glm::normalize(to), glm::vec3(0, 0, 1))) * 57.2958f;
  EXPECT_LE(off, casual().aimErrorDegrees + 0.01f);
}

TEST(PersonLimits, ASoldierBehindIsKnownByItsDirectionFromItsWarningOrAHit) {
  struct Case {
    const char* what;
    bool hit;
    double knownAfter;  // seconds after the soldier appears
  };
  const SkillLimits limits = casual();
  const Case cases[] = {{"spawn warning", false, limits.noticeSeconds},
                        {"a hit taken", true, limits.reactionSeconds}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PersonLimits person(limits, 1);
    const SoldierSight behind = soldierAt(3, {0, 1.6f, -15});
    // An empty view at full health comes first, so that the soldier in the next frame is a new
    // arrival and the later 90 reads as a loss.
    person.perceive(viewAt(5, {}));
    EXPECT_TRUE(person.perceive(viewAt(5 + kFrame, {behind})).soldiers.empty());
    if (c.hit) person.perceive(viewAt(5 + 2 * kFrame, {behind}, 90));
    // The looks fall 0.05 s either side of the delay, wider than the two frames (0.033 s) by which
    // the soldier and the hit come after 5. Without an earlier hit, health first drops here, but
    // the next look is only 0.1 s later, too soon for the 0.35 s reaction to explain the soldier
    // being known.
    const PilotView before = person.perceive(viewAt(5 + c.knownAfter - 0.05, {behind}, 90));
    EXPECT_EQ(find(before, 3), nullptr);
    const PilotView after = person.perceive(viewAt(5 + c.knownAfter + 0.05, {behind}, 90));
    ASSERT_NE(find(after, 3), nullptr);
    EXPECT_FALSE(find(after, 3)->visible) << "known by its direction, not in sight";
  }
}

TEST(PersonLimits, BehindCoverInFrontIsNotInSightAndOrbsWaitForAKnownSoldier) {
  PersonLimits person(casual(), 1);
  const SoldierSight hidden = soldierAt(4, {2, 1.6f, 25}, /*clear=*/false);
  PilotView raw = viewAt(1, {hidden});
  raw.orbs.push_back({1, 0.5f, 3});
  // Both calls use the same time, so the second is still inside the notice delay and the orb is
  // judged with nobody known.
  EXPECT_TRUE(person.perceive(raw).soldiers.empty());
  EXPECT_EQ(person.perceive(raw).orbs.size(), 1u) << "nobody known: the orb is there to take";
  raw.time = 1 + casual().noticeSeconds + 0.1;
  const PilotView seen = person.perceive(raw);
  ASSERT_NE(find(seen, 4), nullptr);
  EXPECT_FALSE(find(seen, 4)->visible);
  EXPECT_TRUE(seen.orbs.empty()) << "the known soldier comes first";
}

TEST(PersonLimits, TheThumbTurnsNoFasterThanTheCapAndPausesOutsideGestures) {
  SkillLimits limits = casual();
  PersonLimits person(limits, 1);
  PilotAction full;
  full.lookX = 1;
  full.lookY = -1;
  person.limit(full, 0, {10, 10}, kFrame);  // a full axis would turn 10 degrees a frame
  // The axis times 10 degrees per unit is the turn in this frame; the cap per second is scaled by
  // the frame's length. The sign must survive the cap, hence the negative value for y.
  EXPECT_NEAR(full.lookX * 10, limits.turnDegreesPerSecond * kFrame, 1e-4);
  EXPECT_NEAR(full.lookY * 10, -limits.turnDegreesPerSecond * kFrame, 1e-4);

  // Equal minimum and maximum take the chance out of the pauses: one falls due after 1 s and lasts
  // 0.5 s. The swipe at 1.1 holds it off, it shows at 1.2, and by 1.75 it is over even if it began
  // only at 1.2.
  limits.pauseEveryMin = limits.pauseEveryMax = 1;
  limits.pauseMin = limits.pauseMax = 0.5;
  PersonLimits pausing(limits, 1);
  PilotAction fire;
  fire.fire = true;
  pausing.limit(fire, 0, {2, 2}, kFrame);
  EXPECT_TRUE(fire.fire);
  PilotAction swipe;
  swipe.swipe = app::pilot::Swipe::Right;
  swipe.note = "swipe right";
  pausing.limit(swipe, 1.1, {2, 2}, kFrame);
  EXPECT_EQ(swipe.swipe, app::pilot::Swipe::Right) << "no pause in the middle of a gesture";
  fire.fire = true;
  pausing.limit(fire, 1.2, {2, 2}, kFrame);
  EXPECT_FALSE(fire.fire) << "the pause lets go of everything";
  // The limit edits the action in place and the pause cleared the trigger, so it must be pressed
  // again before the next call.
  fire.fire = true;
  pausing.limit(fire, 1.75, {2, 2}, kFrame);
  EXPECT_TRUE(fire.fire) << "and ends";
}

TEST(PersonLimits, TheSameSeedGivesTheSameAimAndAResetStartsOver) {
  // Plays 4 s of a soldier that never moves, so a change in x comes from the person alone. Frames
  // before it is known add nothing; equal vectors therefore also mean it became known in the same
  // frame.
  auto run = [](PersonLimits& person) {
    std::vector<float> xs;
    for (int f = 0; f < 240; ++f) {
      const PilotView seen = person.perceive(viewAt(f * kFrame, {soldierAt(1, {3, 1.6f, 30})}));
      if (!seen.soldiers.empty()) xs.push_back(seen.soldiers.front().chest.x);
    }
    return xs;
  };
  PersonLimits a(casual(), 5), b(casual(), 5), c(casual(), 6);
  const std::vector<float> first = run(a);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(run(b), first);
  EXPECT_NE(run(c), first) << "another seed, another wander";
  // The second run starts again at time 0, earlier than the last view seen, so what the person
  // remembers must be cleared along with its random sequence.
  a.reset();
  EXPECT_EQ(run(a), first);
}

TEST(PersonLimits, AHuntingTargetOffScreenIsMarkedAndAZoomedViewShowsANarrowerFront) {
  PersonLimits person(casual(), 1);
  HuntView v;
  v.controlsLive = true;
  v.eye = {0, 1.6f, 0};
  v.forward = {0, 0, 1};
  v.health = 100;
  TargetSight side;
  side.key = 9;
  side.chest = {20, 1.6f, 40};  // about 27 degrees to the right
  side.head = side.chest + glm::vec3(0, 0.8f, 0);
  side.distance = glm::length(side.chest - v.eye);
  side.visible = true;
  v.targets = {side};
  v.fieldOfView = 8;  // through the scope
  v.time = 0;
  // The first look only starts the clock; the one at 1.5 gives the result.
  person.perceive(v);
  v.time = 1.5;
  HuntView seen = person.perceive(v);
  ASSERT_EQ(seen.targets.size(), 1u);
  EXPECT_FALSE(seen.targets[0].visible);
  EXPECT_TRUE(seen.targets[0].marked) << "outside the scope's view: its marker shows the way";
  v.fieldOfView = 60;
  v.time = 1.6;
  // The wider view needs its own first look: from 1.6 to 2.0 is 0.4 s, just over the casual
  // reaction of 0.35 s. At 60 degrees the half angle of 30 takes in the target at about 27.
  person.perceive(v);
  v.time = 2.0;
  seen = person.perceive(v);
  ASSERT_EQ(seen.targets.size(), 1u);
  EXPECT_TRUE(seen.targets[0].visible) << "in the unzoomed view it is in sight";
}

// The views go straight to the brain, without a person's limits between, so the mark is set by
// hand. The target lies along +X, a quarter turn to the right of the gaze.
TEST(PersonLimits, TheHuntingBrainTurnsTowardAMarkedTargetOnlyWhenNoneIsInSight) {
  HuntView v;
  v.controlsLive = true;
  v.eye = {0, 1.6f, 0};
  v.forward = {0, 0, 1};
  TargetSight right;
  right.key = 2;
  right.chest = {30, 1.6f, 0};
  right.distance = 30;
  app::pilot::HuntingBrain brain;
  v.targets = {right};
  EXPECT_EQ(brain.decide(v).thumbs.lookX, 0) << "hidden and not marked: the expert waits";
  v.targets[0].marked = true;
  EXPECT_GT(brain.decide(v).thumbs.lookX, 0) << "marked to the right: it turns right";
  // A mark only steers the look; the trigger stays at rest for a target that is not in sight.
  EXPECT_FALSE(brain.decide(v).thumbs.fire);
}

}  // namespace
