#pragma once
// A call that a button, toggle or slider makes when it fires: an operation of a component
// on a target object, with an optional fixed argument. Bindings without a fixed argument
// pass the widget's value (a toggle's state, a slider's value).
#include <any>
#include <string>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {

// The component name "SceneObject" with the operation "SetShown" shows or hides the target
// object itself.
struct Binding {
  static void describe(TypeInfo<Binding>& t);
  Ref<SceneObject> target;
  std::string component;  // registered type name; empty: the first component answering
  std::string operation;
  Argument argument;  // empty: the widget's own value, if any
};

// Calls one binding on behalf of `widget`. Returns false, with an error naming the widget,
// when the target or operation is missing, a needed argument is absent or the call fails.
bool fire(const Binding& binding, const Component& widget, const std::any& widgetValue = {});
// Fires each binding in order (a failing one does not stop the rest); false if any failed.
// Stops early if a call destroys the widget.
bool fire(const std::vector<Binding>& bindings, const Component& widget,
          const std::any& widgetValue = {});

}  // namespace engine::ui
