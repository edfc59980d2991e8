/*
 * Steers a CharacterMotor from point to point, one decision per update: wait out a pause, notice
 * an arrival, or ask the motor to move on. Holding only suspends this, so the route position and
 * any pause left survive it.
 */
#include "kits/ai/WaypointFollower.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/ai/CharacterMotor.h"

namespace kits::ai {

void Waypoint::describe(engine::TypeInfo<Waypoint>& t) {
  t.field("Position", &Waypoint::Position).field("Pause", &Waypoint::Pause);
}

KORVANE_REGISTER(Waypoint)

void Waypoints::describe(engine::TypeInfo<Waypoints>& t) {
  t.field("Points", &Waypoints::Points);
}

KORVANE_REGISTER(Waypoints)

void WaypointFollower::describe(engine::TypeInfo<WaypointFollower>& t) {
  t.field("Waypoints", &WaypointFollower::Waypoints)
      .field("Loop", &WaypointFollower::Loop)
      .field("ArriveDistance", &WaypointFollower::ArriveDistance)
      .field("Current", &WaypointFollower::Current);
}

KORVANE_REGISTER(WaypointFollower)

void WaypointFollower::setWaypoints(const std::vector<Waypoint>& points) {
  Waypoints = points;
  Current = 0;
  finished_ = false;
  pausing_ = false;
  pauseLeft_ = 0;
}

// Releasing issues no move itself; the next update does.
void WaypointFollower::setHolding(bool holding) {
  holding_ = holding;
  if (holding)
    if (auto* motor = getComponent<CharacterMotor>()) motor->stopMoving();
}

void WaypointFollower::update() {
  auto* motor = getComponent<CharacterMotor>();
  if (!motor || motor->isDead() || holding_ || finished_ || Waypoints.empty()) return;
  // Current is a public field and the list can be replaced directly, so the index is checked
  // before use.
  if (Current < 0 || Current >= static_cast<int>(Waypoints.size())) Current = 0;
  if (pausing_) {
    pauseLeft_ -= static_cast<float>(world().deltaTime());
    if (pauseLeft_ > 0) return;
    pausing_ = false;
    // The index advances only once the pause is over, so a route without Loop finishes after the
    // pause at its last point.
    if (Current + 1 < static_cast<int>(Waypoints.size())) {
      ++Current;
    } else if (Loop) {
      Current = 0;
    } else {
      finished_ = true;
      return;
    }
  }
  const Waypoint& point = Waypoints[static_cast<std::size_t>(Current)];
  glm::vec3 to = point.Position - transform()->position();
  // Height is ignored, so a point above or below the character's own level can still be reached.
  to.y = 0;
  if (glm::length(to) <= ArriveDistance) {
    motor->stopMoving();
    pausing_ = true;
    pauseLeft_ = point.Pause;
    return;
  }
  motor->moveTo(point.Position);
}

}  // namespace kits::ai
