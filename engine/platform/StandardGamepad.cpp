/*
 * Turns one reading of a standard-layout pad into the state the controls take, keeping nothing
 * between calls: each number passes through clamped first, and a disconnected pad gives the
 * default state.
 */
#include "engine/platform/StandardGamepad.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

namespace {
float clamped(double v, float lo, float hi) {
  // Tested before the clamp because NaN would pass through std::clamp unchanged; an infinite value
  // also reads as 0, not as the nearer limit.
  return std::isfinite(v) ? std::clamp(float(v), lo, hi) : 0.0f;
}
}  // namespace

GamepadState gamepadState(const StandardPad& pad) {
  GamepadState s;
  if (!pad.connected) return s;
  auto down = [&pad](StandardPad::Button b) {
    return pad.pressed[b] || clamped(pad.value[b], 0, 1) > 0.5f;
  };
  // A trigger that only tells pressed or not (a digital one) is all the way in when pressed.
  auto trigger = [&pad](StandardPad::Button b) {
    const float v = clamped(pad.value[b], 0, 1);
    // Pressed with value 0 gives 1, while pressed with 0.3 stays 0.3.
    return pad.pressed[b] && v == 0 ? 1.0f : v;
  };
  s.connected = true;
  s.leftStick = {clamped(pad.axis[0], -1, 1), -clamped(pad.axis[1], -1, 1)};
  s.rightStick = {clamped(pad.axis[2], -1, 1), -clamped(pad.axis[3], -1, 1)};
  s.leftTrigger = trigger(StandardPad::LeftTrigger);
  s.rightTrigger = trigger(StandardPad::RightTrigger);
  s.a = down(StandardPad::A);
  s.b = down(StandardPad::B);
  s.x = down(StandardPad::X);
  s.y = down(StandardPad::Y);
  s.leftShoulder = down(StandardPad::LeftShoulder);
  s.rightShoulder = down(StandardPad::RightShoulder);
  s.start = down(StandardPad::Start);
  s.up = down(StandardPad::DpadUp);
  s.down = down(StandardPad::DpadDown);
  s.left = down(StandardPad::DpadLeft);
  s.right = down(StandardPad::DpadRight);
  return s;
}

}  // namespace engine::platform
