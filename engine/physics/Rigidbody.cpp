/*
 * Joins a body to the physics scene while it is enabled and takes in pushes from other code,
 * either straight into velocity or summed up in force_ and acceleration_ for the step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

void Rigidbody::describe(TypeInfo<Rigidbody>& t) {
  t.field("mass", &Rigidbody::mass)
      .field("velocity", &Rigidbody::velocity)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("drag", &Rigidbody::drag)
      .field("bounciness", &Rigidbody::bounciness)
      .field("friction", &Rigidbody::friction);
}

}  // namespace engine

KORVANE_REGISTER(engine::Rigidbody)

namespace engine {

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic) return;
  // The floor keeps the impulse division finite at zero mass. An impulse of 2 on mass 0.5 adds 4
  // to the velocity.
  float m = std::max(mass, 1e-6f);
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      acceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force / m;
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void Rigidbody::movePosition(const glm::vec3& position) {
  transform()->setPosition(position);
}

void Rigidbody::enabled() {
  // Movement made while disabled must not be measured as motion.
  hasLastPosition_ = false;
  world().system<PhysicsScene>().add(*this);
}

void Rigidbody::disabled() {
  // The scene clears scene_ when it is destroyed first.
  if (scene_) scene_->remove(*this);
}

}  // namespace engine
