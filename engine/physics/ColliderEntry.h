#pragma once
// The physics scene's record of one collider, refreshed at the start of each step.
#include <cstdint>

#include "engine/physics/Shape.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

struct ColliderEntry {
  Collider* collider = nullptr;
  std::uint64_t id = 0;
  geom::Shape shape;                          // world shape during the step
  geom::Bounds bounds;                        // of the shape
  Rigidbody* body = nullptr;                  // enabled rigidbody it moves with
  CharacterController* controller = nullptr;  // the collider itself, when it is one
  bool solid = false;                         // not a trigger

  bool isBody() const { return body != nullptr || controller != nullptr; }
  // Cheap rejection before the exact test.
  bool near(const ColliderEntry& o, float margin) const {
    geom::Bounds grown = bounds;
    grown.extents += glm::vec3(margin);
    return grown.intersects(o.bounds);
  }
};

}  // namespace engine
