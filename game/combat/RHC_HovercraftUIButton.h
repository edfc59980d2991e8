#pragma once
// A hovercraft control button of the touch UI: held from pointer down to pointer up (or as
// the UI's press notification says), its value ramps up and down for the controls to read.
#include "engine/core/TypeInfoFwd.h"
#include "kits/hovercraft/HoldButtonValue.h"

class RHC_HovercraftUIButton : public kits::hovercraft::HoldButtonValue {
 public:
  static void describe(engine::TypeInfo<RHC_HovercraftUIButton>& t);

  void OnPointerDown() { pressing = true; }
  void OnPointerUp() { pressing = false; }
  void OnPress(bool isPressed) { pressing = isPressed; }
};
