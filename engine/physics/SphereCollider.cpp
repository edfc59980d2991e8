/*
 * Turns a sphere collider's local centre and radius into a world-space sphere, and registers the
 * type with its radius as a described field.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void SphereCollider::describe(TypeInfo<SphereCollider>& t) {
  t.base<Collider>().field("radius", &SphereCollider::radius);
}

}  // namespace engine

KORVANE_REGISTER(engine::SphereCollider)

namespace engine {

geom::Shape SphereCollider::worldShape() const {
  const Transform& t = *transform();
  // Mirrored axes have negative scale, so magnitudes are compared: (-3, 1, 2) with radius 0.5
  // gives 1.5.
  glm::vec3 s = glm::abs(t.lossyScale());
  return geom::Shape::sphere(t.transformPoint(center),
                             std::abs(radius) * std::max(s.x, std::max(s.y, s.z)));
}

}  // namespace engine
