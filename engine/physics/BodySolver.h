#pragma once
// Moves the dynamic rigidbodies through one physics step: gravity and forces, drag, then
// small sub-steps (so fast bodies do not pass through thin colliders) in each of which the
// body is pushed out of the solid colliders it entered and loses its velocity into them.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/ColliderEntry.h"

namespace engine {

class Rigidbody;

class BodySolver {
 public:
  static void step(const std::vector<Rigidbody*>& bodies, std::vector<ColliderEntry>& entries,
                   const glm::vec3& gravity, float deltaTime);

 private:
  static void moveDynamic(Rigidbody& body, std::vector<ColliderEntry>& entries, float dt);
  static bool resolve(Rigidbody& body, std::vector<ColliderEntry>& entries);
  static void shift(Rigidbody& body, std::vector<ColliderEntry>& entries, const glm::vec3& delta);
};

}  // namespace engine
