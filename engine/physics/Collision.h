#pragma once
// What a behaviour learns about a collision in onCollisionEnter, onCollisionStay and
// onCollisionExit. The pointers are valid for the duration of the call.
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class SceneObject;
class Rigidbody;
class Transform;

struct Collision {
  Collider* collider = nullptr;         // the other collider
  Collider* thisCollider = nullptr;     // the receiving side's collider
  SceneObject* sceneObject = nullptr;   // the other collider's object
  Transform* transform = nullptr;       // the other collider's transform
  Rigidbody* rigidbody = nullptr;       // the other side's body, if any
  glm::vec3 point{0, 0, 0};             // midway between the touching surfaces
  glm::vec3 normal{0, 1, 0};            // unit, from the other collider toward this side
  float separation = 0;                 // negative while the surfaces overlap
  glm::vec3 relativeVelocity{0, 0, 0};  // velocity of the other side relative to this one
};

}  // namespace engine
