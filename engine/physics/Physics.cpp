/*
 * Forwards static calls to the PhysicsScene of the current world, so callers need no world or
 * scene of their own. No state is kept here: each call resolves the scene through scene() and
 * passes its arguments on unchanged. The overloads without a RaycastHit supply a local one and
 * drop it.
 */
#include "engine/physics/Physics.h"

namespace engine {

// Resolved on each call rather than stored, so a change of World::current() takes effect at once.
PhysicsScene& Physics::scene() {
  return World::current().system<PhysicsScene>();
}
glm::vec3 Physics::gravity() {
  return scene().gravity();
}
void Physics::setGravity(const glm::vec3& g) {
  scene().setGravity(g);
}

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, std::uint32_t layerMask, bool includeTriggers) {
  return scene().raycast(origin, direction, hit, maxDistance, layerMask, includeTriggers);
}

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layerMask, bool includeTriggers) {
  // The scene's query needs a record to fill; only yes or no is passed on, and the search for the
  // nearest hit runs in full.
  RaycastHit hit;
  return scene().raycast(origin, direction, hit, maxDistance, layerMask, includeTriggers);
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            bool includeTriggers) {
  // One hit per collider, nearest first; a direction of no length gives an empty list.
  return scene().raycastAll(origin, direction, maxDistance, layerMask, includeTriggers);
}

bool Physics::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                         bool includeTriggers) {
  return scene().sphereCast(origin, radius, direction, hit, maxDistance, layerMask,
                            includeTriggers);
}

std::vector<RaycastHit> Physics::sphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               std::uint32_t layerMask, bool includeTriggers) {
  return scene().sphereCastAll(origin, radius, direction, maxDistance, layerMask, includeTriggers);
}

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& center, float radius,
                                              std::uint32_t layerMask, bool includeTriggers) {
  // A negative or NaN radius gives an empty list.
  return scene().overlapSphere(center, radius, layerMask, includeTriggers);
}

bool Physics::linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                       std::uint32_t layerMask, bool includeTriggers) {
  return scene().linecast(start, end, hit, layerMask, includeTriggers);
}

bool Physics::linecast(const glm::vec3& start, const glm::vec3& end, std::uint32_t layerMask,
                       bool includeTriggers) {
  // As in raycast above, the nearest hit is found and dropped.
  RaycastHit hit;
  return scene().linecast(start, end, hit, layerMask, includeTriggers);
}

}  // namespace engine
