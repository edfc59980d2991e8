#pragma once
// A named object in the scene with a tag, a layer, an active flag, a transform and
// components.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class SceneObject : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  ~SceneObject() override;

  World& world() const { return *world_; }
  Transform& transform() const { return *transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object. Hiding calls disabled at once and stops its sequences.
  void setActive(bool active);
  bool compareTag(const std::string& t) const { return tag == t; }

  template <class T>
  T* addComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // Adds a component of a registered type by name (nullptr if unknown).
  Component* addComponent(const std::string& typeName);
  Component* attach(std::unique_ptr<Component> component);

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (T* t = c->template as<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (T* t = c->template as<T>()) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->sceneObject()->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* g = this; g;
         g = g->transform_->parent() ? g->transform_->parent()->sceneObject() : nullptr)
      if (T* t = g->getComponent<T>()) return t;
    return nullptr;
  }
  // First component whose registered type is or derives from `typeName`.
  Component* getComponent(const std::string& typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation registered under `operation` on every behaviour of this object.
  // Returns whether any receiver answered; with `requireReceiver` a miss is logged.
  bool sendByName(const std::string& operation, const std::any& argument = {},
                  bool requireReceiver = false);
  // The same on this object and then each ancestor.
  bool sendByNameUpwards(const std::string& operation, const std::any& argument = {},
                         bool requireReceiver = false);
  // The same on this object and all its descendants.
  bool broadcastMessage(const std::string& operation, const std::any& argument = {},
                        bool requireReceiver = false);

  // "/Root/Child/Name" from the scene root.
  std::string path() const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit SceneObject(World& world);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->sceneObject()->collectInChildren<T>(out, includeInactive);
  }
  bool deliverMessage(const std::string& operation, const std::any& argument);

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool constructing_ = true;   // lifecycle calls wait until the object is placed in the world
  std::size_t index_ = 0;      // slot in the world's object list
  std::size_t rootIndex_ = 0;  // place in the world's root list, while a root
};

template <class T>
T* Component::getComponent() const {
  return sceneObject_->getComponent<T>();
}

}  // namespace engine
