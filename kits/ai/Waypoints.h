#pragma once
// A route for characters to patrol: world positions, each with a pause on arrival. Spawn
// slots point at a Waypoints component; the spawned character's WaypointFollower gets the list.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::ai {

struct Waypoint {
  static void describe(engine::TypeInfo<Waypoint>& t);
  glm::vec3 Position{0, 0, 0};
  float Pause = 0;  // seconds to stand at the point before going on
};

class Waypoints : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Waypoints>& t);
  std::vector<Waypoint> Points;
};

}  // namespace kits::ai
