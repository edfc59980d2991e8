#pragma once
// An impact decal for projectiles that strike stone: when the projectile collides with an
// object tagged "Stone", a copy of the decal template `sp` is left at the contact point
// (turned so that its up axis follows the contact normal) and the projectile is removed.
// Collisions with anything else leave the projectile as it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

class bullet_hole : public engine::Behaviour {
 public:
  static constexpr const char* kStoneTag = "Stone";

  static void describe(engine::TypeInfo<bullet_hole>& t);

  engine::Ref<engine::SceneObject> sp;  // decal template

 protected:
  void onCollisionEnter(const engine::Collision& collision) override;
};
