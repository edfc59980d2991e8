#include "game/combat/EnemyArrowPlacement.h"

#include <algorithm>

namespace enemy_arrow {

namespace {
// Angles by region: rows above / inside / below, columns left / inside / right.
constexpr float kAngles[3][3] = {{45, 0, -45}, {90, 0, -90}, {135, 180, -135}};

int region(float v) {
  return v < kEdgeLow ? 0 : (v > kEdgeHigh ? 2 : 1);
}
}  // namespace

Placement place(const glm::vec3& viewport) {
  float x = viewport.x, y = viewport.y;
  if (viewport.z < 0) {
    x = 1 - x;
    y = 1 - y;
  }
  Placement p;
  p.point.x = std::clamp(x, kEdgeLow, kEdgeHigh);
  p.point.y = y > kEdgeHigh ? kEdgeHigh : (y < kEdgeLow ? kEdgeLow : y);
  const int row = 2 - region(y);  // above the top first
  p.angle = kAngles[row][region(x)];
  return p;
}

}  // namespace enemy_arrow
