/*
 * Each frame one HuntView goes in and one HuntAction comes out, built from scratch, so a control
 * not set again is let go. The target is picked first, then the look axes and the trigger, and
 * weapon handling comes last because it depends on the trigger. Apart from the tuning, only the
 * target's key and the earliest time of the next swipe are kept between calls.
 */
#include "app/pilot/HuntingBrain.h"

#include "app/pilot/Aim.h"

namespace app::pilot {
namespace {

const TargetSight* nearestMarked(const HuntView& view) {
  const TargetSight* best = nullptr;
  for (const TargetSight& t : view.targets)
    if (t.marked && (!best || t.distance < best->distance)) best = &t;
  return best;
}

}  // namespace

void HuntingBrain::reset() {
  target_ = 0;
  nextSwipeAt_ = 0;
}

HuntAction HuntingBrain::decide(const HuntView& view) {
  HuntAction action;
  // With dead controls the empty action goes back, and target_ keeps its last key.
  if (!view.controlsLive) return action;
  const bool sniper = view.kind == HuntKind::Sniper;

  const TargetSight* best = nullptr;
  for (const TargetSight& t : view.targets)
    if (t.visible && (!best || t.distance < best->distance)) best = &t;
  target_ = best ? best->key : 0;

  if (best) {
    const float headRange = sniper ? tuning_.sniperHeadRange : tuning_.assaultHeadRange;
    // A sniper's target at 30 is nearer than 35, so the head is chosen; at exactly 35 it is the
    // chest.
    const glm::vec3 point = best->distance < headRange ? best->head : best->chest;
    const AimError error = aimError(view.eye, view.forward, point);
    const glm::vec2 axes = lookAxes(error, view.lookDegreesPerUnit, tuning_.lookShare);
    action.thumbs.lookX = axes.x;
    action.thumbs.lookY = axes.y;
    const bool onTarget = view.crosshairOn != 0;
    action.thumbs.fire = sniper ? onTarget && error.total < tuning_.sniperFireTolerance : onTarget;
    if (sniper && best->distance > tuning_.zoomBeyond) action.zoom = tuning_.zoomSlider;
  } else if (const TargetSight* marked = nearestMarked(view)) {
    // Out of sight but marked on the screen's edge: turn toward it.
    const AimError error = aimError(view.eye, view.forward, marked->chest);
    const glm::vec2 axes = lookAxes(error, view.lookDegreesPerUnit, tuning_.lookShare);
    action.thumbs.lookX = axes.x;
    action.thumbs.lookY = axes.y;
  } else {
    // Level and ahead: the next target comes from the front.
    glm::vec3 ahead = view.forward;
    // Dropping the height puts the point at eye level, so only the elevation is off and lookX can
    // stay 0.
    ahead.y = 0;
    const AimError error = aimError(view.eye, view.forward, view.eye + ahead);
    const glm::vec2 axes = lookAxes(error, view.lookDegreesPerUnit, tuning_.lookShare);
    action.thumbs.lookY = axes.y;
  }

  if (sniper) {
    if (view.loadedRounds == 0 && !view.reloading && view.spareRounds > 0) {
      action.reload = true;
      action.thumbs.fire = false;
    }
  } else if (view.weaponSlot == 1 && !action.thumbs.fire && view.time >= nextSwipeAt_) {
    action.thumbs.swipe = Swipe::Right;
    action.thumbs.note = "swipe right: take the rifle";
    // Without this wait, every frame with the pistol in hand and the trigger free would swipe
    // again.
    nextSwipeAt_ = view.time + tuning_.swipeGap;
  }
  return action;
}

}  // namespace app::pilot
