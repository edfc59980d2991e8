#pragma once
// Walks its object in a straight line across the XZ plane toward a destination. The speed
// ramps up at `acceleration` and brakes at the same rate so that the agent comes to rest
// exactly at `stoppingDistance` from the destination; the object turns to face its motion at
// `angularSpeed`. Moves in update(), by game time (nothing moves at time scale 0).
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;

class NavAgent : public Behaviour {
 public:
  static void describe(TypeInfo<NavAgent>& t);

  float speed = 3.5f;          // top speed, units per second
  float acceleration = 8;      // units per second squared, speeding up and braking
  float angularSpeed = 120;    // degrees per second
  float stoppingDistance = 0;  // the agent rests this far from the destination
  bool isStopped = false;      // holds the agent where it is (at once); the path is kept

  // Starts walking toward `target` (its Y is ignored for distances). The current speed is
  // kept and redirected.
  bool setDestination(const glm::vec3& target);
  glm::vec3 destination() const { return destination_; }
  // XZ distance from the agent to its destination; 0 without a path.
  float remainingDistance() const;
  // True from setDestination until resetPath or warp; arriving keeps the path.
  bool hasPath() const { return hasPath_; }
  // Whether the agent rests within stoppingDistance of its destination.
  bool arrived() const;
  // World velocity on the XZ plane, as of the last frame that moved.
  glm::vec3 velocity() const { return velocity_; }
  // Places the agent at `position` at once; the path is cleared and the agent stands still.
  bool warp(const glm::vec3& position);
  // Forgets the destination; the agent stands still at once.
  void resetPath();

 protected:
  void update() override;
  void disabled() override;

 private:
  void faceMotion(const glm::vec3& direction, double deltaTime);

  glm::vec3 destination_{0, 0, 0};
  bool hasPath_ = false;
  double currentSpeed_ = 0;  // along the straight line to the destination
  glm::vec3 velocity_{0, 0, 0};
};

}  // namespace engine
