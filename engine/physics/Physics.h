/*
 * Offers physics as static calls, so a caller needs no PhysicsScene reference; the struct holds no
 * data beyond one constant. The queries take the same arguments and defaults as their PhysicsScene
 * namesakes: unlimited distance, all layers, triggers left out. The raycast and linecast overloads
 * without a RayHit suit callers that need just a yes or no.
 */
#pragma once
// Scene queries and gravity of the current world's physics (World::current()).
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/RayHit.h"

namespace engine {

class Collider;

struct Physics {
  // Taken from the scene class so that the default distances in both places stay equal.
  static constexpr float kInfinity = PhysicsScene::kInfinity;

  static PhysicsScene& scene();
  static glm::vec3 gravity();
  static void setGravity(const glm::vec3& g);

  static bool raycast(const glm::vec3& origin, const glm::vec3& direction, RayHit& hit,
                      float maxDistance = kInfinity, std::uint32_t layers = LayerSet::kAll,
                      bool includeTriggers = false);
  // Here the third argument is the distance. A layer mask passed in its place would convert to
  // float and become a length, so give the distance explicitly before a mask.
  static bool raycast(const glm::vec3& origin, const glm::vec3& direction,
                      float maxDistance = kInfinity, std::uint32_t layers = LayerSet::kAll,
                      bool includeTriggers = false);
  static std::vector<RayHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                        float maxDistance = kInfinity,
                                        std::uint32_t layers = LayerSet::kAll,
                                        bool includeTriggers = false);
  static bool sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RayHit& hit, float maxDistance = kInfinity,
                         std::uint32_t layers = LayerSet::kAll, bool includeTriggers = false);
  static std::vector<RayHit> sphereCastAll(const glm::vec3& origin, float radius,
                                           const glm::vec3& direction,
                                           float maxDistance = kInfinity,
                                           std::uint32_t layers = LayerSet::kAll,
                                           bool includeTriggers = false);
  // The pointers keep nothing alive: a stored list goes stale once one of its colliders is
  // destroyed.
  static std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                              std::uint32_t layers = LayerSet::kAll,
                                              bool includeTriggers = false);
  static bool linecast(const glm::vec3& start, const glm::vec3& end, RayHit& hit,
                       std::uint32_t layers = LayerSet::kAll, bool includeTriggers = false);
  // No distance is taken, since the end point limits the cast.
  static bool linecast(const glm::vec3& start, const glm::vec3& end,
                       std::uint32_t layers = LayerSet::kAll, bool includeTriggers = false);
};

}  // namespace engine
