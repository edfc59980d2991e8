/*
 * Drives the player's input script through named buttons, axes and finger drags, and checks what
 * it passes on to the event handler: movement, run, attack, jump, crouch, reload, zoom, look and
 * weapon choice. The InputReader tests share one pattern: finish the start-up, set inputs, step
 * the world, then read the handler's activities and the script's own flags. Input is sampled per
 * frame, so whether a value is read before or after the next step matters throughout. The look pad
 * test builds a separate world for each drag, since it varies the frame step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_input_test_support.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "game/state/Korvane_GameConstants.h"
#include "kits/touch/TouchPad.h"

namespace {

using combat_input_test::MissionPlayer;

class InputReader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The player member already exists here but is not yet active, so the saved state is cleared
    // before its scripts start.
    combat_input_test::resetSavedState();
    player.activate();
  }
  void TearDown() override { combat_input_test::resetSavedState(); }

  void press(const std::string& button) {
    world.input().setButton(button, true);
    world.step();
    // The release is set without a step, so the caller sees the state of the press frame and the
    // next step is the first with the button up.
    world.input().setButton(button, false);
  }

  // Must stay above player, which is constructed from it; members are initialised in the order
  // they are declared.
  engine::World world;
  MissionPlayer player{world};
};

TEST_F(InputReader, StartUpTakesThePistolAndRunsAfterHalfASecond) {
  world.runFor(0.45);
  EXPECT_EQ(player.hub->CurrentWeaponIndex(), 0);
  EXPECT_FALSE(player.hub->IsRegistered(player.input));
  while (player.hub->CurrentWeaponIndex() == 0 && world.time() < 1) world.step();
  // The delay is counted from the first frame, so the pistol comes one frame step after 0.5 s. The
  // time limit in the loop above keeps a missing switch from hanging the test.
  EXPECT_NEAR(world.time(), 0.5 + world.frameStep(), 1e-6) << "0.5 s after the first frame";
  EXPECT_EQ(player.hub->CurrentWeaponIndex(), vp_FPInput::kPistolSlot);
  EXPECT_TRUE(player.hub->IsRegistered(player.input));
  // Start-up itself sets Run. The first frame of real input then clears it, because the joystick
  // is at rest.
  EXPECT_TRUE(player.hub->Run.Active());
  world.step();
  EXPECT_FALSE(player.hub->Run.Active()) << "the joystick is not pushed past 0.8";
}

TEST_F(InputReader, TouchControlsDriveMoveRunAndAttack) {
  player.startUp();
  struct Case {
    float horizontal, vertical;
    bool shoot;
    glm::vec2 move;
    bool run, attack;
  };
  // The move vector is half the joystick value, so (1, -0.6) gives (0.5, -0.3). Running needs more
  // than 0.8 upwards: 0.8 itself does not start it and 0.81 does. The last row also shows Run
  // ending once the stick is back at rest.
  const std::vector<Case> cases = {
      {0, 0, false, {0, 0}, false, false},          {1, -0.6f, false, {0.5f, -0.3f}, false, false},
      {0, 0.8f, false, {0, 0.4f}, false, false},    {0, 0.81f, false, {0, 0.405f}, true, false},
      {-0.3f, 1, true, {-0.15f, 0.5f}, true, true}, {0, 0, true, {0, 0}, false, true},
  };
  for (const Case& c : cases) {
    world.input().setAxis("JoystickHorizontal", c.horizontal);
    world.input().setAxis("JoystickVertical", c.vertical);
    world.input().setButton("ShootSniper", c.shoot);
    world.step();
    EXPECT_NEAR(player.hub->InputMoveVector.x, c.move.x, 1e-6f) << c.horizontal;
    EXPECT_NEAR(player.hub->InputMoveVector.y, c.move.y, 1e-6f) << c.vertical;
    EXPECT_EQ(player.hub->Run.Active(), c.run) << c.vertical;
    EXPECT_EQ(player.hub->Attack.Active(), c.attack);
  }
}

TEST_F(InputReader, JumpLastsTheFrameOfThePress) {
  player.startUp();
  world.input().setButton("Assault Crouch", true);
  world.step();
  EXPECT_TRUE(player.hub->Jump.Active());
  // The button is still down in this step, so the jump must come from the press and not from the
  // held state.
  world.step();
  EXPECT_FALSE(player.hub->Jump.Active()) << "held, but pressed only once";
}

TEST_F(InputReader, InteractTogglesCrouchingFromTheSecondPress) {
  player.startUp();
  struct Step {
    bool crouching, crouchCheck;
  };
  // After a press, Crouch is the opposite of crouchCheck. The first press merely sets crouchCheck,
  // the second crouches and clears it, and the third stands up again.
  const std::vector<Step> presses = {{false, true}, {true, false}, {false, true}, {true, false}};
  for (std::size_t i = 0; i < presses.size(); ++i) {
    press("Interact");
    EXPECT_TRUE(player.hub->Interact.Active()) << i;
    EXPECT_EQ(player.hub->Crouch.Active(), presses[i].crouching) << i;
    EXPECT_EQ(player.input->crouchCheck, presses[i].crouchCheck) << i;
    world.step();
    EXPECT_FALSE(player.hub->Interact.Active()) << "only the frame of the press";
  }
}

TEST_F(InputReader, FireButtonReloadsAnEmptyWeaponUnlessTheSpareCountIsTwentyFive) {
  player.startUp();
  struct Case {
    int loaded, spare;
    bool reloads;
  };
  const std::vector<Case> cases = {
      {0, 25, false},  // 25 counts as none
      {0, 24, true},
      {0, 26, true},
      {1, 90, false},  // still loaded: it fires instead
  };
  for (const Case& c : cases) {
    // The reload is tracked both by the handler's activity and by the weapon, so both are cleared;
    // otherwise a reload begun in one row would still be running in the next.
    player.hub->Reload.TryStop();
    player.pistol->CancelReload();
    world.runFor(0.5);  // past the fire rate of the previous case
    player.bank("Pistol").Count = c.loaded;
    // The first inventory unit holds the pistol's spare rounds.
    player.inventory->Units[0].Count = c.spare;
    world.input().setButton("ShootSniper", true);
    world.step();
    world.input().setButton("ShootSniper", false);
    world.step();
    EXPECT_EQ(player.hub->Reload.Active(), c.reloads) << c.loaded << " " << c.spare;
    EXPECT_EQ(player.pistol->Reloading(), c.reloads);
  }
  world.runFor(2);
  // The single round was fired, and with the button up the empty pistol stays at 0.
  EXPECT_EQ(player.bank("Pistol").Count, 0) << "the last case fired its round";
}

TEST_F(InputReader, TheFirstSwitchDoesNotMoveTheModel) {
  using P = glm::vec3;
  struct Case {
    const char* what;
    int assaultIndex;
    std::vector<bool> assault;  // the switches in order: true = SetAssault
    std::vector<P> model;       // model position after each
    bool checkChange;
    int slot;
  };
  const P start = MissionPlayer::kModelStart;
  const P pistolAt = vp_FPInput::kPistolModelPosition;
  const P assaultAt = vp_FPInput::kAssaultModelPosition;
  // The first call leaves the model where it is, whichever weapon it picks; from the second on,
  // the model jumps to the position of the weapon chosen. "pistol first" thus gives the start
  // position, then the assault one. With assault index 2 the model does not move, yet check_change
  // and the slot still follow the last call.
  const std::vector<Case> cases = {
      {"assault first", 0, {true, false}, {start, pistolAt}, false, 1},
      {"pistol first", 0, {false, true}, {start, assaultAt}, true, 2},
      {"assault twice", 0, {true, true}, {start, assaultAt}, true, 2},
      {"another assault gun stays put", 2, {false, true, true}, {start, start, start}, true, 2},
  };
  for (const Case& c : cases) {
    // A new world for each row, because the switch count and the model position carry over between
    // calls.
    engine::World caseWorld;
    MissionPlayer p(caseWorld);
    Korvane_GameConstants::setGunAssault(c.assaultIndex);
    p.activate();
    p.startUp();
    for (std::size_t i = 0; i < c.assault.size(); ++i) {
      if (c.assault[i])
        p.input->SetAssault();
      else
        p.input->SetPistol();
      EXPECT_EQ(p.modelPosition(), c.model[i]) << c.what << " switch " << i;
    }
    // The count covers these calls alone; the pistol taken during start-up is not part of it.
    EXPECT_EQ(p.input->a, static_cast<int>(c.assault.size())) << c.what;
    EXPECT_EQ(p.input->check_change, c.checkChange) << c.what;
    EXPECT_EQ(p.hub->CurrentWeaponIndex(), c.slot) << c.what;
  }
}

TEST_F(InputReader, ZoomToggleShiftsTheStandardAssaultModel) {
  player.startUp();
  player.input->SetPistol();
  player.input->SetAssault();  // second switch: check_change set
  ASSERT_TRUE(player.input->check_change);
  press("SniperZoom");
  EXPECT_TRUE(player.hub->Zoom.Active());
  EXPECT_TRUE(player.input->zoomCheck);
  EXPECT_FALSE(player.input->check_change) << "consumed by the zoom";
  // The zoom moves the assault model to its centred position, and the second press below puts it
  // back.
  EXPECT_EQ(player.modelPosition(), vp_FPInput::kAssaultCenteredModelPosition);
  world.step();
  EXPECT_TRUE(player.hub->Zoom.Active()) << "a toggle, not a hold";
  press("SniperZoom");
  EXPECT_FALSE(player.hub->Zoom.Active());
  EXPECT_FALSE(player.input->zoomCheck);
  EXPECT_EQ(player.modelPosition(), vp_FPInput::kAssaultModelPosition);

  // The choice changes while the player is running and still takes effect at the next zoom, so it
  // is not fixed at start-up.
  Korvane_GameConstants::setGunAssault(1);
  // An arbitrary position that matches neither preset, so a shift by either press would show.
  player.model->transform().setLocalPosition({1, 2, 3});
  press("SniperZoom");
  press("SniperZoom");
  EXPECT_EQ(player.modelPosition(), glm::vec3(1, 2, 3)) << "other assault guns are not shifted";
}

TEST_F(InputReader, LookFollowsTheTouchAxesAndTheTimeScale) {
  player.startUp();
  player.input->sensitivity = 1;
  // Switching the script off and on must overwrite the 1 set above with the built-in value.
  player.input->setEnabled(false);
  player.input->setEnabled(true);
  EXPECT_FLOAT_EQ(player.input->sensitivity, 0.057f) << "set when enabled";
  struct Case {
    float horizontal, vertical, timeScale;
  };
  for (const Case& c : std::vector<Case>{{1, 0, 1}, {-0.5f, 1, 1}, {1, -1, 0.25f}, {1, 1, 0}}) {
    world.setTimeScale(c.timeScale);
    world.input().setAxis("HorizontalTouch", c.horizontal);
    world.input().setAxis("VerticalTouch", c.vertical);
    world.step();
    // At normal speed k is 0.057 * 5 = 0.285, so an axis of -0.5 gives -0.1425. At time scale 0.25
    // the look is a quarter of that, and at 0 it stops.
    const float k = 0.057f * c.timeScale * 5;  // framework look sensitivity 5
    EXPECT_NEAR(player.hub->InputSmoothLook.x, c.horizontal * k, 1e-6f) << c.timeScale;
    EXPECT_NEAR(player.hub->InputSmoothLook.y, c.vertical * k, 1e-6f) << c.timeScale;
  }
}

// A finger dragged across the look pad, in `frames` frames of `step` seconds with `reports`
// touch reports in each; the player's turn in degrees once the view has settled.
float turnForDrag(float pixels, int frames, int reports, double step) {
  engine::World world;
  // Set before the player exists, so that start-up and the drag run at the same step.
  world.setFrameStep(step);
  world.setScreenSize({1920, 1080});
  combat_input_test::resetSavedState();
  engine::SceneObject* pad = world.createObject("LookPad");
  auto* rect = pad->addComponent<engine::ui::UiRect>();
  // Anchored at the lower left and centred on the screen, the pad covers all of it, so a drag from
  // x 400 to 700 stays inside.
  rect->anchor = {0, 0};
  rect->position = {960, 540};
  rect->size = {1920, 1080};
  auto* look = pad->addComponent<kits::touch::TouchPad>();
  look->HorizontalAxis = "HorizontalTouch";
  look->VerticalAxis = "VerticalTouch";
  look->PixelsPerUnit = 10;
  MissionPlayer player(world);
  player.input->MouseLookSmoothSteps = 3;  // the framework's smoothing, as in the chapters
  player.input->MouseLookSensitivity = {20, 20};
  player.activate();
  player.startUp();
  const float before = player.root->transform().eulerAngles().y;
  glm::vec2 at{400, 500};
  world.input().queueTouch(1, engine::TouchPhase::Began, at);
  world.step();
  for (int f = 0; f < frames; ++f) {
    for (int r = 0; r < reports; ++r) {
      // The distance is split evenly over the reports: 300 pixels in 60 frames of 4 reports is
      // 1.25 pixels each. The total is therefore the same however the drag is divided.
      at.x += pixels / static_cast<float>(frames * reports);
      world.input().queueTouch(1, engine::TouchPhase::Moved, at);
    }
    world.step();
  }
  world.input().queueTouch(1, engine::TouchPhase::Ended, at);
  // Look smoothing spreads a movement over several frames, so a few more are run after the finger
  // lifts to take in the rest of the turn.
  world.runFrames(5);
  return player.root->transform().eulerAngles().y - before;
}

TEST(LookPad, TheSameDragTurnsTheSameAngleAtAnySpeedAndFrameStep) {
  // 300 pixels at 10 per unit, sensitivity 0.057, framework sensitivity 20.
  const float expected = 30 * 0.057f * 20;
  struct Case {
    int frames, reports;
    double step;
  };
  // Speed, reports per frame and frame step vary in turn, down to the whole drag arriving as one
  // report in a single frame. A turn that scaled with frame time or dropped all but the last
  // report would miss the expected angle.
  const Case cases[] = {
      {300, 1, 1.0 / 60}, {60, 1, 1.0 / 60},   {10, 1, 1.0 / 60}, {2, 1, 1.0 / 60},  // speeds
      {60, 4, 1.0 / 60},  {10, 6, 1.0 / 60},                                         // reports
      {30, 1, 1.0 / 30},  {120, 1, 1.0 / 120}, {5, 3, 1.0 / 20},  {1, 1, 1.0 / 60},  // steps
  };
  for (const Case& c : cases)
    EXPECT_NEAR(turnForDrag(300, c.frames, c.reports, c.step), expected, 1e-3f)
        << c.frames << " frames, " << c.reports << " reports each, step " << c.step;
}

TEST_F(InputReader, NothingIsReadWhilePausedOrWithoutGameplayInput) {
  player.startUp();
  world.input().setButton("ShootSniper", true);
  world.input().setButton("GButtonHandler", true);
  world.input().setAxis("JoystickVertical", 1);
  for (int variant = 0; variant < 2; ++variant) {
    // Variant 0 pauses with gameplay input allowed, and variant 1 blocks gameplay input without a
    // pause, so each condition is shown to be enough by itself.
    player.hub->Pause = variant == 0;
    player.hub->AllowGameplayInput = variant == 0;
    world.step();
    EXPECT_FALSE(player.hub->Attack.Active()) << variant;
    EXPECT_FALSE(player.hub->Run.Active()) << variant;
    EXPECT_EQ(player.hub->InputMoveVector, glm::vec2(0, 0)) << variant;
    EXPECT_EQ(player.hub->CurrentWeaponIndex(), 1) << variant;
  }
  player.hub->Pause = false;
  player.hub->AllowGameplayInput = true;
  // The buttons have been down all along, and the first frame that may read them acts on the held
  // state: the thrower comes up and the attack starts.
  world.step();
  EXPECT_EQ(player.hub->CurrentWeaponIndex(), 3);
  EXPECT_TRUE(player.hub->Attack.Active());
}

TEST_F(InputReader, GrenadeButtonWithoutAMissionTakesTheThrowerAndResetsTheTimeScale) {
  player.startUp();
  world.setTimeScale(0.2f);
  world.input().setButton("GButtonHandler", true);
  world.step();
  world.input().setButton("GButtonHandler", false);
  EXPECT_EQ(player.hub->CurrentWeaponIndex(), vp_FPInput::kGrenadeSlot);
  EXPECT_EQ(world.timeScale(), 1);
  // Undoes both effects of the press with the button already up, so that nothing but the delayed
  // repeat can bring them back.
  player.handler->SetWeapon(1);
  world.setTimeScale(0.5f);
  world.runFor(0.2);
  EXPECT_EQ(player.hub->CurrentWeaponIndex(), vp_FPInput::kGrenadeSlot) << "and again 0.2 s later";
  EXPECT_EQ(world.timeScale(), 1);
}

}  // namespace
