/*
 * Builds the rotation from the angle and the perpendicular axis between world up and the normal,
 * handling apart the directions where the cross product vanishes.
 */
#include "kits/bullet/ImpactPose.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace kits::bullet {

glm::quat upAlong(const glm::vec3& normal) {
  const float length = glm::length(normal);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 up(0, 1, 0);
  const glm::vec3 n = normal / length;
  const float cosine = std::clamp(glm::dot(up, n), -1.0f, 1.0f);
  // Straight down: any horizontal axis gives the half turn.
  if (cosine < -0.99999f) return glm::angleAxis(3.14159265358979323846f, glm::vec3(1, 0, 0));
  const glm::vec3 axis = glm::cross(up, n);
  if (glm::length(axis) < 1e-6f) return glm::quat(1, 0, 0, 0);
  // For normal (1, 0, 0) the cosine is 0 and the axis (0, 0, -1), giving a quarter turn.
  return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

}  // namespace kits::bullet
