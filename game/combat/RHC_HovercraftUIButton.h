#pragma once
// A hovercraft control button of the touch UI: held from pointer down to pointer up (or as
// the UI's press notification says), its value ramps up and down for the controls to read.
#include "kits/hovercraft/HoldButtonValue.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

class RHC_HovercraftUIButton : public kits::hovercraft::HoldButtonValue {
 public:
  static void describe(engine::TypeInfo<RHC_HovercraftUIButton>& t);

  void OnPointerDown() { pressing = true; }
  void OnPointerUp() { pressing = false; }
  void OnPress(bool isPressed) { pressing = isPressed; }
};
