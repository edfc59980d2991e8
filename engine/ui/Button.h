#pragma once
// A pressable UI button with its on-click bindings.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Binding.h"

namespace engine::ui {

class Button : public Behaviour {
 public:
  static void describe(TypeInfo<Button>& t);
  bool interactable = true;
  std::vector<Binding> onClick;
  // Listeners added from code (not saved in scenes).
  std::vector<std::function<void()>> listeners;

  // A press: does nothing unless the button is active, enabled and interactable.
  bool click();
};

}  // namespace engine::ui
