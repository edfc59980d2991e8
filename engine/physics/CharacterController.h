#pragma once
// An upright capsule moved by scripts with move(): it slides along solid colliders instead
// of passing through them, knows whether it stands on ground, and counts as a body for
// trigger and collision contacts. The capsule stays upright whatever the object's rotation;
// its radius is scaled by the larger horizontal scale axis and its height by the vertical one.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
 public:
  static void describe(TypeInfo<CharacterController>& t);

  // Bits of the value move() returns.
  static constexpr int kCollidedSides = 1;
  static constexpr int kCollidedAbove = 2;
  static constexpr int kCollidedBelow = 4;

  float radius = 0.5f;
  float height = 2;  // whole length including both rounded ends
  // Steepest ground, in degrees, that counts as standing; steeper surfaces act as walls.
  float slopeLimit = 45;

  // Moves by `delta` (world space), sliding along what it meets. Returns the kCollided* bits.
  // Does nothing while the controller is disabled or its object inactive.
  int move(const glm::vec3& delta);
  // Whether the last move ended on ground (within a small skin distance).
  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
  int collisionFlags() const { return flags_; }
  // The distance actually moved by the last move, per second of the frame's game time.
  glm::vec3 velocity() const { return velocity_; }

  geom::Shape worldShape() const override;

 private:
  int flags_ = 0;
  glm::vec3 velocity_{0, 0, 0};
  std::vector<geom::Shape> nearby_;  // obstacles along the current move (kept for capacity)
 protected:
  glm::vec4 shapeSettings() const override { return glm::vec4(radius, height, 0, 0); }
};

}  // namespace engine
