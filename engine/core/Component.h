#pragma once
// A part of a GameObject. Components receive the creation, enable, disable and destroy
// calls; behaviours (Behaviour.h) add the per-frame calls and timed sequences.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class TypeDescription;
class World;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  World& world() const;

  // The registered description of this component's type (nullptr if not registered).
  const TypeDescription* description() const;
  std::string typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // "Object/Path:Type", for diagnostics.
  std::string displayName() const;

  template <class T>
  T* getComponent() const;

 protected:
  Component() = default;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // onEnable called and no onDisable since
  bool destroyed_ = false;
};

}  // namespace engine
