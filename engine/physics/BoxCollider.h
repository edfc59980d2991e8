#pragma once
// A box collider: `size` along the object's local axes, scaled by the transform.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void describe(TypeInfo<BoxCollider>& t);
  glm::vec3 size{1, 1, 1};

  geom::Shape worldShape() const override;

 protected:
  glm::vec4 shapeSettings() const override { return glm::vec4(size, 0); }
};

}  // namespace engine
