/*
 * Answers whether the main camera can see a character by testing two points, feet and head. Each
 * point must first fall inside the widened viewport, and only then is a ray cast from the camera
 * to it. One visible point is enough.
 */
#include "kits/ai/CharacterView.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/Camera.h"
#include "kits/ai/SightLine.h"

namespace kits::ai::character_view {

namespace {
// The camera usually sits inside its player's collider: hits where the ray starts inside a
// collider do not block, nor do the camera's own or the character's colliders.
bool clearView(const engine::Camera& camera, const glm::vec3& eye, const glm::vec3& point,
               const engine::SceneObject& character) {
  const glm::vec3 line = point - eye;
  const float distance = glm::length(line);
  // A point at the camera itself leaves no ray direction to cast along, so it counts as visible.
  if (distance < 1e-6f) return true;
  const engine::SceneObject& viewer = *camera.sceneObject();
  engine::RayHit hit;
  const bool blocked = camera.world().system<engine::PhysicsScene>().raycastNearest(
      eye, line, hit, distance, [&viewer](const engine::Collider& c, float at) {
        return at > 0 && c.sceneObject() && !sight_line::isWithin(*c.sceneObject(), viewer);
      });
  // The nearest accepted hit decides: the character's own collider means the view reached it. The
  // filter accepts only colliders with an object, which the dereference relies on.
  return !blocked || sight_line::isWithin(*hit.sceneObject, character);
}
}  // namespace

engine::Camera* mainCamera() {
  return engine::Camera::main();
}

glm::vec3 viewportPoint(const glm::vec3& world) {
  const engine::Camera* camera = mainCamera();
  return camera ? camera->worldToViewportPoint(world) : glm::vec3(0, 0, 0);
}

bool isInSight(const engine::SceneObject& character, float height, float margin) {
  const engine::Camera* camera = mainCamera();
  if (!camera) return false;
  const glm::vec3 eye = camera->transform()->position();
  const glm::vec3 feet = character.transform().position();
  for (const glm::vec3& p : {feet, feet + glm::vec3(0, height, 0)}) {
    const glm::vec3 v = camera->worldToViewportPoint(p);
    // Depth of zero or less is not in front of the camera. A margin of 0.1 accepts x and y from
    // -0.1 to 1.1; -0.1 accepts 0.1 to 0.9.
    if (v.z <= 0 || v.x < -margin || v.x > 1 + margin || v.y < -margin || v.y > 1 + margin)
      continue;
    if (clearView(*camera, eye, p, character)) return true;
  }
  return false;
}

}  // namespace kits::ai::character_view
