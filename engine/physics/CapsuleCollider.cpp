/*
 * Builds a capsule from a local axis, a length and a radius, all scaled by the object's transform.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void CapsuleCollider::describe(TypeInfo<CapsuleCollider>& t) {
  t.base<Collider>()
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

}  // namespace engine

KORVANE_REGISTER(engine::CapsuleCollider)

namespace engine {

geom::Shape CapsuleCollider::worldShape() const {
  const Transform& t = *transform();
  // Any direction outside 0 to 2 falls back to Y.
  int axis = direction >= 0 && direction <= 2 ? direction : 1;
  glm::vec3 s = glm::abs(t.lossyScale());
  float r = std::abs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // Half the core segment, without the rounded ends: height 2 and radius 0.5 at unit scale give
  // 0.5. Zero leaves a sphere.
  float half = std::max(0.0f, std::abs(height) * s[axis] * 0.5f - r);
  glm::vec3 local(0);
  local[axis] = 1;
  glm::vec3 along = t.rotation() * local * half;
  glm::vec3 c = t.transformPoint(center);
  return geom::Shape::capsule(c - along, c + along, r);
}

}  // namespace engine
