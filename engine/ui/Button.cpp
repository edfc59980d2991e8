#include "engine/ui/Button.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine::ui {

void Button::describe(TypeInfo<Button>& t) {
  t.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

KORVANE_REGISTER(Button)

bool Button::click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Listeners may change or destroy the button: call a copy and stop once it is gone.
  Ref<Button> self(this);
  const auto calls = listeners;
  for (const auto& listener : calls) {
    if (!self) return true;
    if (listener) world().guarded(*this, "onClick", listener);
  }
  if (self) fire(onClick, *this);
  return true;
}

}  // namespace engine::ui
