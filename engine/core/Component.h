#pragma once
// A part of a SceneObject. Components receive the creation, enable, disable and destroy
// calls; behaviours (Behaviour.h) add the per-frame calls and timed sequences.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class TypeDescription;
class World;

// The part of a type description that answers type tests (see Component::as): for
// components of exactly that type, one answer per tested type id (0 not yet known, 1 yes,
// -1 no).
struct TypeKinship {
  mutable std::vector<std::int8_t> kinship;
};

namespace detail {
// A small number for each C++ type that type tests ask about, given on first use.
std::uint32_t nextTestedTypeId();
template <class T>
std::uint32_t testedTypeId() {
  static const std::uint32_t id = nextTestedTypeId();
  return id;
}
}  // namespace detail

class Component : public Object {
 public:
  ~Component() override = default;

  SceneObject* sceneObject() const { return sceneObject_; }
  Transform* transform() const;
  World& world() const;

  // The registered description of this component's type (nullptr if not registered).
  const TypeDescription* description() const;
  std::string typeName() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // "Object/Path:Type", for diagnostics.
  std::string displayName() const;

  template <class T>
  T* getComponent() const;

  // This component as a T, or nullptr when it is not one. A registered component answers
  // from its type description, which keeps one answer per tested type (found by a cast the
  // first time a component of that exact type is asked); others are cast each time.
  template <class T>
  T* as() {
    if constexpr (std::is_same_v<T, Component>) {
      return this;
    } else {
      if (!type_) return dynamic_cast<T*>(this);
      const std::uint32_t id = detail::testedTypeId<T>();
      std::vector<std::int8_t>& answers = type_->kinship;
      if (id >= answers.size()) answers.resize(id + 1, 0);
      if (answers[id] == 0) answers[id] = dynamic_cast<T*>(this) ? 1 : -1;
      if (answers[id] < 0) return nullptr;
      if constexpr (requires(Component * c) { static_cast<T*>(c); })
        return static_cast<T*>(this);
      else
        return dynamic_cast<T*>(this);
    }
  }

 protected:
  Component() = default;

  virtual void created() {}
  virtual void enabled() {}
  virtual void disabled() {}
  virtual void destroyed() {}

 private:
  friend class SceneObject;
  friend class World;
  // Remembers the registered description of the component's exact type (from attach time)
  // and that description's answers to type tests.
  void takeDescription();
  SceneObject* sceneObject_ = nullptr;
  const TypeKinship* type_ = nullptr;  // the TypeDescription, or nullptr when not registered
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // enabled called and no disabled since
  bool destroyed_ = false;
};

}  // namespace engine
