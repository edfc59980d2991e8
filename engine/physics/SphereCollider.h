#pragma once
// A sphere collider; its radius grows with the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static void describe(TypeInfo<SphereCollider>& t);
  float radius = 0.5f;

  geom::Shape worldShape() const override;

 protected:
  glm::vec4 shapeSettings() const override { return glm::vec4(radius, 0, 0, 0); }
};

}  // namespace engine
