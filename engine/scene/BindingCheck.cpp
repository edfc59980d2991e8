/*
 * Searches the objects of a world for ui::Binding records and appends a message for each one that
 * cannot reach its operation. The object tree is descended first, then the registered fields of
 * each described component, then the lists and records inside a field. The world is only read; the
 * results go to the caller's problems list, which may already hold entries.
 */
#include "engine/scene/BindingCheck.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/FormerNames.h"
#include "engine/ui/Binding.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

struct Checker {
  const std::string& file;
  std::vector<std::string>& problems;

  void problem(const Component& owner, const std::string& where, const std::string& message) {
    problems.push_back(file + ": " + owner.sceneObject()->path() + ": " + owner.typeName() + "." +
                       where + ": " + message);
  }

  void check(const Component& owner, const std::string& where, const ui::Binding& b) {
    SceneObject* target = b.target.get();
    // A missing target is reported where the reference is read (unknown id).
    if (!target) return;
    // SceneObject stands for the target itself, not for one of its components, so it is settled
    // here and the component search below is skipped.
    if (b.component == "SceneObject") {
      if (b.operation != "SetShown")
        problem(owner, where,
                "SceneObject has no operation " + b.operation + formerNameHint(b.operation));
      return;
    }
    // An empty component name accepts any described component. The search goes on past a fitting
    // component that lacks the operation, so a later one can still supply it.
    const OperationInfo* op = nullptr;
    for (Component* c : target->getComponents<Component>()) {
      const TypeDescription* d = c->description();
      if (!d || (!b.component.empty() && !d->isOrDerivesFrom(b.component))) continue;
      if ((op = d->operation(b.operation))) break;
    }
    if (!op) {
      std::string on = b.component.empty() ? target->path() : target->path() + ":" + b.component;
      problem(owner, where,
              "no operation " + b.operation + " on " + on + formerNameHint(b.component) +
                  formerNameHint(b.operation));
      return;
    }
    bool fixed = !std::holds_alternative<std::monostate>(b.argument);
    // A button passes no value of its own, so an operation that takes one needs it fixed.
    if (!fixed && op->arg != OperationInfo::Arg::None && dynamic_cast<const ui::Button*>(&owner))
      problem(owner, where, "operation " + b.operation + " needs an argument");
  }

  // The place text grows with the depth: field rows, element 1, member action gives
  // rows[1].action.
  void walk(const Component& owner, const std::string& where, const FieldType& type, void* value) {
    if (type.kind == FieldKind::List) {
      std::size_t n = type.size(value);
      for (std::size_t i = 0; i < n; ++i)
        walk(owner, where + "[" + std::to_string(i) + "]", *type.element, type.at(value, i));
    } else if (type.kind == FieldKind::Record) {
      const TypeDescription* r = type.record();
      // A binding is itself a record, so it must be recognised before its own fields are descended
      // into.
      if (r->type == std::type_index(typeid(ui::Binding))) {
        check(owner, where, *static_cast<const ui::Binding*>(value));
        return;
      }
      for (const FieldInfo& f : r->fields)
        walk(owner, where + "." + f.name, *f.type, f.address(value));
    }
  }

  void visit(const SceneObject& g) {
    for (const auto& c : g.components()) {
      const TypeDescription* d = c->description();
      if (!d) continue;
      // Field addresses count from the pointer self returns, not from the Component pointer.
      void* self = d->self(c.get());
      for (const FieldInfo& f : d->fields) walk(*c, f.name, *f.type, f.address(self));
    }
    for (Transform* t : g.transform().children()) visit(*t->sceneObject());
  }
};

}  // namespace

void checkBindings(const World& world, const std::string& file,
                   std::vector<std::string>& problems) {
  Checker checker{file, problems};
  for (SceneObject* root : world.roots()) checker.visit(*root);
}

}  // namespace engine
