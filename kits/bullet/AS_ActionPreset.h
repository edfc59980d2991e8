#pragma once
// Base of the action camera's presets. The camera hands the four moments of a shot to the
// preset it chose for that shot; a preset places, points and zooms the camera and slows
// time. The base preset adds nothing of its own: derived presets call it last so that a
// reaction added here would reach every preset.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::bullet {

class AS_ActionCamera;
class AS_Bullet;

class AS_ActionPreset : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AS_ActionPreset>& t);

  // The camera this preset drives; none: the action camera on this object or above it,
  // looked up when the preset is created.
  engine::Ref<AS_ActionCamera> ActionCam;

  // The bullet has just been fired.
  virtual void Shoot(AS_Bullet& bullet);
  // The bullet's path first meets a target; `point` is the predicted hit point.
  virtual void FirstDetected(AS_Bullet& bullet, engine::SceneObject& target,
                             const glm::vec3& point);
  // The target is confirmed on the bullet's path (it is about to be hit).
  virtual void TargetDetected(AS_Bullet& bullet, engine::SceneObject& target,
                              const glm::vec3& point);
  // The bullet has hit the target at `point`.
  virtual void TargetHited(AS_Bullet& bullet, engine::SceneObject& target, const glm::vec3& point);

 protected:
  void created() override;
};

}  // namespace kits::bullet
