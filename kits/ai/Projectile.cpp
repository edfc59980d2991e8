/*
 * Flies a shot along a straight line and hands over its damage once the set distance is covered.
 * It makes no collision test of its own: the target and distance given at launch decide what is
 * hit and when.
 */
#include "kits/ai/Projectile.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/ai/HitRecord.h"

namespace kits::ai {

void Projectile::describe(engine::TypeInfo<Projectile>& t) {
  t.field("Mode", &Projectile::Mode)
      .field("Damage", &Projectile::Damage)
      .field("Speed", &Projectile::Speed)
      .field("Distance", &Projectile::Distance)
      .field("Direction", &Projectile::Direction)
      .field("Target", &Projectile::Target)
      .field("Attacker", &Projectile::Attacker)
      .field("Travelled", &Projectile::Travelled);
}

KORVANE_REGISTER(Projectile)

void Projectile::launch(const glm::vec3& direction, float distance, engine::SceneObject* target) {
  const float length = glm::length(direction);
  // A direction too short to normalize falls back to the way the object already faces.
  Direction = length > 1e-6f ? direction / length : transform()->forward();
  Distance = std::max(distance, 0.0f);
  Target = target;
  Travelled = 0;
  transform()->setRotation(engine::math::lookRotation(Direction));
}

void Projectile::update() {
  if (delivered_) return;
  const float left = Distance - Travelled;
  const float step = Speed > 0 ? Speed * static_cast<float>(world().deltaTime()) : left;
  // Capping the move stops the shot exactly at its distance. With Distance 10, Speed 40 and 0.1 s
  // frames it moves 4, 4 and then 2, and delivers in the third update.
  const float move = std::min(step, left);
  transform()->setPosition(transform()->position() + Direction * move);
  Travelled += move;
  if (Travelled >= Distance) deliver();
}

void Projectile::deliver() {
  // Set before any message goes out, so a further update cannot deliver twice.
  delivered_ = true;
  if (engine::SceneObject* target = Target.get()) {
    if (Mode == ProjectileMode::Damage) {
      target->sendByName(kDamageMessage, Damage);
    } else {
      // The surface normal, type and reaction delay keep their defaults.
      HitRecord hit;
      hit.damage = Damage;
      hit.point = transform()->position();
      hit.direction = Direction;
      hit.attacker = Attacker;
      hit.target = Target;
      target->sendByName(kHitMessage, hit);
    }
  }
  world().destroy(sceneObject());
}

}  // namespace kits::ai
