#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchControls.h"
#include "kits/touch/TouchJoystick.h"
#include "kits/touch/TouchPad.h"

namespace {

using engine::SceneObject;
using engine::TouchPhase;
using kits::touch::TouchControls;

// A 1920 x 1080 screen with a fire button, a move joystick and a look pad.
class TouchLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    world.setScreenSize({1920, 1080});
    // Button: pixels x 1700..1900, y 100..300.
    fire = place("Fire", {1800, 200}, {200, 200})->addComponent<kits::touch::TouchButton>();
    fire->ButtonName = "ShootSniper";
    // Joystick: centre (300, 300), 400 x 400 pixels, radius 200.
    stick = place("Stick", {300, 300}, {400, 400})->addComponent<kits::touch::TouchJoystick>();
    stick->HorizontalAxis = "JoystickHorizontal";
    stick->VerticalAxis = "JoystickVertical";
    // A share of the radius: 0.1 * 200 ignores offsets under 20 pixels.
    stick->DeadZone = 0.1f;
    // Look pad: the upper right quarter.
    pad = place("Pad", {1440, 810}, {960, 540})->addComponent<kits::touch::TouchPad>();
    pad->HorizontalAxis = "HorizontalTouch";
    pad->VerticalAxis = "VerticalTouch";
    // Moving 20 pixels within one frame gives an axis value of 1.
    pad->PixelsPerUnit = 20;
  }

  // A control object whose rectangle is centred at `centre` (screen pixels).
  SceneObject* place(const std::string& name, glm::vec2 centre, glm::vec2 size) {
    SceneObject* g = world.createObject(name);
    auto* rect = g->addComponent<engine::ui::UiRect>();
    rect->anchor = {0, 0};
    rect->position = centre;
    rect->size = size;
    return g;
  }

  void touch(int finger, TouchPhase phase, glm::vec2 at) {
    world.input().queueTouch(finger, phase, at);
  }

  struct ButtonState {
    bool held, down, up;
    bool operator==(const ButtonState&) const = default;
  };
  ButtonState fireState() {
    return {TouchControls::button(world, "ShootSniper"),
            TouchControls::buttonDown(world, "ShootSniper"),
            TouchControls::buttonUp(world, "ShootSniper")};
  }

  engine::World world;
  kits::touch::TouchButton* fire = nullptr;
  kits::touch::TouchJoystick* stick = nullptr;
  kits::touch::TouchPad* pad = nullptr;
};

TEST_F(TouchLayout, ButtonFollowsFingersOnItsRectangle) {
  struct Frame {
    std::vector<std::pair<TouchPhase, glm::vec2>> touches;  // finger 1
    ButtonState expected;
  };
  // A press depends on where the finger is, not on where it came down: sliding on gives a down and
  // sliding off an up, even while the finger stays on the screen. The right edge is at 1900, so x
  // 1899 is still on and 1901 is off.
  const std::vector<Frame> frames = {
      {{{TouchPhase::Began, {1650, 200}}}, {false, false, false}},  // down left of it
      {{{TouchPhase::Moved, {1710, 200}}}, {true, true, false}},    // slides on: pressed
      {{}, {true, false, false}},                                   // resting
      {{{TouchPhase::Moved, {1899, 299}}}, {true, false, false}},   // to the far corner
      {{{TouchPhase::Moved, {1901, 299}}}, {false, false, true}},   // off the right edge
      {{{TouchPhase::Moved, {1800, 200}}}, {true, true, false}},
      {{{TouchPhase::Ended, {1800, 200}}}, {false, false, true}},  // lifts on it
      {{}, {false, false, false}},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    for (const auto& [phase, at] : frames[i].touches) touch(1, phase, at);
    world.step();
    EXPECT_EQ(fireState(), frames[i].expected) << "frame " << i;
  }
}

TEST_F(TouchLayout, NamedButtonFromOutsideDrivesTheControlAndThePlainName) {
  world.input().setButton("ShootSniper", true);
  world.step();
  EXPECT_EQ(fireState(), (ButtonState{true, true, false}));
  world.step();
  EXPECT_EQ(fireState(), (ButtonState{true, false, false}));
  world.input().setButton("ShootSniper", false);
  world.step();
  EXPECT_EQ(fireState(), (ButtonState{false, false, true}));

  // A tap from outside within one frame is both pressed and released.
  world.input().setButton("ShootSniper", true);
  world.input().setButton("ShootSniper", false);
  world.step();
  EXPECT_EQ(fireState(), (ButtonState{false, true, true}));

  // Names no control carries (or whose control is hidden) read the engine input directly.
  fire->sceneObject()->setActive(false);
  world.input().setButton("ShootSniper", true);
  world.input().setButton("GButtonHandler", true);
  world.step();
  EXPECT_EQ(fireState(), (ButtonState{true, true, false}));
  EXPECT_TRUE(TouchControls::buttonDown(world, "GButtonHandler"));
  world.step();
  EXPECT_TRUE(TouchControls::button(world, "GButtonHandler"));
  EXPECT_FALSE(TouchControls::buttonDown(world, "GButtonHandler"));
}

TEST_F(TouchLayout, PressesAreJudgedEveryFrameWhetherReadOrNot) {
  touch(1, TouchPhase::Began, {1800, 200});
  world.step();  // nobody reads this frame
  // If the button worked out its press only when read, the first read after this step would
  // wrongly report `down`.
  world.step();
  EXPECT_EQ(fireState(), (ButtonState{true, false, false})) << "the press was the frame before";
  EXPECT_EQ(fireState(), (ButtonState{true, false, false})) << "reading twice changes nothing";
}

TEST_F(TouchLayout, JoystickGivesTheFingersOffsetFromItsCentre) {
  struct Case {
    glm::vec2 at;
    glm::vec2 expected;
  };
  // The value is the offset divided by the radius of 200: x 400 gives 100 / 200 = 0.5, and x 315
  // gives 0.075, which the dead zone turns into 0. Values past the dead zone are not rescaled. At
  // (500, 500) the offset is (1, 1) with length 1.414, so it is shortened to 0.7071 on both axes.
  const std::vector<Case> cases = {
      {{300, 300}, {0, 0}},              // centre
      {{315, 300}, {0, 0}},              // inside the dead zone (0.075)
      {{400, 300}, {0.5f, 0}},           // halfway right
      {{300, 140}, {0, -0.8f}},          // back
      {{500, 300}, {1, 0}},              // full right
      {{900, 300}, {1, 0}},              // beyond the rectangle: limited to 1
      {{500, 500}, {0.7071f, 0.7071f}},  // a diagonal stays within length 1
  };
  touch(7, TouchPhase::Began, {300, 300});
  world.step();
  for (const Case& c : cases) {
    touch(7, TouchPhase::Moved, c.at);
    world.step();
    EXPECT_NEAR(TouchControls::axis(world, "JoystickHorizontal"), c.expected.x, 1e-3f) << c.at.x;
    EXPECT_NEAR(TouchControls::axis(world, "JoystickVertical"), c.expected.y, 1e-3f) << c.at.y;
  }
  touch(7, TouchPhase::Ended, {900, 300});
  world.step();
  EXPECT_EQ(TouchControls::axis(world, "JoystickHorizontal"), 0) << "lifting centres the stick";
}

TEST_F(TouchLayout, JoystickIgnoresAFingerThatCameDownElsewhere) {
  touch(1, TouchPhase::Began, {800, 300});
  world.step();
  // This point lies on the stick, which spans x 100 to 500, and would read 0.75 for a finger it
  // had taken. Where the finger came down decides, unlike with the button.
  touch(1, TouchPhase::Moved, {450, 300});
  world.step();
  EXPECT_EQ(TouchControls::axis(world, "JoystickHorizontal"), 0);

  // Without a finger, the named axis from outside drives it (limited to -1..1).
  world.input().setAxis("JoystickVertical", 3);
  world.input().setAxis("JoystickHorizontal", -0.25f);
  world.step();
  EXPECT_EQ(TouchControls::axis(world, "JoystickVertical"), 1);
  EXPECT_EQ(TouchControls::axis(world, "JoystickHorizontal"), -0.25f);
  // A finger on the stick wins over the named value.
  touch(2, TouchPhase::Began, {300, 400});
  world.step();
  EXPECT_NEAR(TouchControls::axis(world, "JoystickVertical"), 0.5f, 1e-4f);
  // The outside value of -0.25 is still set, but a finger takes over both axes, including the one
  // it holds at 0.
  EXPECT_EQ(TouchControls::axis(world, "JoystickHorizontal"), 0);
}

TEST_F(TouchLayout, LookPadGivesTheFingersMovementPerFrame) {
  touch(3, TouchPhase::Began, {1500, 900});
  world.step();
  EXPECT_EQ(TouchControls::axis(world, "HorizontalTouch"), 0);
  struct Case {
    glm::vec2 to;
    glm::vec2 expected;
  };
  const std::vector<Case> cases = {
      {{1510, 900}, {0.5f, 0}},                              // 10 pixels at 20 per unit
      {{1510, 895}, {0, -0.25f}},    {{1510, 895}, {0, 0}},  // no movement
      {{1600, 995}, {4.5f, 5}},                              // a quick move: all of its travel
      {{1000, 600}, {-30, -19.75f}},                         // leaving the pad keeps the finger
  };
  for (const Case& c : cases) {
    touch(3, TouchPhase::Moved, c.to);
    world.step();
    EXPECT_FLOAT_EQ(TouchControls::axis(world, "HorizontalTouch"), c.expected.x) << c.to.x;
    EXPECT_FLOAT_EQ(TouchControls::axis(world, "VerticalTouch"), c.expected.y) << c.to.y;
  }
  world.step();
  EXPECT_EQ(TouchControls::axis(world, "HorizontalTouch"), 0) << "a resting finger";
  // Several reports in one frame count their whole way.
  for (float x : {1010.0f, 1030.0f, 1070.0f}) touch(3, TouchPhase::Moved, {x, 600});
  world.step();
  EXPECT_FLOAT_EQ(TouchControls::axis(world, "HorizontalTouch"), 3.5f);
}

TEST(TouchControlsWithoutLayout, NamesReadTheEngineInput) {
  engine::World world;
  world.input().setAxis("VerticalTouch", -0.5f);
  // A NaN would spread through later arithmetic, so the reader has to turn it into 0.
  world.input().setAxis("HorizontalTouch", std::nanf(""));
  world.input().setButton("Assault Crouch", true);
  world.step();
  EXPECT_EQ(TouchControls::axis(world, "VerticalTouch"), -0.5f);
  EXPECT_EQ(TouchControls::axis(world, "HorizontalTouch"), 0) << "NaN reads as 0";
  EXPECT_TRUE(TouchControls::buttonDown(world, "Assault Crouch"));
  EXPECT_FALSE(TouchControls::button(world, "SniperZoom"));
}

}  // namespace
