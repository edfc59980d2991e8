#pragma once
// A hovercraft control button of the second touch UI, which reports presses only as a
// pressed/released notification; its value ramps like the other button's.
#include "engine/core/TypeInfoFwd.h"
#include "kits/hovercraft/HoldButtonValue.h"

class RHC_HovercraftNGUIButton : public kits::hovercraft::HoldButtonValue {
 public:
  static void describe(engine::TypeInfo<RHC_HovercraftNGUIButton>& t);

  void OnPress(bool isPressed) { pressing = isPressed; }
};
