#pragma once
// Drives its object around a loop of waypoints (patrolling vehicles and props) while turning
// it smoothly toward the one it approaches. It moves 1 unit per frame (not per second) until
// it is within 10 units of the waypoint, then heads for the next one, the last wrapping to
// the first; it never comes closer than 10 units before it turns away.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

class ObjectMoveToScript : public engine::Behaviour {
 public:
  static constexpr float kStepPerFrame = 1;
  static constexpr float kArrivalDistance = 10;

  static void describe(engine::TypeInfo<ObjectMoveToScript>& t);

  std::vector<engine::Ref<engine::SceneObject>> MoveToPoints;  // at least one
  int counter = 0;                                             // the waypoint being approached

 protected:
  void started() override;
  void update() override;

 private:
  engine::SceneObject* waypoint() const;
  // Slerps toward looking at `at`, by the last frame's duration.
  void turnToward(const glm::vec3& at);
};
