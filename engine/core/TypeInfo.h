#pragma once
// Reflection: every component type and plain data record describes its fields and
// operations once. The description serves the scene loader, template copies, the state
// dump, messages by name and the automation commands.
#include <any>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

class Component;
class SceneObject;
class TypeDescription;

// Names a C++ type by an address that exists once per type and needs only a declaration of
// it, so that a reference to a forward-declared class can still say which type it takes.
using TypeToken = const void*;
template <class T>
inline constexpr char kTypeTag = 0;
template <class T>
constexpr TypeToken typeToken() {
  return &kTypeTag<T>;
}

enum class FieldKind {
  Int,
  Float,
  Double,
  Bool,
  String,
  Vec2,
  Vec3,
  Quat,
  Color,
  Enum,
  Argument,
  ObjectRef,
  ComponentRef,
  List,
  Record
};

// Describes the C++ type of one field, with type-erased operations on its storage.
struct FieldType {
  FieldKind kind = FieldKind::Int;
  void (*copy)(void* dst, const void* src) = nullptr;
  // Enum: stored as int-sized values.
  int (*getEnum)(const void*) = nullptr;
  void (*setEnum)(void*, int) = nullptr;
  // References.
  Object* (*getRef)(const void*) = nullptr;
  bool (*setRef)(void*, Object*) = nullptr;  // false when the object has the wrong type
  // ComponentRef target: its description (nullptr for a reference to any component) and its
  // token, looked up when the reference is first used; describing the field needs only a
  // declaration of the target class.
  const TypeDescription* (*refType)() = nullptr;
  TypeToken refToken = nullptr;
  // Lists.
  const FieldType* element = nullptr;
  std::size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, std::size_t) = nullptr;
  void* (*at)(void*, std::size_t) = nullptr;
  // Records.
  const TypeDescription* (*record)() = nullptr;
};

struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  std::function<void*(void*)> address;  // from the described object to the field
  bool namesClip = false;               // a text (or list of texts) naming audio clips
  // A reference the component cannot do without: the scene validator reports it when empty
  // (for a list, each empty entry).
  bool required = false;
};

// A registered operation. Arguments and results travel as std::any.
struct OperationInfo {
  enum class Arg { None, Int, Float, Bool, String, Other };
  std::string name;
  // Tells callers what kind of value to pass; `invoke` does the conversion to the real parameter
  // type.
  Arg arg = Arg::None;
  std::function<std::any(void* self, const std::any& arg)> invoke;
};

class TypeDescription : public TypeKinship {
 public:
  std::string name;
  std::type_index type = typeid(void);
  TypeToken token = nullptr;
  bool isComponent = false;
  std::vector<const TypeDescription*> bases;  // described base types, nearest first
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::function<std::unique_ptr<Component>()> create;  // components
  std::function<void*(Component*)> self;               // component -> described object
  std::function<bool(const Component*)> isInstance;    // this type or derived
  // Behaviours of exactly this type have an update (afterUpdate) of their own; false only
  // when the type is known to keep Behaviour's empty one.
  bool updates = true;
  bool afterUpdates = true;

  const FieldInfo* field(const std::string& n) const;
  const OperationInfo* operation(const std::string& n) const;
  bool isOrDerivesFrom(const std::string& typeName) const;
};

// All described types, by name and by C++ type.
class TypeRegistry {
 public:
  static TypeRegistry& instance();
  void add(TypeDescription* description);
  // Gives a type described early (as another type's base) its registered name.
  void rename(TypeDescription* description, const std::string& name);
  const TypeDescription* find(const std::string& name) const;
  const TypeDescription* find(std::type_index type) const;
  // The description of the type `token` names; nullptr when that type is not described (yet).
  const TypeDescription* findByToken(TypeToken token) const;
  // The most derived registered description of a component.
  const TypeDescription* of(const Component& component) const;
  std::vector<const TypeDescription*> all() const;

 private:
  std::unordered_map<std::string, TypeDescription*> byName_;
  std::unordered_map<std::type_index, TypeDescription*> byType_;
  std::unordered_map<TypeToken, TypeDescription*> byToken_;
};

template <class T>
const TypeDescription& describeType();

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

// Plain assignment of the whole value: a list is copied element by element, a record as one unit,
// and a reference still names the same target afterwards.
template <class T>
void copyValue(void* dst, const void* src) {
  *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

template <class T>
const FieldType& fieldTypeOf();

// Stores `o` in a Ref<SceneObject>; false when it is not an object.
bool setObjectRef(void* ref, Object* o);

// The described component type a reference field takes (asserts that it is described).
const TypeDescription* referenceTarget(TypeToken token);
// Whether `o` may be stored in a reference to `target` (nullptr: any component): it is
// empty, or a component of that type or a derived one.
bool fitsReference(const TypeDescription* target, Object* o);

template <class Target>
const TypeDescription* referenceTargetOf() {
  if constexpr (std::is_same_v<Target, Component>) {
    return nullptr;
  } else {
    return referenceTarget(typeToken<Target>());
  }
}

template <class T>
FieldType makeFieldType() {
  FieldType t;
  t.copy = &copyValue<T>;
  if constexpr (std::is_same_v<T, bool>) {
    t.kind = FieldKind::Bool;
  } else if constexpr (std::is_enum_v<T>) {
    t.kind = FieldKind::Enum;
    t.getEnum = [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); };
    t.setEnum = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
  } else if constexpr (std::is_same_v<T, int>) {
    t.kind = FieldKind::Int;
  } else if constexpr (std::is_same_v<T, float>) {
    t.kind = FieldKind::Float;
  } else if constexpr (std::is_same_v<T, double>) {
    t.kind = FieldKind::Double;
  } else if constexpr (std::is_same_v<T, std::string>) {
    t.kind = FieldKind::String;
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    t.kind = FieldKind::Vec2;
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    t.kind = FieldKind::Vec3;
  } else if constexpr (std::is_same_v<T, glm::quat>) {
    t.kind = FieldKind::Quat;
  } else if constexpr (std::is_same_v<T, Color>) {
    t.kind = FieldKind::Color;
  } else if constexpr (std::is_same_v<T, Argument>) {
    t.kind = FieldKind::Argument;
  } else if constexpr (IsRef<T>::value) {
    // Target may be only declared here: the checks go through its registered description.
    using Target = typename IsRef<T>::Target;
    t.getRef = [](const void* p) -> Object* { return static_cast<const T*>(p)->object(); };
    if constexpr (std::is_same_v<Target, SceneObject>) {
      t.kind = FieldKind::ObjectRef;
      t.setRef = &setObjectRef;
    } else {
      t.kind = FieldKind::ComponentRef;
      t.setRef = [](void* p, Object* o) {
        if (!fitsReference(referenceTargetOf<Target>(), o)) return false;
        *static_cast<T*>(p) = T::ofChecked(o);
        return true;
      };
      t.refType = &referenceTargetOf<Target>;
      if constexpr (!std::is_same_v<Target, Component>) t.refToken = typeToken<Target>();
    }
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for lists of flags");
    t.kind = FieldKind::List;
    t.element = &fieldTypeOf<E>();
    t.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
    t.resize = [](void* p, std::size_t n) { static_cast<T*>(p)->resize(n); };
    t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
  } else {
    // A plain data record that describes itself with `static void describe(TypeInfo<T>&)`.
    t.kind = FieldKind::Record;
    t.record = []() -> const TypeDescription* { return &describeType<T>(); };
  }
  return t;
}

template <class T>
const FieldType& fieldTypeOf() {
  // One shared instance per type, so its address can be kept in every FieldInfo and as a list's
  // `element`.
  static const FieldType type = makeFieldType<T>();
  return type;
}

template <class P>
OperationInfo::Arg argKindOf() {
  using V = std::decay_t<P>;
  // bool must come before the integral test, which it would also satisfy. An enum counts as Int
  // because its operation reads an int and casts it; a glm::vec3 ends up as Other.
  if constexpr (std::is_same_v<V, bool>)
    return OperationInfo::Arg::Bool;
  else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
    return OperationInfo::Arg::Int;
  else if constexpr (std::is_floating_point_v<V>)
    return OperationInfo::Arg::Float;
  else if constexpr (std::is_same_v<V, std::string>)
    return OperationInfo::Arg::String;
  else
    return OperationInfo::Arg::Other;
}

template <class R>
std::any wrapResult(R&& r) {
  // std::any stores a decayed copy, so an operation that returns a reference hands out a snapshot,
  // not access to the object.
  return std::any(std::forward<R>(r));
}

}  // namespace detail

// The builder a type's `describe` receives.
template <class T>
class TypeInfo {
 public:
  explicit TypeInfo(TypeDescription& d) : d_(d) {}

  template <class M>
  TypeInfo& field(const std::string& name, M T::*member) {
    // The lambda casts the void* straight back to T*, so it is valid only for pointers that were
    // made from a T*.
    d_.fields.push_back(FieldInfo{name, &detail::fieldTypeOf<M>(), [member](void* self) -> void* {
                                    return &(static_cast<T*>(self)->*member);
                                  }});
    return *this;
  }

  // Marks the field described last as naming audio clips from assets/sounds, so that the
  // content checks find every clip the scenes name, whatever the field is called.
  TypeInfo& namesClip() {
    if (!d_.fields.empty()) d_.fields.back().namesClip = true;
    return *this;
  }

  // Marks the field described last as a reference the scene must set (see FieldInfo).
  TypeInfo& required() {
    if (!d_.fields.empty()) d_.fields.back().required = true;
    return *this;
  }

  // A value the whole class shares (a static member), shown and set like a field of every
  // instance.
  template <class M>
  TypeInfo& field(const std::string& name, M* shared) {
    d_.fields.push_back(
        FieldInfo{name, &detail::fieldTypeOf<M>(), [shared](void*) -> void* { return shared; }});
    return *this;
  }

  template <class R, class C>
  TypeInfo& operation(const std::string& name, R (C::*fn)()) {
    return addOperation<R>(name, fn);
  }
  template <class R, class C>
  TypeInfo& operation(const std::string& name, R (C::*fn)() const) {
    return addOperation<R>(name, fn);
  }
  template <class R, class C, class P>
  TypeInfo& operation(const std::string& name, R (C::*fn)(P)) {
    return addOperation<R, P>(name, fn);
  }
  template <class R, class C, class P>
  TypeInfo& operation(const std::string& name, R (C::*fn)(P) const) {
    return addOperation<R, P>(name, fn);
  }

  // Inherits the fields and operations of a described base type.
  template <class B>
  TypeInfo& base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeDescription& b = describeType<B>();
    d_.bases.push_back(&b);
    for (const TypeDescription* n : b.bases) d_.bases.push_back(n);
    for (const FieldInfo& f : b.fields) {
      auto addr = f.address;
      d_.fields.push_back(FieldInfo{
          f.name, f.type,
          [addr](void* self) -> void* { return addr(static_cast<B*>(static_cast<T*>(self))); },
          f.namesClip, f.required});
    }
    for (const OperationInfo& o : b.operations) {
      auto inv = o.invoke;
      d_.operations.push_back(OperationInfo{o.name, o.arg, [inv](void* self, const std::any& a) {
                                              return inv(static_cast<B*>(static_cast<T*>(self)), a);
                                            }});
    }
    return *this;
  }

 private:
  template <class R, class F>
  TypeInfo& addOperation(const std::string& name, F fn) {
    OperationInfo op{name, OperationInfo::Arg::None, nullptr};
    // The argument is ignored for functions without parameters, and a void function answers with
    // an empty std::any.
    op.invoke = [fn](void* self, const std::any&) -> std::any {
      if constexpr (std::is_void_v<R>) {
        (static_cast<T*>(self)->*fn)();
        return {};
      } else {
        return detail::wrapResult((static_cast<T*>(self)->*fn)());
      }
    };
    d_.operations.push_back(std::move(op));
    return *this;
  }

  template <class R, class P, class F>
  TypeInfo& addOperation(const std::string& name, F fn) {
    OperationInfo op{name, detail::argKindOf<P>(), nullptr};
    op.invoke = [fn](void* self, const std::any& arg) -> std::any {
      using V = std::decay_t<P>;
      // A local of the decayed type gives a const reference parameter something to bind to for the
      // length of the call. It also means that V must be default-constructible.
      V value{};
      if constexpr (std::is_enum_v<V>) {
        value = static_cast<V>(argumentAs<int>(arg));
      } else {
        value = argumentAs<V>(arg);
      }
      if constexpr (std::is_void_v<R>) {
        (static_cast<T*>(self)->*fn)(value);
        return {};
      } else {
        return detail::wrapResult((static_cast<T*>(self)->*fn)(value));
      }
    };
    d_.operations.push_back(std::move(op));
    return *this;
  }

  TypeDescription& d_;
};

std::string demangledName(const std::type_info& type);

namespace detail {
template <class T>
TypeDescription* buildDescription(const char* name) {
  auto* d = new TypeDescription();
  d->name = name ? name : demangledName(typeid(T));
  d->type = typeid(T);
  d->token = typeToken<T>();
  if constexpr (std::is_base_of_v<Component, T>) {
    d->isComponent = true;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      d->create = [] { return std::unique_ptr<Component>(new T()); };
    }
    d->self = [](Component* c) -> void* { return static_cast<T*>(c); };
    d->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  }
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    d->updates = overridesUpdate<T>();
    d->afterUpdates = overridesAfterUpdate<T>();
  }
  TypeInfo<T> builder(*d);
  T::describe(builder);
  return d;
}

template <class T>
TypeDescription*& descriptionSlot() {
  // Returned by reference so that registerType and describeType can fill it.
  static TypeDescription* slot = nullptr;
  return slot;
}
}  // namespace detail

// Registers T under `name` (done once per type, at start-up, by KORVANE_REGISTER).
template <class T>
const TypeDescription& registerType(const char* name) {
  auto& slot = detail::descriptionSlot<T>();
  if (!slot) {
    slot = detail::buildDescription<T>(name);
    TypeRegistry::instance().add(slot);
  } else {
    // The type was already described, for instance as a base of one registered earlier. The object
    // is kept, since others may point to it, and just gets its registered name.
    TypeRegistry::instance().rename(slot, name);
  }
  return *slot;
}

template <class T>
const TypeDescription& describeType() {
  auto& slot = detail::descriptionSlot<T>();
  if (!slot) {
    // A type already in the registry is adopted instead of being described a second time.
    if (const TypeDescription* known = TypeRegistry::instance().find(typeid(T))) {
      slot = const_cast<TypeDescription*>(known);
    } else {
      slot = detail::buildDescription<T>(nullptr);
      TypeRegistry::instance().add(slot);
    }
  }
  return *slot;
}

}  // namespace engine

#define KORVANE_CONCAT_INNER(a, b) a##b
#define KORVANE_CONCAT(a, b) KORVANE_CONCAT_INNER(a, b)
// Registers a component or record type under its class name (namespaces dropped), at
// program start.
#define KORVANE_REGISTER(T)                                             \
  namespace {                                                           \
  [[maybe_unused]] const ::engine::TypeDescription& KORVANE_CONCAT(     \
      korvaneRegistered_, __COUNTER__) = ::engine::registerType<T>(#T); \
  }
