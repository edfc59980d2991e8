#pragma once
// Walks the character's motor along a waypoint list, pausing at each point and starting over
// after the last (or stopping there when Loop is off). Holding (while the soldier engages a
// target) keeps the character where it is; releasing goes on toward the same point.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/ai/Waypoints.h"

namespace kits::ai {

class CharacterMotor;

class WaypointFollower : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<WaypointFollower>& t);

  std::vector<Waypoint> Waypoints;
  bool Loop = true;
  float ArriveDistance = 0.1f;
  int Current = 0;  // index of the point being walked to

  // Replaces the route and starts from its first point.
  void setWaypoints(const std::vector<Waypoint>& points);
  void setHolding(bool holding);
  bool holding() const { return holding_; }
  // True once a non-looping route has reached its last point.
  bool finished() const { return finished_; }

 protected:
  void update() override;

 private:
  bool holding_ = false;
  bool finished_ = false;
  float pauseLeft_ = 0;
  bool pausing_ = false;
};

}  // namespace kits::ai
