/*
 * Provides ray tests that let a character look past its own colliders, and a helper that turns a
 * direction by given angles. The clear-line test builds on the first-hit query, which in turn uses
 * the parent walk to skip the character itself.
 */
#include "kits/ai/SightLine.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

namespace kits::ai::sight_line {

// Climbs from the object through its parents; the root counts as within itself.
bool isWithin(const engine::SceneObject& object, const engine::SceneObject& root) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (t->sceneObject() == &root) return true;
  return false;
}

bool firstHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              const engine::SceneObject& self, engine::RayHit& hit) {
  return self.world().system<engine::PhysicsScene>().raycastNearest(
      origin, direction, hit, maxDistance, [&self](const engine::Collider& c, float) {
        return !c.sceneObject() || !isWithin(*c.sceneObject(), self);
      });
}

bool isClear(const glm::vec3& from, const glm::vec3& to, const engine::SceneObject& self,
             const engine::SceneObject* target) {
  const glm::vec3 line = to - from;
  const float distance = glm::length(line);
  if (distance < 1e-6f) return true;
  engine::RayHit hit;
  if (!firstHit(from, line, distance, self, hit)) return true;
  // Reaching the target's own collider counts as clear. Without a target, whatever is hit blocks
  // the line.
  return target && hit.sceneObject && isWithin(*hit.sceneObject, *target);
}

glm::vec3 deviate(const glm::vec3& direction, float yawDegrees, float pitchDegrees) {
  const glm::vec3 up{0, 1, 0};
  glm::vec3 right = glm::cross(up, direction);
  // A vertical direction has no cross product with up, so the X axis stands in.
  if (glm::length(right) < 1e-5f) right = {1, 0, 0};
  right = glm::normalize(right);
  const glm::quat yaw = glm::angleAxis(glm::radians(yawDegrees), up);
  const glm::quat pitch = glm::angleAxis(glm::radians(pitchDegrees), right);
  // Pitch is applied before yaw. From (0, 0, 1), a yaw of 90 gives (1, 0, 0), and a pitch of 90
  // gives (0, -1, 0), so positive pitch points down.
  return glm::normalize(yaw * (pitch * direction));
}

}  // namespace kits::ai::sight_line
