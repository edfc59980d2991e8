/*
 * Registers the button and exposes OnPress by name, so that a press notification can set the
 * inherited pressing flag.
 */
#include "game/combat/RHC_HovercraftNGUIButton.h"

#include "engine/core/TypeInfo.h"

void RHC_HovercraftNGUIButton::describe(engine::TypeInfo<RHC_HovercraftNGUIButton>& t) {
  t.base<kits::hovercraft::HoldButtonValue>().operation("OnPress",
                                                        &RHC_HovercraftNGUIButton::OnPress);
}

KORVANE_REGISTER(RHC_HovercraftNGUIButton)
