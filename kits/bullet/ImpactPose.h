#pragma once
// How marks left at a hit (bullet holes, decals) are turned: their up axis along the
// surface normal.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace kits::bullet {

// The shortest rotation that turns the world up axis onto `normal`; the identity for a zero
// normal.
glm::quat upAlong(const glm::vec3& normal);

}  // namespace kits::bullet
