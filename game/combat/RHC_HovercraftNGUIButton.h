#pragma once
// A hovercraft control button of the second touch UI, which reports presses only as a
// pressed/released notification; its value ramps like the other button's.
#include "engine/core/TypeInfo.h"
#include "kits/hovercraft/HoldButtonValue.h"

class RHC_HovercraftNGUIButton : public kits::hovercraft::HoldButtonValue {
 public:
  static void describe(engine::TypeInfo<RHC_HovercraftNGUIButton>& t) {
    t.base<kits::hovercraft::HoldButtonValue>().operation("OnPress",
                                                          &RHC_HovercraftNGUIButton::OnPress);
  }

  void OnPress(bool isPressed) { pressing = isPressed; }
};
