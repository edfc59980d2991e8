/*
 * Describes the toggle's fields and changes its state, calling the code listeners first and the
 * bindings last.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine::ui {

void Toggle::describe(TypeInfo<Toggle>& t) {
  t.field("interactable", &Toggle::interactable)
      .field("isOn", &Toggle::isOn_)
      .field("onValueChanged", &Toggle::onValueChanged);
}

KORVANE_REGISTER(Toggle)

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before the calls, so a listener reading isOn() sees the new state.
  isOn_ = on;
  Ref<Toggle> self(this);
  // A listener may edit the list or destroy the toggle, hence the copy and the self checks.
  const auto calls = listeners;
  for (const auto& listener : calls) {
    if (!self) return;
    if (listener) world().guarded(*this, "onValueChanged", [&] { listener(on); });
  }
  if (self) fire(onValueChanged, *this, on);
}

}  // namespace engine::ui
