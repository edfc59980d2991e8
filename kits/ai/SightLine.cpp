/*
 * Ray tests that leave out a character's own colliders, and a helper that bends an aim direction.
 * isClear builds on firstHit, and both rely on isWithin to tell whose collider was met by walking
 * up the transform parents.
 */
#include "kits/ai/SightLine.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

namespace kits::ai::sight_line {

bool isWithin(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject() == &root) return true;
  return false;
}

bool firstHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              const engine::GameObject& self, engine::RaycastHit& hit) {
  return self.world().system<engine::PhysicsScene>().raycastNearest(
      origin, direction, hit, maxDistance, [&self](const engine::Collider& c, float) {
        // A collider without an object cannot belong to the character, so it is kept as a hit.
        return !c.gameObject() || !isWithin(*c.gameObject(), self);
      });
}

bool isClear(const glm::vec3& from, const glm::vec3& to, const engine::GameObject& self,
             const engine::GameObject* target) {
  const glm::vec3 line = to - from;
  const float distance = glm::length(line);
  if (distance < 1e-6f) return true;
  engine::RaycastHit hit;
  if (!firstHit(from, line, distance, self, hit)) return true;
  // Only the nearest hit matters: if it is part of the target, whatever lies behind it cannot
  // block the view.
  return target && hit.gameObject && isWithin(*hit.gameObject, *target);
}

glm::vec3 deviate(const glm::vec3& direction, float yawDegrees, float pitchDegrees) {
  const glm::vec3 up{0, 1, 0};
  glm::vec3 right = glm::cross(up, direction);
  // A direction straight up or down has no horizontal right axis, and normalizing the zero cross
  // product would give invalid numbers, so the X axis stands in.
  if (glm::length(right) < 1e-5f) right = {1, 0, 0};
  right = glm::normalize(right);
  const glm::quat yaw = glm::angleAxis(glm::radians(yawDegrees), up);
  const glm::quat pitch = glm::angleAxis(glm::radians(pitchDegrees), right);
  // Pitch is applied first, about the right axis of the undeviated direction, then yaw. For
  // direction (0, 0, 1), a yaw of 90 gives (1, 0, 0) and a pitch of 90 gives (0, -1, 0).
  return glm::normalize(yaw * (pitch * direction));
}

}  // namespace kits::ai::sight_line
