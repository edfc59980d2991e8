#pragma once
// Action-camera preset that rides beside and behind the bullet: it joins the bullet at its
// first detection, slows time while the bullet closes in, and shows the impact from where it
// is (or, when nothing was detected, from 5 × ZoomMulti behind the impact point, zoomed in).
#include <glm/vec3.hpp>

#include "engine/core/TypeInfoFwd.h"
#include "kits/bullet/AS_ActionPreset.h"

class AP_BulletFollowPresetnew : public kits::bullet::AS_ActionPreset {
 public:
  static void describe(engine::TypeInfo<AP_BulletFollowPresetnew>& t);

  float ZoomMulti = 1;    // the camera's distance from the bullet, to its right and behind it
  bool detected = false;  // this shot's first detection has placed the camera

  void Shoot(kits::bullet::AS_Bullet& bullet) override;
  void FirstDetected(kits::bullet::AS_Bullet& bullet, engine::SceneObject& target,
                     const glm::vec3& point) override;
  void TargetDetected(kits::bullet::AS_Bullet& bullet, engine::SceneObject& target,
                      const glm::vec3& point) override;
  void TargetHited(kits::bullet::AS_Bullet& bullet, engine::SceneObject& target,
                   const glm::vec3& point) override;

 private:
  // Beside and behind the bullet: right × ZoomMulti, back × ZoomMulti.
  glm::vec3 besideBullet(const kits::bullet::AS_Bullet& bullet) const;
};
