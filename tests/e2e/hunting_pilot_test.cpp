// The hunting pilot's decisions from plain views, without a scene.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/pilot/HuntingBrain.h"

namespace {

using app::pilot::HuntAction;
using app::pilot::HuntingBrain;
using app::pilot::HuntKind;
using app::pilot::HuntView;
using app::pilot::Swipe;
using app::pilot::TargetSight;

// Feeds HuntingBrain hand-built views and checks the action it returns: look direction, fire,
// zoom, reload and swipe. target() and view() build a plain starting situation and each test
// changes only the fields it is about. One brain serves a whole test, so later decisions also show
// what it remembers.
TargetSight target(std::uintptr_t key, glm::vec3 chest, bool visible = true) {
  TargetSight t;
  t.key = key;
  t.chest = chest;
  t.head = chest + glm::vec3(0, 1.1f, 0);
  // Measured from the eye position that view() uses; the two have to change together.
  t.distance = glm::length(chest - glm::vec3(0, 1.6f, 0));
  t.visible = visible;
  return t;
}

HuntView view(HuntKind kind) {
  HuntView v;
  v.controlsLive = true;
  v.kind = kind;
  v.eye = {0, 1.6f, 0};
  v.forward = {0, 0, 1};
  v.loadedRounds = 5;
  v.spareRounds = 20;
  v.weaponSlot = 2;
  return v;
}

TEST(HuntingBrain, HuntsTheNearestVisibleTargetAimingAtItsHeadWhenClose) {
  HuntingBrain brain;
  HuntView v = view(HuntKind::Sniper);
  // Target 1 is nearest but hidden. Of the visible ones, 3 at about 30.4 beats 2 at about 60.8.
  v.targets = {target(1, {0, 1, 20}, false), target(2, {10, 1, 60}), target(3, {-5, 1, 30})};
  HuntAction a = brain.decide(v);
  EXPECT_EQ(brain.target(), 3u);
  EXPECT_LT(a.thumbs.lookX, 0);  // turns left toward it
  EXPECT_GT(a.thumbs.lookY, 0);  // up toward its head (within 35)
  EXPECT_FALSE(a.thumbs.fire);   // not on target yet
  EXPECT_EQ(a.zoom, 0);
  v.targets = {target(2, {10, 1, 60})};
  a = brain.decide(v);
  EXPECT_EQ(brain.target(), 2u);
  EXPECT_EQ(a.zoom, 2);  // far: zoomed in
}

TEST(HuntingBrain, TheSniperFiresOnlyWithTheCrosshairOnATargetAndTheAimWithinADegree) {
  HuntingBrain brain;
  HuntView v = view(HuntKind::Sniper);
  const TargetSight t = target(7, {0, 1.6f, 60});
  v.targets = {t};
  // At 60 the target is past the head-aiming range of 35, so the chest is the point to line up
  // with.
  v.forward = glm::normalize(t.chest - v.eye);
  v.crosshairOn = 7;
  EXPECT_TRUE(brain.decide(v).thumbs.fire);
  v.crosshairOn = 0;
  EXPECT_FALSE(brain.decide(v).thumbs.fire);
  v.crosshairOn = 7;
  // 2 across at 60 away is about 1.9 degrees. The crosshair still reports the target, so only the
  // angle holds the fire.
  v.forward = glm::normalize(t.chest + glm::vec3(2, 0, 0) - v.eye);  // ~2 degrees off
  EXPECT_FALSE(brain.decide(v).thumbs.fire);
  v.forward = glm::normalize(t.chest - v.eye);
  v.loadedRounds = 0;
  const HuntAction empty = brain.decide(v);
  EXPECT_TRUE(empty.reload);
  EXPECT_FALSE(empty.thumbs.fire);
  // A reload under way is not requested again, though the magazine is still empty.
  v.reloading = true;
  EXPECT_FALSE(brain.decide(v).reload);
}

TEST(HuntingBrain, TheAssaultPilotFiresOnTargetAndSwipesOnceToTheRifle) {
  HuntingBrain brain;
  HuntView v = view(HuntKind::Assault);
  v.weaponSlot = 1;
  v.time = 1;
  HuntAction a = brain.decide(v);
  EXPECT_EQ(a.thumbs.swipe, Swipe::Right);
  v.time = 1.5;
  EXPECT_EQ(brain.decide(v).thumbs.swipe, Swipe::None);  // one swipe at a time
  // Slot 2 is the rifle, so no further swipe comes however much time passes.
  v.weaponSlot = 2;
  v.time = 3;
  EXPECT_EQ(brain.decide(v).thumbs.swipe, Swipe::None);
  v.targets = {target(4, {3, 1, 20})};
  v.crosshairOn = 4;
  EXPECT_TRUE(brain.decide(v).thumbs.fire);
}

TEST(HuntingBrain, WithoutTargetsItLooksLevelAndWithoutLiveControlsItHoldsNothing) {
  HuntingBrain brain;
  HuntView v = view(HuntKind::Sniper);
  // Tilted about 17 degrees down, so levelling needs an upward look.
  v.forward = glm::normalize(glm::vec3(0, -0.3f, 1));
  HuntAction a = brain.decide(v);
  EXPECT_GT(a.thumbs.lookY, 0);
  EXPECT_FALSE(a.thumbs.fire);
  v.controlsLive = false;
  v.targets = {target(1, {0, 1, 20})};
  v.crosshairOn = 1;
  a = brain.decide(v);
  EXPECT_FALSE(a.thumbs.fire);
  EXPECT_EQ(a.thumbs.lookX, 0);
  EXPECT_EQ(a.thumbs.lookY, 0);
}

}  // namespace
