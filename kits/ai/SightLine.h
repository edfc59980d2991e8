#pragma once
// Line-of-sight and aiming helpers on the engine's ray casts. "Own" colliders are those on
// the looking character's object or below it; they never block its view. Triggers are
// ignored.
#include <glm/vec3.hpp>

#include "engine/physics/RayHit.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace kits::ai::sight_line {

// Whether `object` is `root` or one of its descendants.
bool isWithin(const engine::SceneObject& object, const engine::SceneObject& root);

// The first collider along the ray that does not belong to `self`.
bool firstHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              const engine::SceneObject& self, engine::RayHit& hit);

// True when nothing but `self`'s colliders (and `target`'s, when given) lies between the
// two points.
bool isClear(const glm::vec3& from, const glm::vec3& to, const engine::SceneObject& self,
             const engine::SceneObject* target);

// `direction` turned by `yawDegrees` about the world up axis and `pitchDegrees` about its own
// horizontal right axis (unit length in, unit length out).
glm::vec3 deviate(const glm::vec3& direction, float yawDegrees, float pitchDegrees);

}  // namespace kits::ai::sight_line
