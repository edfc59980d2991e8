/*
 * Combines screen touches with a named input button. No finger is remembered between frames, so
 * one that slides onto the rectangle presses the button and one that slides off lets it go.
 */
#include "kits/touch/TouchButton.h"

#include "engine/core/TypeInfo.h"

namespace kits::touch {

void TouchButton::describe(engine::TypeInfo<TouchButton>& t) {
  t.base<TouchControl>().field("ButtonName", &TouchButton::ButtonName);
}

KORVANE_REGISTER(TouchButton)

void TouchButton::read(const engine::Input& input, const engine::ui::UiRect::Rect* area) {
  touchedNow_ = false;
  if (area)
    for (const engine::Touch& t : input.touches())
      if (t.phase != engine::TouchPhase::Ended && area->contains(t.position)) touchedNow_ = true;
  heldNow_ = touchedNow_ || input.buttonHeld(ButtonName);
}

bool TouchButton::externallyPressed(const engine::Input& input) const {
  return input.buttonPressed(ButtonName);
}

bool TouchButton::externallyReleased(const engine::Input& input) const {
  // An outside release is ignored while a finger still holds the button. This relies on read()
  // having set heldNow_ first.
  return input.buttonReleased(ButtonName) && !heldNow_;
}

}  // namespace kits::touch
