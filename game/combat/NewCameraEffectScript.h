#pragma once
// Action-camera preset that jumps to the target: it slows time from the shot on, moves to
// the viewing distance from the predicted hit point once the target is confirmed, and holds
// there through the impact. Each moment writes a diagnostic line with its name.
#include <glm/vec3.hpp>

#include "engine/core/TypeInfoFwd.h"
#include "kits/bullet/AS_ActionPreset.h"

class NewCameraEffectScript : public kits::bullet::AS_ActionPreset {
 public:
  static void describe(engine::TypeInfo<NewCameraEffectScript>& t);

  float ZoomMulti = 1;  // kept for the scenes; the moves below do not use it

  void Shoot(kits::bullet::AS_Bullet& bullet) override;
  void FirstDetected(kits::bullet::AS_Bullet& bullet, engine::SceneObject& target,
                     const glm::vec3& point) override;
  void TargetDetected(kits::bullet::AS_Bullet& bullet, engine::SceneObject& target,
                      const glm::vec3& point) override;
  void TargetHited(kits::bullet::AS_Bullet& bullet, engine::SceneObject& target,
                   const glm::vec3& point) override;
};
