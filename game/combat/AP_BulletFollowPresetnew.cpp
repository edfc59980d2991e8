/*
 * Steers the action camera through a bullet's flight, from the shot over the detections to the
 * hit. `detected` links the stages: the shot clears it, a first detection that places the camera
 * sets it, and the hit reads it to choose its view. Without an action camera the handlers return
 * at once, and the base preset is not called either.
 */
#include "game/combat/AP_BulletFollowPresetnew.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "kits/bullet/AS_ActionCamera.h"
#include "kits/bullet/AS_Bullet.h"

void AP_BulletFollowPresetnew::describe(engine::TypeInfo<AP_BulletFollowPresetnew>& t) {
  t.base<kits::bullet::AS_ActionPreset>()
      .field("ZoomMulti", &AP_BulletFollowPresetnew::ZoomMulti)
      .field("detected", &AP_BulletFollowPresetnew::detected);
}

KORVANE_REGISTER(AP_BulletFollowPresetnew)

using kits::bullet::AS_ActionCamera;
using kits::bullet::AS_Bullet;

glm::vec3 AP_BulletFollowPresetnew::besideBullet(const AS_Bullet& bullet) const {
  // The two offsets are at right angles, so with ZoomMulti 2 the camera is 2 to the right and 2
  // behind, about 2.83 from the bullet.
  const engine::Transform& b = *bullet.transform();
  return b.position() + b.right() * ZoomMulti - b.forward() * ZoomMulti;
}

void AP_BulletFollowPresetnew::Shoot(AS_Bullet& bullet) {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam) return;
  // Cleared for each shot, or a detection from an earlier one would pick the wrong branch in
  // TargetHited.
  detected = false;
  cam->FOVTarget = 30;
  cam->InAction = false;
  cam->LookAtTarget = bullet.sceneObject();
  cam->SetPosition(bullet.transform()->position() + glm::vec3(0, 1, 0), false);
  // The base preset's shot reaction is deliberately left out.
}

void AP_BulletFollowPresetnew::FirstDetected(AS_Bullet& bullet, engine::SceneObject& target,
                                             const glm::vec3& point) {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam) return;
  // A camera already in action keeps its placement and `detected` stays unchanged, but the base
  // preset still hears of the detection.
  if (!cam->InAction) {
    cam->LookAtTarget = bullet.sceneObject();
    cam->Follow = true;
    cam->ActionDuration(10);
    cam->SlowMotionNow(0.5f, 3);
    cam->LengthMult = 0.2f;
    cam->SetPosition(besideBullet(bullet), cam->Detected);
    // Accumulates from shot to shot.
    cam->CameraOffset += glm::vec3(1, 0, 0);
    detected = true;
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void AP_BulletFollowPresetnew::TargetDetected(AS_Bullet& bullet, engine::SceneObject& target,
                                              const glm::vec3& point) {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam) return;
  if (!cam->HitTarget) {
    cam->Follow = true;
    cam->ActionDuration(10);
    cam->SlowMotion(0.015f, 5);
    cam->LengthMult = 0.3f;
    cam->SetPosition(besideBullet(bullet), cam->Detected);
    // Assigned, not added, so this drops whatever sideways offset FirstDetected has built up.
    cam->CameraOffset = glm::vec3(0, 1, 0);
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void AP_BulletFollowPresetnew::TargetHited(AS_Bullet& bullet, engine::SceneObject& target,
                                           const glm::vec3& point) {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam) return;
  // The camera was already riding along, so it stops where it is and its view angle goes back to
  // the stored one.
  if (detected) {
    cam->ActionDuration(2);
    cam->LookAtTarget = nullptr;
    cam->SlowMotionNow(0.1f, 1.6f);
    cam->Follow = false;
    cam->SetPosition(cam->transform()->position(), cam->Detected);
    cam->FOVTarget = cam->FOVStore;
  } else {
    cam->FOVTarget = 10;
    cam->ActionDuration(2);
    cam->LookAtTarget = nullptr;
    cam->SlowMotionNow(0.1f, 1.6f);
    cam->Follow = false;
    // With ZoomMulti 2 this is 10 units back from the impact along the bullet's direction. The
    // look-at target was cleared above, so the view is aimed at the point itself.
    cam->SetPosition(point - bullet.forward() * (5 * ZoomMulti), false);
    cam->SetLookAtPosition(point);
  }
  AS_ActionPreset::TargetHited(bullet, target, point);
}
