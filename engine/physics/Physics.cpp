/*
 * Gives callers static access to the physics queries and gravity of the current world. Each call
 * fetches that world's scene and forwards its arguments unchanged, so no state is kept here and
 * the filtering and geometry are left to the scene.
 */
#include "engine/physics/Physics.h"

namespace engine {

// Looked up on every call and not stored, so a change of current world takes effect with the next
// query. Keeping the returned reference would tie the holder to one world's scene.
PhysicsScene& Physics::scene() {
  return World::current().system<PhysicsScene>();
}
glm::vec3 Physics::gravity() {
  return scene().gravity();
}
void Physics::setGravity(const glm::vec3& g) {
  scene().setGravity(g);
}

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, RayHit& hit,
                      float maxDistance, std::uint32_t layers, bool includeTriggers) {
  return scene().raycast(origin, direction, hit, maxDistance, layers, includeTriggers);
}

// For callers that need only a yes or no; the hit details go into a local that is dropped on
// return.
bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layers, bool includeTriggers) {
  RayHit hit;
  return scene().raycast(origin, direction, hit, maxDistance, layers, includeTriggers);
}

std::vector<RayHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                        float maxDistance, std::uint32_t layers,
                                        bool includeTriggers) {
  return scene().raycastAll(origin, direction, maxDistance, layers, includeTriggers);
}

bool Physics::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RayHit& hit, float maxDistance, std::uint32_t layers,
                         bool includeTriggers) {
  return scene().sphereCast(origin, radius, direction, hit, maxDistance, layers, includeTriggers);
}

std::vector<RayHit> Physics::sphereCastAll(const glm::vec3& origin, float radius,
                                           const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layers, bool includeTriggers) {
  return scene().sphereCastAll(origin, radius, direction, maxDistance, layers, includeTriggers);
}

// The vector belongs to the caller, but its elements are plain pointers that do not keep the
// colliders alive.
std::vector<Collider*> Physics::overlapSphere(const glm::vec3& center, float radius,
                                              std::uint32_t layers, bool includeTriggers) {
  return scene().overlapSphere(center, radius, layers, includeTriggers);
}

// Takes two points where raycast takes a direction: from (1, 0, 0) to (1, 0, 5), `end` is passed
// as that position, not as the offset (0, 0, 5).
bool Physics::linecast(const glm::vec3& start, const glm::vec3& end, RayHit& hit,
                       std::uint32_t layers, bool includeTriggers) {
  return scene().linecast(start, end, hit, layers, includeTriggers);
}

bool Physics::linecast(const glm::vec3& start, const glm::vec3& end, std::uint32_t layers,
                       bool includeTriggers) {
  RayHit hit;
  return scene().linecast(start, end, hit, layers, includeTriggers);
}

}  // namespace engine
