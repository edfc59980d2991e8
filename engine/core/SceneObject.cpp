/*
 * Builds a scene object around its own transform, attaches and finds components by registered type
 * name, and delivers named operations to them. The by-name addComponent ends in attach, which
 * hands ownership to components_ and then tells the world. sendByName, sendByNameUpwards and
 * broadcastMessage all go through deliverMessage and differ in which objects they visit. A
 * receiver may change the scene, so delivery keeps Ref handles between calls.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world) : world_(&world) {
  // The transform skips attach(), so neither structureChanged nor registerComponent runs for it
  // here. components_ owns it; transform_ is a plain pointer taken before the move empties t.
  auto t = std::make_unique<Transform>();
  t->sceneObject_ = this;
  t->takeDescription();
  transform_ = t.get();
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // During construction just the flag is stored; propagation waits until constructing_ is cleared.
  if (!constructing_) world_->propagateActive(*this);
}

Component* SceneObject::addComponent(const std::string& typeName) {
  const TypeDescription* d = TypeRegistry::instance().find(typeName);
  if (!d || !d->isComponent || !d->create) return nullptr;
  return attach(d->create());
}

Component* SceneObject::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Back-pointer and description are set first, so registerComponent gets a component that is
  // already owned and described.
  raw->sceneObject_ = this;
  raw->takeDescription();
  components_.push_back(std::move(component));
  world_->structureChanged();
  world_->registerComponent(*raw);
  return raw;
}

Component* SceneObject::getComponent(const std::string& typeName) const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    const TypeDescription* d = c->description();
    if (d && d->isOrDerivesFrom(typeName)) return c.get();
  }
  return nullptr;
}

bool SceneObject::deliverMessage(const std::string& operation, const std::any& argument) {
  // Inactive objects receive no messages.
  if (!activeInHierarchy_) return false;
  bool any = false;
  // Receivers may add or remove components; walk a snapshot by handle.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : components_) receivers.emplace_back(c.get());
  for (const Ref<Component>& r : receivers) {
    Component* c = r.get();
    if (!c || c->destroyed_) continue;
    // Disabled behaviours still receive messages: a message reaches every component that
    // registers the operation, whatever its enabled flag.
    const TypeDescription* d = c->description();
    const OperationInfo* op = d ? d->operation(operation) : nullptr;
    if (!op) continue;
    any = true;
    world_->guarded(*c, operation.c_str(), [&] { op->invoke(d->self(c), argument); });
  }
  return any;
}

bool SceneObject::sendByName(const std::string& operation, const std::any& argument,
                             bool requireReceiver) {
  bool any = deliverMessage(operation, argument);
  if (!any && requireReceiver) log::error("message " + operation + " has no receiver on " + path());
  return any;
}

bool SceneObject::sendByNameUpwards(const std::string& operation, const std::any& argument,
                                    bool requireReceiver) {
  bool any = false;
  Ref<SceneObject> g(this);
  while (SceneObject* obj = g.get()) {
    // The call stands left of ||, so an earlier hit does not keep the remaining ancestors from
    // being reached.
    any = obj->deliverMessage(operation, argument) || any;
    // Read after delivery, so a receiver that reparents this object also changes the route
    // upwards.
    Transform* parent = obj->transform_->parent();
    g = Ref<SceneObject>(parent ? parent->sceneObject() : nullptr);
  }
  if (!any && requireReceiver)
    log::error("message " + operation + " has no receiver above " + path());
  return any;
}

bool SceneObject::broadcastMessage(const std::string& operation, const std::any& argument,
                                   bool requireReceiver) {
  bool any = deliverMessage(operation, argument);
  std::vector<Ref<SceneObject>> children;
  for (Transform* c : transform_->children()) children.emplace_back(c->sceneObject());
  // Nested calls pass false, so a miss is logged once by the outermost call.
  for (const auto& c : children)
    if (SceneObject* g = c.get()) any = g->broadcastMessage(operation, argument, false) || any;
  if (!any && requireReceiver) log::error("message " + operation + " has no receiver in " + path());
  return any;
}

std::string SceneObject::path() const {
  // Built from the leaf up: "/Gun", then "/Arm/Gun", then "/Root/Arm/Gun".
  std::string p = "/" + name;
  for (Transform* t = transform_->parent(); t; t = t->parent())
    p = "/" + t->sceneObject()->name + p;
  return p;
}

}  // namespace engine
