/*
 * Turns stored bindings into calls when a widget fires. The list form of fire hands its bindings
 * one by one to the single form, which picks the argument, handles SetShown on the object itself
 * and otherwise has findReceiver search the target's components for one whose type description
 * registers the operation. The call then runs through the world's guarded. Failures in the single
 * form go through failed, which logs the reason under the widget's name and returns false.
 */
#include "engine/ui/Binding.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine::ui {

void Binding::describe(TypeInfo<Binding>& t) {
  t.field("target", &Binding::target)
      .field("component", &Binding::component)
      .field("operation", &Binding::operation)
      .field("argument", &Binding::argument);
}

KORVANE_REGISTER(Binding)

namespace {

struct Receiver {
  Component* component = nullptr;
  const TypeDescription* description = nullptr;
  const OperationInfo* operation = nullptr;
};

// The first live component on `target` (of type `typeName`, if given) registering `operation`.
Receiver findReceiver(const SceneObject& target, const std::string& typeName,
                      const std::string& operation) {
  for (Component* c : target.getComponents<Component>()) {
    const TypeDescription* d = c->description();
    // A component of a type derived from the named one also matches, so a binding may name a base
    // type.
    if (!d || (!typeName.empty() && !d->isOrDerivesFrom(typeName))) continue;
    // A matching component without the operation does not end the search; a later one may still
    // answer.
    if (const OperationInfo* op = d->operation(operation)) return {c, d, op};
  }
  return {};
}

bool failed(const std::string& widgetName, const std::string& reason) {
  log::error("binding of " + widgetName + ": " + reason);
  return false;
}

}  // namespace

bool fire(const Binding& binding, const Component& widget, const std::any& widgetValue) {
  // The call may destroy the widget; keep its name for the report.
  const std::string widgetName = widget.displayName();
  SceneObject* target = binding.target.get();
  if (!target) return failed(widgetName, "no target object for operation " + binding.operation);
  // Whatever is stored other than monostate counts as fixed and wins over the widget's value.
  const bool fixed = !std::holds_alternative<std::monostate>(binding.argument);
  // Showing and hiding an object is a built-in call, as panels switch each other.
  if (binding.component == "SceneObject" && binding.operation == "SetShown") {
    std::any value = fixed ? toAny(binding.argument) : widgetValue;
    try {
      target->setActive(argumentAs<bool>(value));
    } catch (const std::bad_any_cast&) {
      return failed(widgetName, "SetShown needs a true or false argument");
    }
    return true;
  }
  Receiver r = findReceiver(*target, binding.component, binding.operation);
  if (!r.operation) {
    std::string where =
        binding.component.empty() ? target->path() : target->path() + ":" + binding.component;
    return failed(widgetName, "no operation " + binding.operation + " on " + where);
  }
  std::any argument = fixed ? toAny(binding.argument) : widgetValue;
  // An operation that takes no argument passes this test with an empty value, which is what a
  // button's click supplies.
  if (r.operation->arg != OperationInfo::Arg::None && !argument.has_value())
    return failed(widgetName, "operation " + binding.operation + " needs an argument");
  const OperationInfo* op = r.operation;
  const TypeDescription* d = r.description;
  Component* receiver = r.component;
  bool ok = target->world().guarded(*receiver, binding.operation.c_str(),
                                    [&] { op->invoke(d->self(receiver), argument); });
  if (!ok) return failed(widgetName, "operation " + binding.operation + " failed");
  return true;
}

bool fire(const std::vector<Binding>& bindings, const Component& widget,
          const std::any& widgetValue) {
  // A call may change or destroy the widget (and its list): work on a copy, by handle.
  const std::vector<Binding> calls = bindings;
  Ref<const Component> self(&widget);
  bool all = true;
  for (const Binding& b : calls) {
    const Component* w = self.get();
    // Bindings are still left to call here, so the result is false even if the earlier ones
    // succeeded. When the last binding destroys the widget, the loop simply ends and its result
    // stands.
    if (!w) return false;
    // The call stands left of && so that it runs even when an earlier binding has failed; swapped,
    // the first failure would skip the rest.
    all = fire(b, *w, widgetValue) && all;
  }
  return all;
}

}  // namespace engine::ui
