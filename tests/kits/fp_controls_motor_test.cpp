/*
 * Drives a player through named input axes and buttons, steps an engine world, and checks the
 * position, capsule, pitch and field of view that result. Input set on the world takes effect on a
 * following step: the reader turns it into values on the event handler, and the controller and
 * camera act from there. Tests therefore set input, step, and only then measure. The fixture lets
 * the player come to rest on the floor first, so each test starts grounded and motionless.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPController.h"
#include "kits/fp/vp_FPInputReader.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"

namespace {

using engine::SceneObject;
using kits::fp::vp_FPPlayerEventHandler;

// A player standing on a wide floor, driven by the framework's input names.
class FpMotor : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject* floor = world.createObject("Floor");
    // The box is 1 high, so a centre at -0.5 puts its top face at y = 0, the height the tests
    // expect the feet to rest at.
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<engine::BoxCollider>()->size = {200, 1, 200};

    // Built inactive, so the fields are set and the camera child is attached before activateNew
    // brings the player to life.
    player = world.createObjectInactive("Player");
    player->transform().setPosition({0, 0.05f, 0});
    cc = player->addComponent<engine::CharacterController>();
    // A centre at half the height puts the capsule's bottom at the object's origin, so
    // position().y reads directly as the height of the feet.
    cc->center = {0, 0.9f, 0};
    cc->radius = 0.4f;
    cc->height = 1.8f;
    hub = player->addComponent<vp_FPPlayerEventHandler>();
    motor = player->addComponent<kits::fp::vp_FPController>();
    reader = player->addComponent<kits::fp::vp_FPInputReader>();
    // With one smoothing step a look value depends on the current frame alone, which lets the look
    // test count whole degrees per frame.
    reader->MouseLookSmoothSteps = 1;
    SceneObject* view = world.createObjectInactive("Camera", &player->transform());
    view->transform().setLocalPosition({0, 1.6f, 0});
    lens = view->addComponent<engine::Camera>();
    camera = view->addComponent<kits::fp::vp_FPCamera>();
    world.activateNew(*player);
    settle();
  }

  void settle() {
    for (int i = 0; i < 10; ++i) world.step();
  }
  glm::vec3 position() const { return player->transform().position(); }
  void runFor(double seconds) { world.runFor(seconds); }

  engine::World world;
  SceneObject* player = nullptr;
  engine::CharacterController* cc = nullptr;
  vp_FPPlayerEventHandler* hub = nullptr;
  kits::fp::vp_FPController* motor = nullptr;
  kits::fp::vp_FPInputReader* reader = nullptr;
  engine::Camera* lens = nullptr;
  kits::fp::vp_FPCamera* camera = nullptr;
};

TEST_F(FpMotor, StandsOnTheGround) {
  EXPECT_TRUE(motor->Grounded);
  EXPECT_NEAR(position().y, 0, 0.03f);
  runFor(1);
  EXPECT_NEAR(position().y, 0, 0.03f) << "standing still does not sink";
  EXPECT_NEAR(position().x, 0, 1e-4f);
}

struct SpeedCase {
  const char* what;
  glm::vec2 axes;  // "Horizontal", "Vertical"
  bool run, crouch;
  glm::vec3 perSecond;  // distance covered in one second
};

TEST_F(FpMotor, WalksRunsAndCrouchesAtTheirSpeeds) {
  // Walking covers 4 units a second, running doubles it and crouching halves it, so both together
  // give 4 x 2 x 0.5 = 4. A half-pressed axis keeps its size (0.5 x 4 = 2), while the diagonal is
  // shortened to length 1: 4 x 0.7071 = 2.828 on each axis.
  const std::vector<SpeedCase> cases = {
      {"forward", {0, 1}, false, false, {0, 0, 4}},
      {"back", {0, -1}, false, false, {0, 0, -4}},
      {"right, half", {0.5f, 0}, false, false, {2, 0, 0}},
      {"diagonal limited to 1", {1, 1}, false, false, {2.828f, 0, 2.828f}},
      {"running", {0, 1}, true, false, {0, 0, 8}},
      {"crouching", {0, 1}, false, true, {0, 0, 2}},
      {"running crouched", {0, 1}, true, true, {0, 0, 4}},
  };
  for (const SpeedCase& c : cases) {
    world.input().setAxis("Horizontal", c.axes.x);
    world.input().setAxis("Vertical", c.axes.y);
    world.input().setButton("Run", c.run);
    world.input().setButton("Crouch", c.crouch);
    world.step();  // the wishes take effect
    // The cases share one world and the player is not put back between them, so only the
    // difference from this point counts.
    const glm::vec3 from = position();
    runFor(1);
    const glm::vec3 moved = position() - from;
    EXPECT_NEAR(moved.x, c.perSecond.x, 0.05f) << c.what;
    EXPECT_NEAR(moved.z, c.perSecond.z, 0.05f) << c.what;
    EXPECT_NEAR(position().y, 0, 0.03f) << c.what;
  }
}

TEST_F(FpMotor, WalksWhereThePlayerFaces) {
  // A yaw of 90 degrees turns forward from +Z to +X; half a second at 4 units a second then covers
  // 2 units.
  player->transform().setEulerAngles({0, 90, 0});
  world.input().setAxis("Vertical", 1);
  world.step();
  const glm::vec3 from = position();
  runFor(0.5);
  EXPECT_NEAR(position().x - from.x, 2, 0.05f) << "facing +X";
  EXPECT_NEAR(position().z - from.z, 0, 0.01f);
}

TEST_F(FpMotor, CrouchingShrinksTheCapsuleAndLowersTheView) {
  world.input().setButton("Crouch", true);
  world.step();
  EXPECT_TRUE(hub->Crouch.Active());
  EXPECT_FLOAT_EQ(cc->height, 1);
  // The centre drops to half of the new height, which keeps the capsule's bottom at the player's
  // origin.
  EXPECT_FLOAT_EQ(cc->center.y, 0.5f) << "feet stay where they were";
  EXPECT_NEAR(camera->transform()->localPosition().y, 1.0f, 1e-5f);
  world.input().setButton("Crouch", false);
  world.step();
  EXPECT_FLOAT_EQ(cc->height, 1.8f);
  EXPECT_FLOAT_EQ(cc->center.y, 0.9f);
  EXPECT_NEAR(camera->transform()->localPosition().y, 1.6f, 1e-5f);
}

TEST_F(FpMotor, JumpsFromTheGroundOnlyAndLandsAgain) {
  world.input().setButton("Jump", true);
  world.step();
  world.input().setButton("Jump", false);
  float top = 0;
  bool pressedInAir = false;
  // The flight lasts about 2 x 5 / 9.81 = 1.02 s, so 120 frames at 60 a second leave ample time to
  // land.
  for (int i = 0; i < 120; ++i) {
    world.step();
    top = std::max(top, position().y);
    // The first frame above 0.5 comes while the player is still rising. A second take-off from
    // there would add roughly another 1.27 units and break the height check below.
    if (!pressedInAir && position().y > 0.5f) {
      // A second press in the air does nothing.
      world.input().setButton("Jump", true);
      world.step();
      world.input().setButton("Jump", false);
      pressedInAir = true;
    }
  }
  // Take-off at 5 units/s under 9.81: about 1.27 units high.
  EXPECT_NEAR(top, 5.0f * 5.0f / (2 * 9.81f), 0.1f);
  // Without this the test could pass without the press in the air having been tried.
  EXPECT_TRUE(pressedInAir);
  EXPECT_TRUE(motor->Grounded);
  EXPECT_NEAR(position().y, 0, 0.03f);
}

TEST_F(FpMotor, LookTurnsTheBodyAndTiltsTheViewWithinLimits) {
  world.input().setAxis("Mouse X", 1);  // 5 degrees a frame at sensitivity 5
  world.step();
  world.step();
  EXPECT_NEAR(player->transform().eulerAngles().y, 10, 1e-3f);
  world.input().setAxis("Mouse X", 0);
  world.input().setAxis("Mouse Y", 1);  // looking up: negative pitch
  // Forty frames at 5 degrees ask for 200 degrees, far more than the limit of 80 allows.
  for (int i = 0; i < 40; ++i) world.step();
  EXPECT_NEAR(camera->Pitch(), -80, 1e-3f);
  world.input().setAxis("Mouse Y", -1);
  // Three frames bring back 15 degrees, from -80 to -65. The turn beyond the limit must not be
  // stored, or the view would still be stuck at -80 here.
  for (int i = 0; i < 3; ++i) world.step();
  EXPECT_NEAR(camera->Pitch(), -65, 1e-3f);
  EXPECT_NEAR(player->transform().eulerAngles().y, 10, 1e-3f) << "pitch leaves the yaw alone";
}

TEST_F(FpMotor, LookIsSmoothedOverRecentFrames) {
  reader->MouseLookSmoothSteps = 3;
  reader->MouseLookSmoothWeight = 0.5f;
  // A sensitivity of 7 over the weight sum of 1.75 makes each unit of weight worth 4: the first
  // frame gives 1 x 4, the second 1.5 x 4 = 6, and the first frame after release 0.75 x 4 = 3.
  reader->MouseLookSensitivity = {7, 1};
  // Fills the smoothing history with zero frames, so the first sample is averaged against known
  // values.
  settle();
  // Weights 1, 0.5, 0.25 (sum 1.75) from the newest frame back: a steady turn eases in and
  // out over three frames and reaches raw x sensitivity in between.
  const std::vector<float> raw = {1, 1, 1, 1, 0, 0, 0};
  const std::vector<float> expected = {4, 6, 7, 7, 3, 1, 0};
  for (std::size_t i = 0; i < raw.size(); ++i) {
    world.input().setAxis("Mouse X", raw[i]);
    world.step();
    EXPECT_NEAR(hub->InputSmoothLook.x, expected[i], 1e-4f) << "frame " << i;
  }
}

TEST_F(FpMotor, ZoomNarrowsTheViewWhileHeld) {
  world.input().setButton("Zoom", true);
  world.step();
  EXPECT_FLOAT_EQ(lens->fieldOfView, 40);
  world.input().setButton("Zoom", false);
  world.step();
  EXPECT_FLOAT_EQ(lens->fieldOfView, 60);
}

TEST_F(FpMotor, NothingMovesWhilePausedOrWithoutInputOrOnceDead) {
  world.input().setAxis("Vertical", 1);
  world.input().setAxis("Mouse X", 1);
  world.step();
  // Shows that the input does arrive when nothing blocks it; otherwise the zeros below would prove
  // nothing.
  EXPECT_NE(hub->InputMoveVector, glm::vec2(0, 0));

  for (int variant = 0; variant < 3; ++variant) {
    // Each round sets all three switches, so exactly one block is in force: 0 pauses, 1 withholds
    // gameplay input, 2 disables the reader. The axes stay pressed throughout.
    hub->Pause = variant == 0;
    hub->AllowGameplayInput = variant != 1;
    reader->setEnabled(variant != 2);
    world.step();
    EXPECT_EQ(hub->InputMoveVector, glm::vec2(0, 0)) << variant;
    EXPECT_EQ(hub->InputSmoothLook, glm::vec2(0, 0)) << variant;
    const glm::vec3 from = position();
    const float yaw = player->transform().eulerAngles().y;
    runFor(0.5);
    EXPECT_NEAR(glm::distance(position(), from), 0, 1e-3f) << variant;
    EXPECT_NEAR(player->transform().eulerAngles().y, yaw, 1e-4f) << variant;
  }

  // Lifts the other blocks while the forward axis is still held, leaving death as the one thing
  // that can stop the walk.
  hub->Pause = false;
  hub->AllowGameplayInput = true;
  reader->setEnabled(true);
  hub->Dead.TryStart();
  const glm::vec3 from = position();
  runFor(0.5);
  EXPECT_NEAR(glm::distance(position(), from), 0, 1e-3f) << "the dead do not walk";
}

}  // namespace
