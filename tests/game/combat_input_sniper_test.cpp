/*
 * Drives the sniper character by slider, touch axes, buttons and keys, and checks the gun, camera
 * and movement that result; a separate test covers the cursor lock. The slider calls the input
 * controller, which passes zoom changes to the gun handler, whose level decides the camera's field
 * of view. A reload runs the other way: it sets the slider to 0, which zooms out through the same
 * callback. MouseLock is static state shared by the tests, so it is reset before and after each
 * one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/combat/FPSInputController.h"
#include "game/combat/HideMouse.h"
#include "kits/sniper/MouseLock.h"
#include "kits/sniper/SniperCharacter.h"
#include "kits/sniper/SniperGun.h"
#include "kits/sniper/SniperGunHandler.h"

namespace {

using engine::SceneObject;
using kits::sniper::MouseLock;

// The sniper kit's character with two guns, its touch controls and the zoom slider.
class SniperControls : public ::testing::Test {
 protected:
  void SetUp() override {
    MouseLock::reset();
    sniper = world.createObjectInactive("Sniper");
    character = sniper->addComponent<kits::sniper::SniperCharacter>();
    handler = sniper->addComponent<kits::sniper::SniperGunHandler>();
    controls = sniper->addComponent<FPSInputController>();
    SceneObject* view = world.createObjectInactive("View", &sniper->transform());
    camera = view->addComponent<engine::Camera>();
    for (int i = 0; i < 2; ++i)
      guns.push_back(world.createObjectInactive("Gun" + std::to_string(i), &view->transform())
                         ->addComponent<kits::sniper::SniperGun>());
    SceneObject* sliderObject = world.createObjectInactive("ZoomSlider");
    slider = sliderObject->addComponent<engine::ui::Slider>();
    slider->minValue = 0;
    slider->maxValue = 5;
    // The target is found by these two strings, so renaming SliderToZoom or its class without
    // changing them would break the link.
    slider->onValueChanged.push_back({sniper, "FPSInputController", "SliderToZoom", {}});
    controls->mainSlider = slider;
    world.activateNew(*sniper);
    world.activateNew(*sliderObject);
    // By the end of this frame the controller must have found its handler and character, and only
    // the first gun may be switched on.
    world.step();
  }
  void TearDown() override { MouseLock::reset(); }

  engine::World world;
  SceneObject* sniper = nullptr;
  kits::sniper::SniperCharacter* character = nullptr;
  kits::sniper::SniperGunHandler* handler = nullptr;
  FPSInputController* controls = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<kits::sniper::SniperGun*> guns;
  engine::ui::Slider* slider = nullptr;
};

TEST_F(SniperControls, StartsWithTheKitsMouseLockOffAndItsFieldsFound) {
  EXPECT_FALSE(MouseLock::isEnabled());
  EXPECT_FLOAT_EQ(controls->sensitivity, 0.15f);
  EXPECT_EQ(controls->gunHandler.get(), handler);
  EXPECT_EQ(controls->characterController.get(), character);
  EXPECT_TRUE(guns[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(guns[1]->sceneObject()->activeSelf());
}

TEST_F(SniperControls, ZoomSliderZoomsAndAdjustsStepByStep) {
  // The new value is compared with the whole number kept from the last one, and the level moves
  // one step however far the slider jumps. From 3 to 1 the level drops only from 2 to 1. From 0 to
  // 2.5 it rises to 1 and 2 is kept, so 2.7 counts as another rise and gives level 2.
  struct Step {
    float value;
    bool zoomed;
    int level;
    bool check;
    int previous;
  };
  const std::vector<Step> steps = {
      {1, true, 1, false, 1},  // first positive value: zoom in, and one step up
      {2, true, 2, false, 2},    {3, true, 2, false, 3},  // three steps: 0..2
      {1, true, 1, false, 1},                             // down one step
      {0, false, 0, true, 0},                             // back to 0: zoom out
      {2.5f, true, 1, false, 2},                          // kept as 2
      {2.7f, true, 2, false, 2},                          // above 2: one step up
  };
  for (const Step& s : steps) {
    // The callback runs inside setValue(), so the results are checked without stepping the world.
    slider->setValue(s.value);
    EXPECT_EQ(handler->Zoomed, s.zoomed) << s.value;
    EXPECT_EQ(handler->ZoomLevel, s.level) << s.value;
    EXPECT_EQ(controls->check, s.check) << s.value;
    EXPECT_EQ(controls->prviousval, s.previous) << s.value;
  }
  EXPECT_FLOAT_EQ(camera->fieldOfView, guns[0]->ZoomFieldsOfView[2]);
}

TEST_F(SniperControls, TouchLookShootAndReload) {
  world.input().setAxis("HorizontalTouch", 1);
  world.input().setAxis("VerticalTouch", -1);
  world.runFrames(4);
  world.input().setAxis("HorizontalTouch", 0);
  world.input().setAxis("VerticalTouch", 0);
  // A frame with the axes back at 0 must add no turn: the total stays at 4 x 1.5 = 6 degrees.
  world.step();
  // 0.15 x the character's look sensitivity 10: 1.5 degrees a frame.
  EXPECT_NEAR(sniper->transform().eulerAngles().y, 6, 1e-3f);
  // A touch axis of -1 must give a positive pitch, so the vertical axis is inverted on its way to
  // the camera.
  EXPECT_NEAR(engine::math::deltaAngle(0, camera->transform()->localEulerAngles().x), 6, 1e-3f)
      << "looking down";

  world.input().setButton("ShootSniper", true);
  world.runFor(2.5);  // one shot per 1.2 s: at 0, 1.2 and 2.4
  world.input().setButton("ShootSniper", false);
  EXPECT_EQ(guns[0]->Rounds, 2);

  slider->setValue(3);
  ASSERT_TRUE(handler->Zoomed);
  world.input().setButton("ReloadSniper", true);
  world.step();
  world.input().setButton("ReloadSniper", false);
  EXPECT_TRUE(guns[0]->Reloading());
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(controls->prviousval, 0);
  EXPECT_FALSE(handler->Zoomed) << "the slider's return to 0 zooms out";
  world.runFor(2.6);
  // Three shots left 2 rounds, so the reload takes 3 from the spares to get back to 5.
  EXPECT_EQ(guns[0]->Rounds, 5);
  EXPECT_EQ(guns[0]->SpareRounds, 17);
}

TEST_F(SniperControls, DesktopKeysSwitchGunsAdjustTheScopeAndBoost) {
  struct Case {
    const char* key;
    glm::vec2 offset;
  };
  // Offsets add up from row to row, so the order matters: z and x move y by -1 and +1, and c and v
  // do the same to x.
  const std::vector<Case> cases = {
      {"z", {0, -1}}, {"x", {0, 0}}, {"x", {0, 1}}, {"c", {-1, 1}}, {"v", {0, 1}}};
  for (const Case& c : cases) {
    world.input().queueKey(c.key);
    world.step();
    EXPECT_EQ(guns[0]->ScopeOffset, c.offset) << c.key;
  }
  world.input().queueKey("q");
  world.step();
  EXPECT_EQ(handler->CurrentGun, 1);
  EXPECT_TRUE(guns[1]->sceneObject()->activeSelf());
  EXPECT_FALSE(guns[0]->sceneObject()->activeSelf());

  world.input().setAxis("Vertical", 1);
  // This first walking frame is not measured; the next two give one plain and one boosted frame.
  world.step();
  const float before = sniper->transform().position().z;
  world.step();
  const float walked = sniper->transform().position().z - before;
  world.input().queueKey("shift");
  world.step();
  // Subtracting both leaves only the last frame: 3 x 1.7 / 60 = 0.085 units, against 3 / 60 = 0.05
  // when walking.
  const float boosted = sniper->transform().position().z - before - walked;
  EXPECT_NEAR(walked, 3.0f / 60, 1e-4f);
  EXPECT_NEAR(boosted, 3.0f * 1.7f / 60, 1e-4f);
  EXPECT_EQ(handler->HoldBreathTarget, 0);
}

TEST(HideMouseTest, LocksTheCursorAndEscapeToggles) {
  MouseLock::reset();
  engine::World world;
  world.createObject("Cursor")->addComponent<HideMouse>();
  world.step();
  EXPECT_EQ(MouseLock::lockState(), kits::sniper::CursorLockMode::Locked);
  EXPECT_FALSE(MouseLock::cursorVisible());
  struct Step {
    bool escape;
    bool locked;
  };
  // Escape unlocks, a frame without the key keeps the state, and a second Escape locks again.
  for (const Step& s : std::vector<Step>{{true, false}, {false, false}, {true, true}}) {
    if (s.escape) world.input().queueKey("escape");
    world.step();
    EXPECT_EQ(MouseLock::lockState() == kits::sniper::CursorLockMode::Locked, s.locked);
    EXPECT_EQ(MouseLock::cursorVisible(), !s.locked);
  }
  MouseLock::reset();
}

}  // namespace
