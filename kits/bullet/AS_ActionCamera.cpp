/*
 * Directs the view during a bullet shot. The bullet reports its moments, a shot is chosen for
 * showing, and the preset picked for it answers by calling the operations here, which mostly store
 * targets. afterUpdate then moves towards those targets each frame and gives the view back when
 * the action's real time is up. Without EveryShot, shot_ marks the one round being shown, and
 * moments of other rounds do not reach the preset.
 */
#include "kits/bullet/AS_ActionCamera.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "kits/bullet/AS_Bullet.h"

namespace kits::bullet {

KORVANE_REGISTER(AS_ActionCamera)

void AS_ActionCamera::describe(engine::TypeInfo<AS_ActionCamera>& t) {
  using C = AS_ActionCamera;
  t.field("Presets", &C::Presets)
      .field("PresetIndex", &C::PresetIndex)
      .field("RandomPreset", &C::RandomPreset)
      .field("PlayerCamera", &C::PlayerCamera)
      .field("Distance", &C::Distance)
      .field("BlendSpeed", &C::BlendSpeed)
      .field("FOVSpeed", &C::FOVSpeed)
      .field("CollisionMargin", &C::CollisionMargin)
      .field("EveryShot", &C::EveryShot)
      .field("KillShotGapSeconds", &C::KillShotGapSeconds)
      .field("FOVTarget", &C::FOVTarget)
      .field("FOVStore", &C::FOVStore)
      .field("LookAtTarget", &C::LookAtTarget)
      .field("FollowTarget", &C::FollowTarget)
      .field("Follow", &C::Follow)
      .field("InAction", &C::InAction)
      .field("CameraOffset", &C::CameraOffset)
      .field("LookAtPosition", &C::LookAtPosition)
      .field("LookAtPositionSet", &C::LookAtPositionSet)
      .field("LengthMult", &C::LengthMult)
      .field("Detected", &C::Detected)
      .field("HitTarget", &C::HitTarget)
      .field("CameraCollision", &C::CameraCollision)
      .field("KillShotsShown", &C::KillShotsShown)
      .field("FinalShotsShown", &C::FinalShotsShown)
      .operation("ActionDuration", &C::ActionDuration);
}

void AS_ActionCamera::created() {
  camera_ = getComponent<engine::Camera>();
  if (camera_) {
    // The field of view is read before any shot can change it, because returnView restores this
    // value.
    FOVStore = camera_->fieldOfView;
    FOVTarget = FOVStore;
    camera_->setEnabled(false);
  }
  positionTarget_ = transform()->position();
}

// ---- operations ----

void AS_ActionCamera::ActionDuration(float seconds) {
  // A further call during an action replaces the end time, earlier or later, and leaves the view
  // as it is.
  actionEnd_ = world().unscaledTime() + seconds;
  InAction = true;
  CameraCollision = true;
  takeView();
}

void AS_ActionCamera::SlowMotion(float scale, float seconds) {
  slow_.start(world(), scale, seconds);
}

void AS_ActionCamera::SlowMotionNow(float scale, float seconds) {
  slow_.startNow(world(), scale, seconds);
}

void AS_ActionCamera::SetPosition(const glm::vec3& position, bool blend) {
  // The target is stored for an immediate move too, and clearing blending_ drops any blend still
  // under way.
  positionTarget_ = position;
  blending_ = blend;
  if (!blend) transform()->setPosition(position);
}

void AS_ActionCamera::SetPositionDistance(const glm::vec3& position, bool blend) {
  glm::vec3 away = transform()->position() - position;
  // When the camera is practically at the position there is no side to keep, so it backs off
  // against its own forward direction.
  if (glm::length(away) < 1e-6f) away = -transform()->forward();
  SetPosition(position + glm::normalize(away) * Distance, blend);
}

void AS_ActionCamera::SetFOV(float fov, bool blend) {
  // The target is set in both cases; otherwise moveCamera would ease an immediate change back
  // towards the old target.
  FOVTarget = fov;
  if (!blend && camera_) camera_->fieldOfView = fov;
}

void AS_ActionCamera::SetLookAtPosition(const glm::vec3& position) {
  LookAtPosition = position;
  LookAtPositionSet = true;
}

// ---- the shot ----

AS_ActionPreset* AS_ActionCamera::choosePreset() {
  // Empty entries are dropped before indexing, so PresetIndex counts only the presets that exist:
  // with an empty slot, A and B, index 1 gives B.
  std::vector<AS_ActionPreset*> live;
  for (const auto& p : Presets)
    if (p) live.push_back(p.get());
  if (live.empty()) return nullptr;
  if (RandomPreset)
    return live[static_cast<std::size_t>(world().random().range(0, static_cast<int>(live.size())))];
  const int last = static_cast<int>(live.size()) - 1;
  return live[static_cast<std::size_t>(std::clamp(PresetIndex, 0, last))];
}

AS_ActionCamera::TargetReader& AS_ActionCamera::reader() {
  // One reader serves all action cameras, and it is empty until the game installs one, in which
  // case no round is judged a kill.
  static TargetReader targetReader;
  return targetReader;
}

AS_ActionCamera::TargetReader AS_ActionCamera::setTargetReader(TargetReader r) {
  return std::exchange(reader(), std::move(r));
}

AS_ActionCamera::KillCall AS_ActionCamera::judge(const AS_Bullet& bullet,
                                                 const engine::SceneObject& target) {
  const TargetReader& read = reader();
  if (!read) return {};
  const std::optional<TargetOutlook> outlook = read(target);
  if (!outlook || outlook->health <= 0) return {};
  // Rounds that are gone, have stopped or have already hit leave the list before the sum, since
  // their damage is no longer still to come.
  std::erase_if(onItsWay_, [](const RoundOnItsWay& r) {
    return !r.bullet || !r.bullet->flying() || r.bullet->HitCount > 0;
  });
  float left = outlook->health;
  for (const RoundOnItsWay& r : onItsWay_)
    if (outlook->character && r.character == outlook->character) left -= r.damage;
  const float damage = static_cast<float>(bullet.Damage) * outlook->damageScale;
  // The round is remembered whether or not it kills, and only after the sum, so it never counts
  // against itself. With health 100 and three rounds of 60 in flight, the first finds 100 left,
  // the second 40 and is the kill, the third -20 and is none.
  onItsWay_.push_back(
      {engine::Ref<AS_Bullet>(const_cast<AS_Bullet*>(&bullet)), outlook->character, damage});
  // Already taken care of by an earlier round: this one is no kill.
  const bool kill = left > 0 && damage >= left;
  return {kill, kill && outlook->last};
}

void AS_ActionCamera::beginShot(AS_Bullet& bullet) {
  // The flags are cleared before the preset's Shoot, so a look-at position that Shoot sets
  // survives. InAction is left to the presets.
  Detected = false;
  HitTarget = false;
  LookAtPositionSet = false;
  FollowTarget = bullet.sceneObject();
  preset_ = choosePreset();
  if (preset_) preset_->Shoot(bullet);
}

AS_Bullet* AS_ActionCamera::shownShot() const {
  return shot_.get();
}

bool AS_ActionCamera::follows(const AS_Bullet& bullet) const {
  return EveryShot || (shot_ && shot_.get() == &bullet);
}

void AS_ActionCamera::shotFired(AS_Bullet& bullet) {
  if (EveryShot) beginShot(bullet);
}

void AS_ActionCamera::firstDetected(AS_Bullet& bullet, engine::SceneObject& target,
                                    const glm::vec3& point) {
  if (!EveryShot) {
    // Every round is judged (and remembered on its way), one shot is shown at a time.
    const KillCall call = judge(bullet, target);
    // Judging comes before this return because later calls need to know of this round even when it
    // is not shown.
    if (!call.kill || shot_ || viewActive_) return;
    // A kill shown at 100 s with a gap of 20 blocks other ordinary kills until 120 s. Final kills
    // neither wait for the gap nor restart it.
    if (!call.final && world().time() + engine::Scheduler::kTolerance < nextKillShotAt_) return;
    if (!call.final) nextKillShotAt_ = world().time() + KillShotGapSeconds;
    ++KillShotsShown;
    if (call.final) ++FinalShotsShown;
    // Set before beginShot, so that shownShot already names this bullet while the preset's Shoot
    // runs.
    shot_ = &bullet;
    beginShot(bullet);
  }
  if (preset_) preset_->FirstDetected(bullet, target, point);
  // Raised after the preset's call, so the preset still reads false during the first detection;
  // HitTarget is handled the same way.
  Detected = true;
}

void AS_ActionCamera::targetDetected(AS_Bullet& bullet, engine::SceneObject& target,
                                     const glm::vec3& point) {
  if (!follows(bullet)) return;
  if (preset_) preset_->TargetDetected(bullet, target, point);
}

void AS_ActionCamera::targetHit(AS_Bullet& bullet, engine::SceneObject& target,
                                const glm::vec3& point) {
  if (!follows(bullet)) return;
  if (preset_) preset_->TargetHited(bullet, target, point);
  HitTarget = true;
}

// ---- the view ----

void AS_ActionCamera::takeView() {
  // Without this return, a second action during a shot would look for the player's camera again
  // while this one has the view.
  if (viewActive_) return;
  if (!PlayerCamera) {
    engine::Camera* main = engine::Camera::main();
    // This camera is never taken as the one to return to.
    if (main != camera_.get()) PlayerCamera = main;
  }
  if (PlayerCamera && PlayerCamera.get() != camera_.get()) PlayerCamera->setEnabled(false);
  if (camera_) camera_->setEnabled(true);
  viewActive_ = true;
}

void AS_ActionCamera::returnView() {
  viewActive_ = false;
  // Dropping the shot is what allows the next kill to be shown.
  shot_.reset();
  InAction = false;
  if (camera_) {
    camera_->setEnabled(false);
    camera_->fieldOfView = FOVStore;
  }
  // The target is reset along with the camera's own value, because moveCamera runs right
  // afterwards and would ease away from it.
  FOVTarget = FOVStore;
  if (PlayerCamera) PlayerCamera->setEnabled(true);
}

// FollowTarget must be set; moveCamera checks that before calling. With Distance 10 and LengthMult
// 0.5 the camera wants to be 5 behind the target, before the offset.
glm::vec3 AS_ActionCamera::followPosition() const {
  const engine::Transform& target = FollowTarget->transform();
  glm::vec3 wanted = target.position() - target.forward() * (Distance * LengthMult) + CameraOffset;
  if (!CameraCollision) return wanted;
  engine::RayHit hit;
  // The line runs from the target outwards, so it meets the wall nearest the target. Hits on the
  // followed object or its children leave the wanted position unchanged; other hits bring the
  // camera to the wall, moved off it along the normal.
  if (engine::Physics::linecast(target.position(), wanted, hit) && hit.sceneObject &&
      hit.sceneObject != FollowTarget.get() &&
      !hit.sceneObject->transform().isChildOf(FollowTarget->transform()))
    wanted = hit.point + hit.normal * CollisionMargin;
  return wanted;
}

void AS_ActionCamera::moveCamera(float realDelta) {
  if (camera_) {
    // At speed 5 a frame of 0.02 s covers a tenth of the remaining way. The cap of 1 stops a long
    // frame (0.25 s would give 1.25) from overshooting.
    const float share = std::min(1.0f, FOVSpeed * realDelta);
    camera_->fieldOfView += (FOVTarget - camera_->fieldOfView) * share;
  }
  engine::Transform& self = *transform();
  const float share = std::min(1.0f, BlendSpeed * realDelta);
  // Following takes precedence over a blend, which stays pending and resumes if following ends.
  if (Follow && FollowTarget) {
    self.setPosition(engine::math::lerp(self.position(), followPosition(), share));
  } else if (blending_) {
    self.setPosition(engine::math::lerp(self.position(), positionTarget_, share));
    // Each step covers only a share of the way, so the blend is ended once the rest is negligible.
    if (glm::length(self.position() - positionTarget_) < 1e-3f) blending_ = false;
  }
  if (LookAtTarget) {
    const glm::vec3 at = LookAtTarget->transform().position();
    // Looking at a point that coincides with the camera has no direction, so the rotation is then
    // left alone.
    if (glm::length(at - self.position()) > 1e-4f) self.lookAt(at);
  } else if (LookAtPositionSet && glm::length(LookAtPosition - self.position()) > 1e-4f) {
    self.lookAt(LookAtPosition);
  }
}

void AS_ActionCamera::afterUpdate() {
  slow_.update(world());
  // The end of the action is checked before moving, and on unscaled time, so slow motion does not
  // lengthen the shot.
  if (viewActive_ && world().unscaledTime() + engine::Scheduler::kTolerance >= actionEnd_)
    returnView();
  moveCamera(static_cast<float>(world().unscaledDeltaTime()));
}

}  // namespace kits::bullet
