/*
 * Registers the button and exposes three named operations that write the same inherited pressing
 * flag, so the latest call wins.
 */
#include "game/combat/RHC_HovercraftUIButton.h"

#include "engine/core/TypeInfo.h"

void RHC_HovercraftUIButton::describe(engine::TypeInfo<RHC_HovercraftUIButton>& t) {
  t.base<kits::hovercraft::HoldButtonValue>()
      .operation("OnPointerDown", &RHC_HovercraftUIButton::OnPointerDown)
      .operation("OnPointerUp", &RHC_HovercraftUIButton::OnPointerUp)
      .operation("OnPress", &RHC_HovercraftUIButton::OnPress);
}

KORVANE_REGISTER(RHC_HovercraftUIButton)
