/*
 * Walks each root's subtree depth first, a parent before its children, and appends one line to the
 * caller's list for each required reference that is null. Fields are reached through the
 * component's type description, so a component without one is passed over. Lines already in the
 * list stay.
 */
#include "engine/scene/ReferenceCheck.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool isReference(const FieldType& type) {
  return type.kind == FieldKind::ObjectRef || type.kind == FieldKind::ComponentRef;
}

struct Checker {
  const std::string& file;
  std::vector<std::string>& problems;

  void empty(const Component& owner, const std::string& where) {
    problems.push_back(file + ": " + owner.sceneObject()->path() + ": " + owner.typeName() + "." +
                       where + ": required reference is empty");
  }

  // Required fields that are neither references nor lists of references pass without a check.
  void check(const Component& owner, const FieldInfo& field, void* value) {
    const FieldType& type = *field.type;
    if (isReference(type)) {
      if (!type.getRef(value)) empty(owner, field.name);
    } else if (type.kind == FieldKind::List && isReference(*type.element)) {
      // An empty list passes, since only null entries are reported: with three entries and the
      // second null, the line names the field followed by [1].
      const std::size_t n = type.size(value);
      for (std::size_t i = 0; i < n; ++i)
        if (!type.element->getRef(type.at(value, i)))
          empty(owner, field.name + "[" + std::to_string(i) + "]");
    }
  }

  void visit(const SceneObject& g) {
    for (const auto& c : g.components()) {
      const TypeDescription* d = c->description();
      if (!d) continue;
      void* self = d->self(c.get());
      for (const FieldInfo& f : d->fields)
        if (f.required) check(*c, f, f.address(self));
    }
    for (Transform* t : g.transform().children()) visit(*t->sceneObject());
  }
};

}  // namespace

void checkRequiredReferences(const World& world, const std::string& file,
                             std::vector<std::string>& problems) {
  Checker checker{file, problems};
  for (SceneObject* root : world.roots()) checker.visit(*root);
}

}  // namespace engine
