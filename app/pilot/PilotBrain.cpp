/*
 * Turns each PilotView into one PilotAction. A grenade plan, once made, takes the whole frame
 * until it ends. Otherwise the frame goes to fighting a visible soldier, then to the nearest orb,
 * then to walking toward a hidden soldier, and weapon switching comes last because it depends on
 * whether fire is held. Plans and deadlines live between calls and are compared with view.time, so
 * reset() is needed when that clock starts again.
 */
#include "app/pilot/PilotBrain.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/pilot/Aim.h"
#include "engine/core/Random.h"

namespace app::pilot {
namespace {

// Weapon slots count from 1; slot 0 means nothing in hand, and then there is neither fire nor a
// swipe from manageWeapons.
constexpr int kAssaultSlot = 2;
constexpr int kThrowerSlot = 3;
constexpr float kGravity = 9.81f;

// Height is left out, so two soldiers directly above one another are at distance 0.
float flatDistance(const glm::vec3& a, const glm::vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

// A value of -1 marks a switch time not yet drawn or a blocked spell not begun, while the times
// set to 0 allow their action at once.
void PilotBrain::reset() {
  target_ = 0;
  grenade_.reset();
  nextSwitchAt_ = -1;
  nextGrenadeAt_ = 0;
  gestureFreeAt_ = 0;
  nextStuckSwitchAt_ = 0;
  blockedSince_ = -1;
  sidestepUntil_ = -1;
  sidestep_ = 0;
  footwork_.reset();
}

PilotAction PilotBrain::decide(const PilotView& view, engine::Random& random) {
  PilotAction action;
  if (!view.controlsLive) {
    // The controls are hidden (level start, pause, the end): nothing to press.
    grenade_.reset();
    target_ = 0;
    return action;
  }
  // The first live frame draws the switch time. With the default tuning, a level whose controls
  // appear at time 10 gets a time between 11 and 13.
  if (nextSwitchAt_ < 0)
    nextSwitchAt_ = view.time + random.range(tuning_.switchEveryMin, tuning_.switchEveryMax);

  // A running throw skips target choice, footwork and manageWeapons, so none of them can swipe the
  // thrower away halfway.
  if (grenade_) {
    throwGrenade(view, action);
    return action;
  }

  const SoldierSight* target = chooseTarget(view);
  if (target && target->visible) {
    // With the thrower already in hand no plan starts; manageWeapons first swipes back to a gun.
    // The new plan runs its first step at once, so the button goes down in this same frame.
    if (view.time >= nextGrenadeAt_ && view.grenades > 0 && view.weaponSlot != kThrowerSlot)
      if (const std::optional<glm::vec3> group = groupToBomb(view)) {
        grenade_ = GrenadePlan{GrenadeStep::Take, view.time, *group, view.grenades};
        throwGrenade(view, action);
        return action;
      }
    fight(view, *target, random, action);
  } else if (!view.orbs.empty()) {
    const glm::vec3* nearest = &view.orbs.front();
    for (const glm::vec3& orb : view.orbs)
      if (flatDistance(orb, view.feet) < flatDistance(*nearest, view.feet)) nearest = &orb;
    walkTo(view, *nearest, view.eye.y - tuning_.collectLevelDrop, action);
  } else if (target) {
    walkTo(view, target->feet, target->chest.y, action);
  }
  // This has to follow fight(), since a switch to the assault gun waits for a frame in which
  // action.fire is false.
  manageWeapons(view, random, action);
  return action;
}

// Keeps the previous target for as long as it is visible, even if another soldier comes nearer, so
// the aim does not swing between two of them. Without one, a visible soldier beats a hidden one at
// any distance, and nearness decides between equals. A key of 0 means no target.
const SoldierSight* PilotBrain::chooseTarget(const PilotView& view) {
  const SoldierSight* best = nullptr;
  for (const SoldierSight& s : view.soldiers)
    if (s.key == target_ && s.visible) best = &s;
  if (!best) {
    auto better = [&](const SoldierSight& s) {
      if (!best) return true;
      if (s.visible != best->visible) return s.visible;
      return glm::length(s.chest - view.eye) < glm::length(best->chest - view.eye);
    };
    for (const SoldierSight& s : view.soldiers)
      if (better(s)) best = &s;
  }
  target_ = best ? best->key : 0;
  return best;
}

// Tries each visible soldier as the centre of a group and returns the average position of the best
// one, or nothing. With soldiers at x = 0, 10 and 20 and a radius of 12, the outer two each count
// 2 and the middle one counts 3, so the throw goes to x = 10.
std::optional<glm::vec3> PilotBrain::groupToBomb(const PilotView& view) const {
  std::optional<glm::vec3> best;
  int bestCount = 0;
  float bestDistance = 0;
  for (const SoldierSight& s : view.soldiers) {
    if (!s.visible) continue;
    glm::vec3 sum{0, 0, 0};
    int count = 0;
    for (const SoldierSight& o : view.soldiers)
      if (o.visible && flatDistance(o.feet, s.feet) <= tuning_.groupRadius) {
        sum += o.feet;
        ++count;
      }
    if (count < tuning_.groupSize) continue;
    const glm::vec3 middle = sum / static_cast<float>(count);
    const float distance = flatDistance(middle, view.feet);
    // The range is tested on the middle, not on the centre soldier, because the middle is where
    // the grenade is meant to land.
    if (distance < tuning_.grenadeRangeMin || distance > tuning_.grenadeRangeMax) continue;
    if (count > bestCount || (count == bestCount && distance < bestDistance)) {
      best = middle;
      bestCount = count;
      bestDistance = distance;
    }
  }
  return best;
}

void PilotBrain::fight(const PilotView& view, const SoldierSight& target, engine::Random& random,
                       PilotAction& action) {
  const bool close = glm::length(target.head - view.eye) < tuning_.headShotRange;
  // A hidden chest selects the head at any range; otherwise the head needs to be both near and
  // visible.
  const bool head = (close && target.headVisible) || !target.chestVisible;
  const AimError error = aimError(view.eye, view.forward, head ? target.head : target.chest);
  const glm::vec2 look = lookAxes(error, view.lookDegreesPerUnit, tuning_.lookShare);
  action.lookX = look.x;
  action.lookY = look.y;
  // The crosshair on any soldier is a shot worth taking; an empty gun reloads while the
  // fire control is held.
  action.fire =
      view.weaponSlot > 0 &&
      (view.crosshairOn != 0 || (view.loadedRounds == 0 && view.canReload && !view.reloading));

  // During a sidestep the aim and trigger above still work, but footwork is not asked and the
  // blocked timer stands still.
  if (view.time < sidestepUntil_) {
    action.moveX = sidestep_;
    return;
  }
  const char* footNote = nullptr;
  const glm::vec2 stick = footwork_.fighting(view, random, footNote);
  action.moveX = stick.x;
  action.moveY = stick.y;
  if (footNote) action.note = footNote;
  // Being off target or having a soldier under the crosshair ends the blocked spell, so only an
  // unbroken one leads to a sidestep.
  if (error.total > tuning_.blockedAimTolerance || view.crosshairOn != 0) {
    blockedSince_ = -1;
    return;
  }
  if (blockedSince_ < 0) blockedSince_ = view.time;
  // The tiny addition lets a spell of exactly blockedSeconds count even when subtraction rounds it
  // just below.
  if (view.time - blockedSince_ + 1e-9 < tuning_.blockedSeconds) return;
  // The next step needs a full new spell. Blocked from time 5, the pilot steps at 6, stops at 7
  // and can step again at 8.
  blockedSince_ = -1;
  sidestep_ = random.range(0, 2) == 0 ? -1.0f : 1.0f;
  sidestepUntil_ = view.time + tuning_.sidestepSeconds;
  action.moveX = sidestep_;
  action.note =
      sidestep_ < 0 ? "step left (line of fire blocked)" : "step right (line of fire blocked)";
}

void PilotBrain::walkTo(const PilotView& view, const glm::vec3& point, float lookHeight,
                        PilotAction& action) const {
  const AimError error = aimError(view.eye, view.forward, glm::vec3(point.x, lookHeight, point.z));
  const glm::vec2 look = lookAxes(error, view.lookDegreesPerUnit, tuning_.lookShare);
  action.lookX = look.x;
  action.lookY = look.y;
  // The stick pushed all the way toward the point: the player walks there while it turns.
  const glm::vec2 way = localDirection(view.forward, view.feet, point);
  // A point straight above or below gives a near-zero direction, which cannot be normalized, so
  // the stick is left alone.
  if (glm::length(way) > 1e-3f) {
    const glm::vec2 stick = glm::normalize(way);
    action.moveX = stick.x;
    action.moveY = stick.y;
  }
}

// Advances the plan by as many steps as this frame allows. next() restarts the step's clock, so
// the timeout applies to each step separately.
void PilotBrain::throwGrenade(const PilotView& view, PilotAction& action) {
  GrenadePlan& plan = *grenade_;
  auto next = [&](GrenadeStep step) {
    plan.step = step;
    plan.since = view.time;
  };
  // Recover is exempt: it is where a timed-out step goes, and it lasts until another weapon is in
  // hand.
  if (plan.step != GrenadeStep::Recover && view.time - plan.since > tuning_.grenadeStepTimeout)
    next(GrenadeStep::Recover);

  // Keep the throw on the group's middle as it moves, lobbed to land there.
  if (const std::optional<glm::vec3> group = groupToBomb(view)) plan.point = *group;
  const AimError error = aimError(view.eye, view.forward, lobbed(view.eye, plan.point));
  const glm::vec2 look = lookAxes(error, view.lookDegreesPerUnit, tuning_.lookShare);

  // Each step that is done hands over to the next one in the same frame.
  if (plan.step == GrenadeStep::Take) {
    action.grenade = true;
    action.note = "grenade button";
    // The next call is already in WaitThrower and does not set action.grenade, so the button is
    // pressed for one frame.
    next(GrenadeStep::WaitThrower);
    return;
  }
  if (plan.step == GrenadeStep::WaitThrower) {
    if (view.weaponSlot != kThrowerSlot) return;
    next(GrenadeStep::Aim);
  }
  if (plan.step == GrenadeStep::Aim || plan.step == GrenadeStep::Throw) {
    action.lookX = look.x;
    action.lookY = look.y;
  }
  if (plan.step == GrenadeStep::Aim) {
    if (error.total > tuning_.grenadeAimTolerance) return;
    next(GrenadeStep::Throw);
  }
  if (plan.step == GrenadeStep::Throw) {
    // Held until the grenade leaves (an empty thrower reloads first).
    if (view.grenades >= plan.grenadesAtStart) {
      action.fire = true;
      return;
    }
    action.note = "grenade thrown at a group";
    next(GrenadeStep::Recover);
    return;
  }
  // The cooldown starts once the thrower is out of hand, for a throw that timed out as well. Until
  // then the swipe is repeated whenever the gesture gap has passed.
  if (view.weaponSlot != kThrowerSlot) {
    grenade_.reset();
    nextGrenadeAt_ = view.time + tuning_.grenadeCooldown;
  } else if (gestureFree(view)) {
    swipe(view, Swipe::Right, "back to a gun", action);
  }
}

// Solves the level-ground range formula for the lower launch angle and returns a point at that
// angle above the eye. At 30 m and 26.5 m/s, reach is about 0.42 and the angle about 12.4 degrees,
// so the aim is about 6.6 m above eye height.
glm::vec3 PilotBrain::lobbed(const glm::vec3& eye, const glm::vec3& point) const {
  const glm::vec3 flat{point.x - eye.x, 0, point.z - eye.z};
  const float distance = glm::length(flat);
  if (distance < 1e-3f) return point;
  // The launch angle of a throw at the thrower's speed that comes down that far away.
  const float reach = kGravity * distance / (tuning_.grenadeSpeed * tuning_.grenadeSpeed);
  // Beyond about 71.6 m reach would exceed 1, outside the domain of asin; the cap holds the angle
  // at 45 degrees.
  const float angle = 0.5f * std::asin(std::min(1.0f, reach));
  return eye + flat + glm::vec3(0, distance * std::tan(angle), 0);
}

void PilotBrain::manageWeapons(const PilotView& view, engine::Random& random, PilotAction& action) {
  if (action.swipe != Swipe::None || !gestureFree(view) || view.weaponSlot == 0) return;
  if (view.weaponSlot == kThrowerSlot) {
    swipe(view, Swipe::Right, "back to a gun", action);
    return;
  }
  // Empty with no spare rounds the fire control can load: the other gun.
  const bool stuck = view.loadedRounds == 0 && !view.reloading && !view.canReload &&
                     view.time >= nextStuckSwitchAt_;
  if (stuck) {
    // Without this wait, two empty guns would be swapped back and forth at every gesture gap.
    nextStuckSwitchAt_ = view.time + tuning_.outOfRoundsRetry;
    swipe(view, view.weaponSlot == kAssaultSlot ? Swipe::Left : Swipe::Right, "out of rounds",
          action);
    return;
  }
  // The assault gun fires fastest: back to it from the pistol between bursts, now and then.
  if (view.weaponSlot != kAssaultSlot && view.time >= nextSwitchAt_ && !action.fire) {
    swipe(view, Swipe::Right, "to the assault gun", action);
    nextSwitchAt_ = view.time + random.range(tuning_.switchEveryMin, tuning_.switchEveryMax);
  }
}

// Replaces a note already set this frame, such as one from footwork, and starts the gap that
// gestureFree checks.
void PilotBrain::swipe(const PilotView& view, Swipe direction, const char* why,
                       PilotAction& action) {
  action.swipe = direction;
  action.note =
      std::string(direction == Swipe::Left ? "swipe left" : "swipe right") + " (" + why + ")";
  gestureFreeAt_ = view.time + tuning_.gestureGap;
}

}  // namespace app::pilot
