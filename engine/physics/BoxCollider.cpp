/*
 * Describes the box's size on top of the base collider's fields and builds its world shape from
 * the transform.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void BoxCollider::describe(TypeInfo<BoxCollider>& t) {
  t.base<Collider>().field("size", &BoxCollider::size);
}

}  // namespace engine

KORVANE_REGISTER(engine::BoxCollider)

namespace engine {

geom::Shape BoxCollider::worldShape() const {
  const Transform& t = *transform();
  // The 0.5 turns full size into half extents; abs keeps a mirroring scale from flipping their
  // sign.
  return geom::Shape::box(t.transformPoint(center), t.rotation(),
                          size * glm::abs(t.lossyScale()) * 0.5f);
}

}  // namespace engine
