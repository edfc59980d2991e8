#pragma once
// A pressable UI button with its on-click bindings.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Binding.h"

namespace engine::ui {

class Button : public Behaviour {
 public:
  static void describe(TypeInfo<Button>& t) {
    t.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
  }
  bool interactable = true;
  std::vector<Binding> onClick;
  // Listeners added from code (not saved in scenes).
  std::vector<std::function<void()>> listeners;

  // A press: does nothing unless the button is active, enabled and interactable.
  bool click();
};

}  // namespace engine::ui
