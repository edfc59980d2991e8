/*
 * Steers the action camera through the four moments of a shot: fired, target first detected,
 * target confirmed, target hit. The camera follows the bullet at first, then is placed by the hit
 * point and let go of the bullet. Each handler sets up the camera before handing over to the base
 * preset, and does neither when there is no camera. What one moment leaves in the camera's flags
 * decides what a later one does.
 */
#include "game/combat/NewCameraEffectScript.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "kits/bullet/AS_ActionCamera.h"
#include "kits/bullet/AS_Bullet.h"

void NewCameraEffectScript::describe(engine::TypeInfo<NewCameraEffectScript>& t) {
  t.base<kits::bullet::AS_ActionPreset>().field("ZoomMulti", &NewCameraEffectScript::ZoomMulti);
}

KORVANE_REGISTER(NewCameraEffectScript)

using kits::bullet::AS_ActionCamera;
using kits::bullet::AS_Bullet;

void NewCameraEffectScript::Shoot(AS_Bullet& bullet) {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam) return;
  engine::log::info("Shoot");
  cam->Follow = true;
  cam->FOVTarget = 20;
  cam->SlowMotionNow(0.1f, 4);
  cam->LookAtTarget = bullet.sceneObject();
  // Cleared so that FirstDetected, which tests this flag, may still apply its own slowdown and
  // field of view.
  cam->InAction = false;
  cam->SetPosition(bullet.transform()->position(), false);
  AS_ActionPreset::Shoot(bullet);
}

void NewCameraEffectScript::FirstDetected(AS_Bullet& bullet, engine::SceneObject& target,
                                          const glm::vec3& point) {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam) return;
  engine::log::info("FirstDetected");
  // A camera already in action keeps its present slowdown and view; the base preset is told of the
  // detection either way.
  if (!cam->InAction) {
    cam->SlowMotion(0.5f, 1);
    cam->FOVTarget = 50;
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void NewCameraEffectScript::TargetDetected(AS_Bullet& bullet, engine::SceneObject& target,
                                           const glm::vec3& point) {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam) return;
  engine::log::info("TargetDetected");
  cam->SetLookAtPosition(point);
  // Following ends here, so that the camera stays by the hit point instead of going on with the
  // bullet.
  cam->Follow = false;
  cam->SlowMotionNow(0.02f, 3);
  cam->SetPositionDistance(point, false);
  cam->ActionDuration(3);
  cam->SetFOV(50, true);
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void NewCameraEffectScript::TargetHited(AS_Bullet& bullet, engine::SceneObject& target,
                                        const glm::vec3& point) {
  AS_ActionCamera* cam = ActionCam.get();
  if (!cam) return;
  engine::log::info("TargetHited");
  // A camera that already has a detected target keeps its place; otherwise this is the move to the
  // hit point.
  if (!cam->Detected) cam->SetPositionDistance(point, false);
  cam->ActionDuration(3);
  cam->SlowMotionNow(0.01f, 3);
  // With both targets cleared and following off, the camera is no longer tied to the bullet while
  // the impact plays out.
  cam->FollowTarget = nullptr;
  cam->Follow = false;
  cam->LookAtTarget = nullptr;
  AS_ActionPreset::TargetHited(bullet, target, point);
}
