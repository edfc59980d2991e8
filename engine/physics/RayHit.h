#pragma once
// The result of a ray or sphere cast, and layer masks (one bit per object layer).
#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class SceneObject;
class Rigidbody;
class Transform;

struct LayerSet {
  static constexpr std::uint32_t kAll = 0xFFFFFFFFu;
  static constexpr std::uint32_t bit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
  }
  // A layer outside 0..31 is only in the all-layers mask.
  static constexpr bool contains(std::uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 ? ((mask >> layer) & 1u) != 0 : mask == kAll;
  }
};

// The pointers are valid while the hit collider lives; keep a Ref to hold on to one.
struct RayHit {
  glm::vec3 point{0, 0, 0};
  glm::vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;      // the body the collider moves with, if any
  Transform* transform = nullptr;      // the body's transform if there is one, else the collider's
  SceneObject* sceneObject = nullptr;  // the collider's object
};

}  // namespace engine
