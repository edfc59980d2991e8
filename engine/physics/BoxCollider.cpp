#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

KORVANE_REGISTER(engine::BoxCollider)

namespace engine {

geom::Shape BoxCollider::worldShape() const {
  const Transform& t = *transform();
  return geom::Shape::box(t.transformPoint(center), t.rotation(),
                          size * glm::abs(t.lossyScale()) * 0.5f);
}

}  // namespace engine
