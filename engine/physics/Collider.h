#pragma once
// Base of the collision shapes. A collider takes part in physics while it is enabled and its
// object is active; its shape follows the object's transform (position, rotation and scale).
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/Shape.h"

namespace engine {
template <class T>
class TypeInfo;

class PhysicsScene;
class Rigidbody;

class Collider : public Component {
 public:
  static void describe(TypeInfo<Collider>& t);

  // A trigger reports overlaps (onTriggerEnter/Stay/Exit) and stops nothing.
  bool isTrigger = false;
  // Centre of the shape in the object's local space.
  glm::vec3 center{0, 0, 0};

  // The shape in world space as the transform places it now.
  virtual geom::Shape worldShape() const = 0;
  // The same, kept from the last call while neither the transform chain nor the shape's
  // settings have changed (queries ask for it once per collider and ray).
  const geom::Shape& cachedWorldShape() const;
  geom::Bounds bounds() const { return worldShape().bounds(); }
  glm::vec3 closestPoint(const glm::vec3& point) const;
  // Casts a ray (any length of direction) against this collider alone.
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RayHit& hit,
               float maxDistance) const;
  // The rigidbody on this object or its nearest ancestor that has one.
  Rigidbody* attachedRigidbody() const;
  // Tells the physics scene that `center` or the shape's size changed, so that queries see
  // the new shape at once (otherwise they see it from the next frame on; poses are always
  // seen at once).
  void shapeChanged();
  // Whether the physics scene knows the collider (it is enabled and its object active).
  bool inScene() const { return scene_ != nullptr; }

 protected:
  // The settings the world shape depends on besides the transform and `center`.
  virtual glm::vec4 shapeSettings() const = 0;
  void enabled() override;
  void disabled() override;

 private:
  friend class PhysicsScene;
  PhysicsScene* scene_ = nullptr;
  std::size_t sceneIndex_ = 0;
  std::uint64_t id_ = 0;  // unique per stay in the scene; orders contacts deterministically
  std::uint32_t proxy_ = 0xFFFFFFFFu;  // handle in the scene's broad phase
  mutable geom::Shape cachedShape_{};
  mutable std::uint64_t cachedVersion_ = 0;
  mutable glm::vec3 cachedCenter_{0, 0, 0};
  mutable glm::vec4 cachedSettings_{0, 0, 0, 0};
  mutable bool cached_ = false;
  mutable Rigidbody* cachedBody_ = nullptr;
  mutable std::uint64_t bodyVersion_ = 0;  // world structure version of cachedBody_
  mutable bool bodyCached_ = false;
};

}  // namespace engine
