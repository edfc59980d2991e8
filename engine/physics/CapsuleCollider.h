#pragma once
// A capsule collider along a local axis (`direction` 0 = X, 1 = Y, 2 = Z). `height` is the
// whole length including both rounded ends, scaled by that axis of the object's scale; the
// radius is scaled by the larger of the other two axes.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  static void describe(TypeInfo<CapsuleCollider>& t);
  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  geom::Shape worldShape() const override;

 protected:
  glm::vec4 shapeSettings() const override {
    return glm::vec4(radius, height, static_cast<float>(direction), 0);
  }
};

}  // namespace engine
