#pragma once
// A shot in flight: flies straight at its speed for its distance (to what the shooter's aim
// found), then hands its damage to its target and removes itself. In the damage mode the
// target gets the amount under "Damage" (a float); in the hit mode it gets a HitRecord under
// "OnHit". With no target it just flies its distance and vanishes.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::ai {

enum class ProjectileMode { Damage = 0, Hit = 1 };

class Projectile : public engine::Behaviour {
 public:
  static constexpr const char* kDamageMessage = "Damage";
  static constexpr const char* kHitMessage = "OnHit";

  static void describe(engine::TypeInfo<Projectile>& t);

  ProjectileMode Mode = ProjectileMode::Damage;
  float Damage = 10;
  float Speed = 40;    // units per second; 0 or less arrives at once
  float Distance = 0;  // how far it flies before it delivers
  glm::vec3 Direction{0, 0, 1};
  engine::Ref<engine::SceneObject> Target;
  engine::Ref<engine::SceneObject> Attacker;
  float Travelled = 0;

  // Sends the projectile off along `direction` for `distance` toward `target`.
  void launch(const glm::vec3& direction, float distance, engine::SceneObject* target);
  bool delivered() const { return delivered_; }

 protected:
  void update() override;

 private:
  void deliver();
  bool delivered_ = false;
};

}  // namespace kits::ai
