#pragma once
// A game controller read in the "standard" layout that browsers report for known pads, and
// the one mapping from it onto the GamepadState the controls read. The desktop reads SDL's
// game controller into the same layout, so both front ends map pads alike.
//
//   buttons  0 A   1 B   2 X   3 Y   4/5 left/right shoulder   6/7 left/right trigger (values)
//            8 back   9 start   10/11 stick presses   12-15 d-pad up, down, left, right
//   axes     0/1 left stick x/y   2/3 right stick x/y (-1..1, y down)
#include <array>

#include "engine/platform/DesktopControls.h"

namespace engine::platform {

struct StandardPad {
  enum Button {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    LeftShoulder = 4,
    RightShoulder = 5,
    LeftTrigger = 6,
    RightTrigger = 7,
    Back = 8,
    Start = 9,
    DpadUp = 12,
    DpadDown = 13,
    DpadLeft = 14,
    DpadRight = 15,
  };
  static constexpr int kButtons = 17;
  static constexpr int kAxes = 4;

  bool connected = false;
  std::array<double, kButtons> value{};  // how far each button is pressed, 0..1
  std::array<bool, kButtons> pressed{};  // whether the pad counts it as pressed
  std::array<double, kAxes> axis{};      // -1..1, y down
};

// The pad's state for the controls: sticks with y up and clamped to -1..1, triggers 0..1,
// buttons down when pressed or more than half way in. Values that are not numbers read as 0;
// a disconnected pad holds nothing.
GamepadState gamepadState(const StandardPad& pad);

}  // namespace engine::platform
