/*
 * Ties a collision shape to the physics scene while its component is enabled, and answers point
 * and ray queries against that one shape. The world shape and the attached body are each cached
 * and recomputed on demand when a version number or a setting differs.
 */
#include "engine/physics/Collider.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::describe(TypeInfo<Collider>& t) {
  t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
}

}  // namespace engine

KORVANE_REGISTER(engine::Collider)

namespace engine {

glm::vec3 Collider::closestPoint(const glm::vec3& point) const {
  return geom::closestPoint(worldShape(), point);
}

bool Collider::raycast(const glm::vec3& origin, const glm::vec3& direction, RayHit& hit,
                       float maxDistance) const {
  float len = glm::length(direction);
  // Written as a negation so that a NaN length is rejected along with a zero one. On either
  // failure `hit` stays untouched.
  if (!(len > 1e-9f)) return false;
  geom::ShapeHit h;
  if (!geom::raycast(worldShape(), origin, direction / len, maxDistance, h)) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  hit.collider = const_cast<Collider*>(this);
  hit.rigidbody = attachedRigidbody();
  // With a body, the transform is the body's, while sceneObject below remains the collider's own
  // object.
  hit.transform = hit.rigidbody ? hit.rigidbody->transform() : transform();
  hit.sceneObject = sceneObject();
  return true;
}

// Settings are public fields written directly, so they are compared by value here. A derived shape
// must return every size it uses from shapeSettings(), or a change to it would go unnoticed.
const geom::Shape& Collider::cachedWorldShape() const {
  std::uint64_t version = transform()->chainVersion();
  glm::vec4 settings = shapeSettings();
  if (!cached_ || version != cachedVersion_ || center != cachedCenter_ ||
      settings != cachedSettings_) {
    cachedShape_ = worldShape();
    cachedVersion_ = version;
    cachedCenter_ = center;
    cachedSettings_ = settings;
    cached_ = true;
  }
  return cachedShape_;
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!sceneObject()) return nullptr;
  // Which body a collider moves with changes only with the hierarchy's structure (a body
  // added or removed, the object re-parented), not with poses.
  const std::uint64_t version = world().structureVersion();
  // The separate flag lets a null result be cached too, sparing colliders without a body a
  // repeated ancestor search.
  if (!bodyCached_ || version != bodyVersion_) {
    cachedBody_ = sceneObject()->getComponentInParent<Rigidbody>();
    bodyVersion_ = version;
    bodyCached_ = true;
  }
  return cachedBody_;
}

void Collider::shapeChanged() {
  if (scene_) scene_->broad_.update(proxy_, cachedWorldShape().bounds());
}

void Collider::enabled() {
  world().system<PhysicsScene>().add(*this);
}

void Collider::disabled() {
  if (scene_) scene_->remove(*this);
}

}  // namespace engine
