/*
 * Holds the registry that maps a type's short name, C++ type and token to its description, plus
 * the checks that type-erased reference fields go through. The header's templates build each
 * description and hand it to add, or to rename when the type was already described as another
 * type's base. The maps store plain pointers, so one description is shared by all three.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
std::string withoutNamespace(std::string name) {
  // Keep template arguments intact: only strip qualifiers before the first '<'.
  std::size_t end = name.find('<');
  // For "engine::Ref<engine::Door>" the search starts at the '<' and runs backwards, giving
  // "Ref<engine::Door>".
  std::size_t cut = name.rfind("::", end == std::string::npos ? std::string::npos : end);
  if (cut != std::string::npos) name = name.substr(cut + 2);
  return name;
}
}  // namespace

namespace detail {
bool setObjectRef(void* ref, Object* o) {
  // A null object gives a null cast but is accepted and empties the reference; a wrong type
  // returns before the field is touched.
  auto* g = dynamic_cast<SceneObject*>(o);
  if (o && !g) return false;
  *static_cast<Ref<SceneObject>*>(ref) = Ref<SceneObject>(g);
  return true;
}

const TypeDescription* referenceTarget(TypeToken token) {
  const TypeDescription* target = TypeRegistry::instance().findByToken(token);
  KORVANE_ASSERT(target && target->isComponent,
                 "a component reference to a type that is not a described component");
  return target;
}

bool fitsReference(const TypeDescription* target, Object* o) {
  if (!o) return true;
  const auto* c = dynamic_cast<const Component*>(o);
  return c && (!target || target->isInstance(c));
}
}  // namespace detail

std::string demangledName(const std::type_info& type) {
  int status = 0;
  // Given no buffer, the call allocates one with malloc, so the text is copied into a string
  // before the free below. On failure the mangled name is used.
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : type.name();
  std::free(raw);
  return name;
}

const FieldInfo* TypeDescription::field(const std::string& n) const {
  for (const FieldInfo& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeDescription::operation(const std::string& n) const {
  // Derived types list their own operations first, so the first match is the most derived.
  for (const OperationInfo& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

bool TypeDescription::isOrDerivesFrom(const std::string& typeName) const {
  if (name == typeName) return true;
  // One level is enough: TypeInfo::base also appends the bases of the base.
  for (const TypeDescription* b : bases)
    if (b->name == typeName) return true;
  return false;
}

TypeRegistry& TypeRegistry::instance() {
  // Built on first call, so registrations running during static initialisation find it ready in
  // any order.
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::add(TypeDescription* d) {
  // Must precede the map accesses, since lookups expect the stripped name.
  d->name = withoutNamespace(d->name);
  [[maybe_unused]] auto clash = byName_.find(d->name);
  KORVANE_ASSERT(clash == byName_.end() || clash->second->type == d->type,
                 "two types registered under one name");
  byName_[d->name] = d;
  byType_[d->type] = d;
  if (d->token) byToken_[d->token] = d;
}

void TypeRegistry::rename(TypeDescription* d, const std::string& name) {
  std::string clean = withoutNamespace(name);
  if (d->name == clean) return;
  auto it = byName_.find(d->name);
  // Erases the old entry only if it still points to this description.
  if (it != byName_.end() && it->second == d) byName_.erase(it);
  d->name = clean;
  byName_[clean] = d;
}

const TypeDescription* TypeRegistry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeDescription* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeDescription* TypeRegistry::findByToken(TypeToken token) const {
  auto it = byToken_.find(token);
  return it == byToken_.end() ? nullptr : it->second;
}

const TypeDescription* TypeRegistry::of(const Component& component) const {
  // typeid yields the runtime class, and only that exact class matches: an undescribed subclass
  // gives nullptr.
  return find(std::type_index(typeid(component)));
}

std::vector<const TypeDescription*> TypeRegistry::all() const {
  std::vector<const TypeDescription*> out;
  // The order follows the hash map and is unspecified.
  for (const auto& [name, d] : byName_) out.push_back(d);
  return out;
}

}  // namespace engine
