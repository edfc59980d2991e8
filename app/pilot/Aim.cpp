/*
 * Turns a view direction and a point into look axis values. `aimError` measures the gap in
 * degrees, and `lookAxes` scales a share of it by how far one axis unit turns the view.
 */
#include "app/pilot/Aim.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace app::pilot {
namespace {
constexpr float kDegrees = 57.29577951308232f;
constexpr float kTiny = 1e-6f;

// With a share of 0.4 and 1.5 degrees per unit, 3 degrees off gives 0.8, while 10 degrees gives
// 2.67 and is cut to 1. A view that cannot turn gets 0 instead of a division by zero.
float axisFor(float degrees, float degreesPerUnit, float share) {
  if (std::fabs(degreesPerUnit) < kTiny) return 0;
  return std::clamp(degrees * share / degreesPerUnit, -1.0f, 1.0f);
}
}  // namespace

float yawOf(const glm::vec3& direction) {
  return std::atan2(direction.x, direction.z) * kDegrees;
}

float elevationOf(const glm::vec3& direction) {
  const float flat = std::hypot(direction.x, direction.z);
  return std::atan2(direction.y, flat) * kDegrees;
}

AimError aimError(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& point) {
  const glm::vec3 toPoint = point - eye;
  AimError e;
  // A point at the eye has no direction, so the error stays zero.
  if (glm::length(toPoint) < kTiny) return e;
  e.yaw = engine::math::deltaAngle(yawOf(forward), yawOf(toPoint));
  e.elevation = elevationOf(toPoint) - elevationOf(forward);
  e.total = engine::math::angle(forward, toPoint);
  return e;
}

glm::vec2 lookAxes(const AimError& error, const glm::vec2& degreesPerUnit, float share) {
  return {axisFor(error.yaw, degreesPerUnit.x, share),
          axisFor(error.elevation, degreesPerUnit.y, share)};
}

}  // namespace app::pilot
