#pragma once
// Turning the view toward a point with the look axes: how far the crosshair is off, and the
// axis values that close a share of that gap in the next frame. Yaw grows turning right
// (positive "HorizontalTouch"), elevation grows looking up (positive "VerticalTouch").
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace app::pilot {

// Heading about the vertical axis, degrees, 0 along +Z, 90 along +X.
float yawOf(const glm::vec3& direction);
// Angle above the horizontal plane, degrees.
float elevationOf(const glm::vec3& direction);

struct AimError {
  float yaw = 0;        // degrees to turn right (negative: left)
  float elevation = 0;  // degrees to look up (negative: down)
  float total = 0;      // angle between the view and the point, degrees
};
AimError aimError(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& point);

// Axis values (each -1..1) that turn the view by `share` of the error in one frame, for a
// view that turns `degreesPerUnit` per frame at a full axis.
glm::vec2 lookAxes(const AimError& error, const glm::vec2& degreesPerUnit, float share);

}  // namespace app::pilot
