#pragma once
#include <cstdint>
// A body moved by the physics step: gravity, forces, drag, and contact with solid
// colliders. The colliders on its object and on descendants without a body of their own move
// with it. Bodies do not rotate: contacts push them out and take away the velocity into the
// surface (with optional bounce and friction), which is enough for thrown objects to land and
// come to rest.
#include <cstddef>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeInfo;

class PhysicsScene;
class BodySolver;

enum class ForceMode {
  Force,          // mass * distance / s^2, applied over the next physics step
  Acceleration,   // distance / s^2, applied over the next physics step, mass ignored
  Impulse,        // mass * distance / s, changes the velocity at once
  VelocityChange  // distance / s, changes the velocity at once, mass ignored
};

class Rigidbody : public Component {
 public:
  static void describe(TypeInfo<Rigidbody>& t);

  float mass = 1;  // values below 1e-6 count as 1e-6
  glm::vec3 velocity{0, 0, 0};
  bool useGravity = true;
  // Moved only by its transform (scripts); pushes dynamic bodies, is never pushed.
  bool isKinematic = false;
  float drag = 0;         // per second: velocity is divided by (1 + drag * dt) each step
  float bounciness = 0;   // 0 stops at a surface, 1 bounces back at full speed
  float friction = 0.6f;  // slows sliding along a surface, in proportion to the impact

  // Ignored by kinematic bodies.
  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // Moves the body (and its colliders) to a world position.
  void movePosition(const glm::vec3& position);
  // The velocity with which the body met its contacts in the last physics step: for a dynamic
  // body, its velocity before contacts took the inward part away; for a kinematic body, how
  // fast its transform moved.
  glm::vec3 motionVelocity() const { return motion_; }
  bool inScene() const { return scene_ != nullptr; }

 protected:
  void enabled() override;
  void disabled() override;

 private:
  friend class PhysicsScene;
  friend class BodySolver;
  PhysicsScene* scene_ = nullptr;
  std::size_t sceneIndex_ = 0;
  glm::vec3 force_{0, 0, 0};
  glm::vec3 acceleration_{0, 0, 0};
  glm::vec3 motion_{0, 0, 0};
  glm::vec3 lastPosition_{0, 0, 0};
  bool hasLastPosition_ = false;
  std::vector<std::size_t> colliders_;  // scene entries moving with it, refreshed each step
};

}  // namespace engine
