// A pad in the standard layout mapped onto the controls' pad state: which button drives which
// control, stick directions, analog and digital triggers, and readings a browser or a broken
// pad can hand over (out of range, not a number, nothing connected).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/StandardGamepad.h"

namespace {

using engine::platform::GamepadState;
using engine::platform::StandardPad;

// Tests start from this pad and set just the readings they need. The flag matters because a pad
// that is not connected reads as holding nothing, whatever its buttons say.
StandardPad connected() {
  StandardPad pad;
  pad.connected = true;
  return pad;
}

TEST(StandardGamepad, EachButtonDrivesItsOwnControlAndNoOther) {
  struct Case {
    StandardPad::Button button;
    // A pointer to member, so one loop can read each control from a GamepadState.
    bool GamepadState::*control;
  };
  const Case cases[] = {
      {StandardPad::A, &GamepadState::a},
      {StandardPad::B, &GamepadState::b},
      {StandardPad::X, &GamepadState::x},
      {StandardPad::Y, &GamepadState::y},
      {StandardPad::LeftShoulder, &GamepadState::leftShoulder},
      {StandardPad::RightShoulder, &GamepadState::rightShoulder},
      {StandardPad::Start, &GamepadState::start},
      {StandardPad::DpadUp, &GamepadState::up},
      {StandardPad::DpadDown, &GamepadState::down},
      {StandardPad::DpadLeft, &GamepadState::left},
      {StandardPad::DpadRight, &GamepadState::right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.button));
    StandardPad pad = connected();
    pad.pressed[c.button] = true;
    pad.value[c.button] = 1;
    const GamepadState s = engine::platform::gamepadState(pad);
    // The address comparison is true only for the pressed button's own row. With DpadUp held, up
    // must be true and the other ten controls false, which catches both a missing and a crossed
    // mapping.
    for (const Case& other : cases) EXPECT_EQ(s.*other.control, &other == &c) << int(other.button);
    EXPECT_EQ(s.leftTrigger, 0);
    EXPECT_EQ(s.rightTrigger, 0);
  }
  // Back and the stick presses drive nothing.
  StandardPad pad = connected();
  for (int b : {int(StandardPad::Back), 10, 11, 16}) pad.pressed[b] = true;
  const GamepadState s = engine::platform::gamepadState(pad);
  for (const Case& c : cases) EXPECT_FALSE(s.*c.control);
}

TEST(StandardGamepad, SticksTurnYUpAndTriggersKeepTheirDepth) {
  StandardPad pad = connected();
  // The axes run left x, left y, right x, right y, with up negative, while the mapped state has up
  // positive. So -1 becomes 1 and 0.75 becomes -0.75, and x passes through unchanged.
  pad.axis = {0.25, -1, -0.5, 0.75};  // left stick right and pushed up; right stick left, down
  pad.value[StandardPad::LeftTrigger] = 0.3;
  pad.pressed[StandardPad::LeftTrigger] = true;  // browsers count a trigger pressed early
  pad.value[StandardPad::RightTrigger] = 0.8;
  const GamepadState s = engine::platform::gamepadState(pad);
  EXPECT_TRUE(s.connected);
  EXPECT_FLOAT_EQ(s.leftStick.x, 0.25f);
  EXPECT_FLOAT_EQ(s.leftStick.y, 1);
  EXPECT_FLOAT_EQ(s.rightStick.x, -0.5f);
  EXPECT_FLOAT_EQ(s.rightStick.y, -0.75f);
  EXPECT_FLOAT_EQ(s.leftTrigger, 0.3f) << "an analog trigger's depth, not its pressed flag";
  EXPECT_FLOAT_EQ(s.rightTrigger, 0.8f);
}

TEST(StandardGamepad, OddReadingsStayInRangeAndAbsentPadsHoldNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double axis, triggerValue;
    bool triggerPressed;
    float stick, trigger;
  };
  // Finite readings are clamped: an axis of 3 gives 1 and a trigger of -1 gives 0. NaN and
  // infinity both count as 0, so infinity does not become 1. A trigger with value 0 but its
  // pressed flag set reads as fully in.
  const Case cases[] = {
      {"beyond the range", 3, 2, false, 1, 1}, {"below the range", -3, -1, false, -1, 0},
      {"not numbers", nan, nan, false, 0, 0},  {"infinite", inf, inf, false, 0, 0},
      {"a digital trigger", 0, 0, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandardPad pad = connected();
    pad.axis = {c.axis, c.axis, c.axis, c.axis};
    pad.value[StandardPad::RightTrigger] = c.triggerValue;
    pad.pressed[StandardPad::RightTrigger] = c.triggerPressed;
    // A gets the trigger's value but not its pressed flag, so the value alone decides. A value of
    // 2 presses it; in the digital case the value is 0, so A stays up although the trigger reads
    // 1.
    pad.value[StandardPad::A] = c.triggerValue;
    const GamepadState s = engine::platform::gamepadState(pad);
    EXPECT_FLOAT_EQ(s.leftStick.x, c.stick);
    EXPECT_FLOAT_EQ(s.rightStick.y, c.stick == 0 ? 0 : -c.stick);
    EXPECT_FLOAT_EQ(s.rightTrigger, c.trigger);
    EXPECT_EQ(s.a, c.trigger == 1 && !c.triggerPressed) << "a button more than half way in";
  }

  // Each button flag and axis is set, so the state can come out empty only because connected is
  // false.
  StandardPad gone = connected();
  gone.connected = false;
  gone.pressed.fill(true);
  gone.axis = {1, 1, 1, 1};
  const GamepadState s = engine::platform::gamepadState(gone);
  EXPECT_FALSE(s.connected);
  EXPECT_FALSE(s.a || s.start || s.up);
  EXPECT_EQ(s.leftStick, glm::vec2(0, 0));
}

}  // namespace
