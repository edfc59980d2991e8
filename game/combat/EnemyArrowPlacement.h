#pragma once
// Where the team-deathmatch arrow for an unseen opponent sits and how it is turned, from the
// opponent's viewport point (x and y 0..1 across the screen, z the depth).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace enemy_arrow {

constexpr float kEdgeLow = 0.05f;
constexpr float kEdgeHigh = 0.95f;

struct Placement {
  glm::vec2 point{0, 0};  // in screen units: multiply by the screen width and height
  float angle = 0;        // degrees about the screen axis
};

// A point behind the camera is mirrored through the screen centre; the arrow then stays at
// least 5 % of the screen inside the edges and points towards the edge or corner the
// opponent lies beyond (0 straight up, 90 left, 180 down, -90 right).
Placement place(const glm::vec3& viewport);

}  // namespace enemy_arrow
