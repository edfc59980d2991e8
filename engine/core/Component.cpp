/*
 * Gives a component its links to the scene object, its type description and names, and its enabled
 * switch. The description is cached by takeDescription; the switch tells the world only when its
 * value really changes.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const {
  return &sceneObject_->transform();
}

World& Component::world() const {
  return sceneObject_->world();
}

namespace detail {
std::uint32_t nextTestedTypeId() {
  static std::uint32_t next = 0;
  return next++;
}
}  // namespace detail

void Component::takeDescription() {
  type_ = TypeRegistry::instance().of(*this);
}

const TypeDescription* Component::description() const {
  // The downcast holds because takeDescription is what fills type_; while it is null, each call
  // asks the registry again.
  return type_ ? static_cast<const TypeDescription*>(type_) : TypeRegistry::instance().of(*this);
}

std::string Component::typeName() const {
  const TypeDescription* d = description();
  return d ? d->name : demangledName(typeid(*this));
}

std::string Component::displayName() const {
  return (sceneObject_ ? sceneObject_->path() : std::string("?")) + ":" + typeName();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && sceneObject_ && sceneObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so a component that is detached, under construction or destroyed
  // keeps the new value without any delivery.
  if (!sceneObject_ || sceneObject_->constructing_ || destroyed_) return;
  if (enabled)
    world().deliverEnable(*this);
  else
    world().deliverDisable(*this);
}

}  // namespace engine
