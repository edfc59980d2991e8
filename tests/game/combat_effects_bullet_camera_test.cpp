/*
 * Checks how two camera presets steer an action camera through the life of one bullet, and how a
 * scene component slows time by itself. A templated fixture builds a world with the camera rig,
 * one preset and a bullet, and the tests then hand over the moments of a shot (fired, first
 * detected, target confirmed, hit) by direct calls. The results are read from the camera's
 * targets, its slow motion and the world's time scale. Most values are checked before a frame has
 * run, which separates what is set at once from what is blended later. The shot has to come first
 * in a sequence, since it clears the state left by the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/combat/AP_BulletFollowPresetnew.h"
#include "game/combat/NewCameraEffectScript.h"
#include "game/combat/SlowMo.h"
#include "kits/bullet/AS_ActionCamera.h"
#include "kits/bullet/AS_Bullet.h"

namespace {

using kits::bullet::AS_ActionCamera;
using kits::bullet::AS_Bullet;

// Compares axis by axis, so a failure names the axis that is off. The default tolerance absorbs
// the rounding that rotations bring into positions.
void expectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what, float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol) << what;
  EXPECT_NEAR(actual.y, expected.y, tol) << what;
  EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

// An action camera (field of view 60) driven by one preset of type P, and a bullet at
// (10, 0, 0) flying along +X (its right is -Z). The moments are handed to the camera as the
// bullet would hand them.
template <class P>
class PresetScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject* player = world.createObject("PlayerCamera");
    player->tag = "MainCamera";
    player->addComponent<engine::Camera>();

    // The rig is built inactive and activated once the camera, the preset and the preset list are
    // complete, so nothing on it wakes up half configured.
    engine::SceneObject* rig = world.createObjectInactive("ActionCamera");
    view = rig->addComponent<engine::Camera>();
    view->fieldOfView = 60;
    camera = rig->addComponent<AS_ActionCamera>();
    camera->EveryShot = true;
    preset = rig->addComponent<P>();
    // The camera passes its moments on to the presets in this list; with an empty list the calls
    // below would reach no preset.
    camera->Presets.emplace_back(preset);
    world.activateNew(*rig);

    bulletObject = world.createObjectInactive("Bullet");
    bullet = bulletObject->addComponent<AS_Bullet>();
    bulletObject->transform().setPosition({10, 0, 0});
    // A yaw of 90 degrees turns the default forward axis +Z into +X, which is the direction the
    // expected positions are worked out from.
    bulletObject->transform().setEulerAngles({0, 90, 0});
    target = world.createObject("Enemy");
  }

  void shoot() { camera->shotFired(*bullet); }
  void firstDetected() { camera->firstDetected(*bullet, *target, point); }
  void targetDetected() { camera->targetDetected(*bullet, *target, point); }
  void targetHit() { camera->targetHit(*bullet, *target, point); }
  // The ends of actions and of slow motion are kept in real time. Comparing them with scaled time
  // would go wrong as soon as a preset changes the time scale.
  double now() const { return world.unscaledTime(); }

  engine::World world;
  engine::Camera* view = nullptr;
  AS_ActionCamera* camera = nullptr;
  P* preset = nullptr;
  engine::SceneObject* bulletObject = nullptr;
  AS_Bullet* bullet = nullptr;
  engine::SceneObject* target = nullptr;
  glm::vec3 point{30, 1, 0};
};

// ---- the camera that rides beside the bullet ----

using BulletFollowPreset = PresetScene<AP_BulletFollowPresetnew>;

TEST_F(BulletFollowPreset, ShotResetsAndLooksAtTheBulletFromAbove) {
  // Both flags are raised beforehand, so that finding them false afterwards proves the shot clears
  // them and not just that they start out false.
  preset->detected = true;
  camera->InAction = true;
  shoot();
  EXPECT_FALSE(preset->detected);
  EXPECT_FLOAT_EQ(camera->FOVTarget, 30);
  EXPECT_FALSE(camera->InAction);
  EXPECT_EQ(camera->LookAtTarget.get(), bulletObject);
  expectNear(camera->transform()->position(), {10, 1, 0}, "one unit above the bullet");
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

TEST_F(BulletFollowPreset, FirstDetectionJoinsTheBulletInSlowMotion) {
  // A factor other than 1 shows that both steps are scaled: from the bullet at (10, 0, 0), two
  // units right and two back end at (8, 0, -2).
  preset->ZoomMulti = 2;
  shoot();
  firstDetected();
  // right × 2 = (0, 0, -2), back × 2 = (-2, 0, 0); not blended at the first detection.
  expectNear(camera->transform()->position(), {8, 0, -2}, "beside and behind");
  EXPECT_TRUE(camera->Follow);
  EXPECT_EQ(camera->LookAtTarget.get(), bulletObject);
  EXPECT_FLOAT_EQ(camera->LengthMult, 0.2f);
  EXPECT_FLOAT_EQ(world.timeScale(), 0.5f) << "set at once";
  EXPECT_NEAR(camera->actionEndsAt(), now() + 10, 1e-6);
  EXPECT_TRUE(camera->viewActive());
  expectNear(camera->CameraOffset, {1, 0, 0}, "offset");
  EXPECT_TRUE(preset->detected);
}

// A new shot resets the detection but leaves CameraOffset alone, so each detection adds one more
// unit to the right: (1, 0, 0), then (2, 0, 0).
TEST_F(BulletFollowPreset, TwoDetectionsInARowMoveTheOffsetTwoUnitsRight) {
  for (int shot = 0; shot < 2; ++shot) {
    shoot();
    firstDetected();
  }
  expectNear(camera->CameraOffset, {2, 0, 0}, "accumulated offset");
}

TEST_F(BulletFollowPreset, DetectionWhileInActionChangesNothing) {
  shoot();
  // Raised after the shot, because the shot itself would clear it and the detection would then go
  // through.
  camera->InAction = true;
  firstDetected();
  EXPECT_FALSE(preset->detected);
  EXPECT_FALSE(camera->Follow);
  expectNear(camera->CameraOffset, {0, 0, 0}, "offset");
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

TEST_F(BulletFollowPreset, ConfirmedTargetEasesTimeDownAndRaisesTheOffset) {
  struct Case {
    const char* name;
    bool alreadyHit;
  };
  // Both cases share one fixture. The case after a hit has to stay last, because its continue
  // skips the reset of CameraOffset at the end of the loop, and a further detection would add to
  // the old offset.
  for (const Case& c : {Case{"before the hit", false}, Case{"after a hit", true}}) {
    world.setTimeScale(1);
    shoot();
    firstDetected();
    world.setTimeScale(1);  // as if the slow motion of the detection had been reset
    camera->HitTarget = c.alreadyHit;
    // Remembered because the confirmed target moves the camera by blending: with no frame in
    // between, the position must still be the one from the detection.
    const glm::vec3 before = camera->transform()->position();
    targetDetected();
    expectNear(camera->transform()->position(), before, std::string(c.name) + ": blended");
    if (c.alreadyHit) {
      // After a hit the confirmation is ignored, so the length factor and the offset keep the
      // values the first detection gave them.
      EXPECT_FLOAT_EQ(camera->LengthMult, 0.2f) << c.name;
      expectNear(camera->CameraOffset, {1, 0, 0}, c.name);
      continue;
    }
    EXPECT_FLOAT_EQ(camera->LengthMult, 0.3f) << c.name;
    // The offset is replaced and not added to: it was (1, 0, 0) after the detection and becomes
    // (0, 1, 0), not (1, 1, 0).
    expectNear(camera->CameraOffset, {0, 1, 0}, c.name);
    EXPECT_NEAR(camera->actionEndsAt(), now() + 10, 1e-6) << c.name;
    EXPECT_FLOAT_EQ(world.timeScale(), 1) << c.name << ": eased, not set";
    EXPECT_FLOAT_EQ(camera->slowMotion().target(), 0.015f) << c.name;
    EXPECT_NEAR(camera->slowMotion().endsAt(), now() + 5, 1e-6) << c.name;
    // One frame covers half the way from 1 to the target: (1 + 0.015) / 2 = 0.5075.
    world.step();
    EXPECT_NEAR(world.timeScale(), 0.5075f, 1e-5f) << c.name << ": halfway after a frame";
    camera->CameraOffset = {0, 0, 0};
  }
}

TEST_F(BulletFollowPreset, HitIsShownByWhetherTheShotWasDetected) {
  struct Case {
    const char* name;
    bool detect;
    glm::vec3 position;  // the camera's place right after the hit
    float fov;
  };
  preset->ZoomMulti = 2;
  const Case cases[] = {
      // Stays where the detection put it, back to its own field of view.
      {"detected", true, {8, 0, -2}, 60},
      // 5 × ZoomMulti behind the impact point, zoomed in.
      {"never detected", false, {20, 1, 0}, 10},
  };
  // The undetected case follows the detected one on the same preset, so it also relies on the shot
  // clearing the detection. Its position is the impact point (30, 1, 0) moved back 5 × 2 = 10
  // units along the flight.
  for (const Case& c : cases) {
    shoot();
    if (c.detect) firstDetected();
    targetHit();
    expectNear(camera->transform()->position(), c.position, c.name);
    EXPECT_FLOAT_EQ(camera->FOVTarget, c.fov) << c.name;
    EXPECT_FALSE(camera->Follow) << c.name;
    EXPECT_FALSE(camera->LookAtTarget) << c.name;
    EXPECT_FLOAT_EQ(world.timeScale(), 0.1f) << c.name;
    EXPECT_NEAR(camera->slowMotion().endsAt(), now() + 1.6, 1e-6) << c.name;
    EXPECT_NEAR(camera->actionEndsAt(), now() + 2, 1e-6) << c.name;
    // Without a detection the camera is given a fixed point to look at; with one it keeps its view
    // and gets none.
    EXPECT_EQ(camera->LookAtPositionSet, !c.detect) << c.name;
  }
}

TEST_F(BulletFollowPreset, UndetectedHitIsWatchedFromBehindTheImpact) {
  preset->ZoomMulti = 2;
  shoot();
  targetHit();
  // The hit's action lasts 2 real seconds. This stops half a second short of the end, which leaves
  // the field of view time to blend from 60 to nearly 10; the 0.6 seconds further down then pass
  // the end.
  world.runFor(1.5);
  expectNear(camera->transform()->position(), {20, 1, 0}, "held in place");
  expectNear(camera->transform()->forward(), {1, 0, 0}, "looking at the impact");
  EXPECT_NEAR(view->fieldOfView, 10, 0.05f);
  world.runFor(0.6);
  EXPECT_FALSE(camera->viewActive()) << "2 real seconds";
}

TEST_F(BulletFollowPreset, WithoutACameraNothingHappens) {
  engine::SceneObject* loose = world.createObject("Loose");
  auto* alone = loose->addComponent<AP_BulletFollowPresetnew>();
  // A shot normally clears this flag. That it is still true at the end shows that the preset
  // leaves before touching anything when its object has no action camera.
  alone->detected = true;
  alone->Shoot(*bullet);
  alone->FirstDetected(*bullet, *target, point);
  alone->TargetDetected(*bullet, *target, point);
  alone->TargetHited(*bullet, *target, point);
  EXPECT_TRUE(alone->detected);
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

// ---- the camera that jumps to the target ----

class JumpToTargetPreset : public PresetScene<NewCameraEffectScript> {
 protected:
  void SetUp() override {
    PresetScene::SetUp();
    // Puts the impact at the bullet's height, so that the viewing distances below run along X
    // alone.
    point = {30, 0, 0};
    previousSink = engine::log::setSink(
        [this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  // The sink holds a pointer to this fixture, so the previous one must be back in place before the
  // fixture is destroyed.
  void TearDown() override { engine::log::setSink(previousSink); }
  engine::log::Sink previousSink;
  std::vector<std::string> lines;
};

TEST_F(JumpToTargetPreset, ShotSlowsTimeAtOnceAndStartsAtTheBullet) {
  camera->InAction = true;
  shoot();
  EXPECT_TRUE(camera->Follow);
  EXPECT_FLOAT_EQ(camera->FOVTarget, 20);
  EXPECT_FLOAT_EQ(world.timeScale(), 0.1f);
  EXPECT_NEAR(camera->slowMotion().endsAt(), now() + 4, 1e-6);
  EXPECT_EQ(camera->LookAtTarget.get(), bulletObject);
  EXPECT_FALSE(camera->InAction);
  expectNear(camera->transform()->position(), {10, 0, 0}, "at the bullet");
  // The shot prepares the camera's place, target and slow motion, but does not yet bring its view
  // on.
  EXPECT_FALSE(camera->viewActive()) << "no action yet";
}

TEST_F(JumpToTargetPreset, FirstDetectionEasesTowardsHalfSpeedUnlessInAction) {
  struct Case {
    bool inAction;
    float fovTarget, slowTarget;
  };
  for (const Case& c : {Case{false, 50, 0.5f}, Case{true, 20, 0.1f}}) {
    // The shot has to precede the InAction assignment, since it clears that flag. It also puts the
    // targets back to 20 and 0.1, so the second case cannot pass or fail on what the first one
    // left.
    shoot();
    camera->InAction = c.inAction;
    firstDetected();
    EXPECT_FLOAT_EQ(camera->FOVTarget, c.fovTarget) << "in action " << c.inAction;
    EXPECT_FLOAT_EQ(camera->slowMotion().target(), c.slowTarget) << "in action " << c.inAction;
    EXPECT_FLOAT_EQ(world.timeScale(), 0.1f) << "eased, not set";
  }
}

// No frame runs here, so the test sees what the calls do at once: the camera jumps to its new
// place and time slows directly, while the field of view only receives a new target.
TEST_F(JumpToTargetPreset, ConfirmedTargetIsWatchedFromTheViewingDistance) {
  shoot();
  firstDetected();
  targetDetected();
  // The camera was at the bullet (10, 0, 0): 10 units from the point, on the bullet's side.
  expectNear(camera->transform()->position(), {20, 0, 0}, "at distance");
  EXPECT_TRUE(camera->LookAtPositionSet);
  expectNear(camera->LookAtPosition, point, "look-at position");
  EXPECT_FALSE(camera->Follow);
  EXPECT_FLOAT_EQ(world.timeScale(), 0.02f);
  EXPECT_NEAR(camera->actionEndsAt(), now() + 3, 1e-6);
  EXPECT_FLOAT_EQ(camera->FOVTarget, 50);
  EXPECT_FLOAT_EQ(view->fieldOfView, 60) << "blended";
}

TEST_F(JumpToTargetPreset, HitRepositionsOnlyWithoutADetection) {
  struct Case {
    const char* name;
    bool detect;
    glm::vec3 position;
  };
  // With a detection the camera stays at the bullet, where the shot put it. Without one it moves
  // to 10 units before the impact, 30 - 10 = 20 on X.
  const Case cases[] = {{"detected", true, {10, 0, 0}}, {"never detected", false, {20, 0, 0}}};
  for (const Case& c : cases) {
    shoot();
    if (c.detect) firstDetected();
    targetHit();
    expectNear(camera->transform()->position(), c.position, c.name);
    EXPECT_FLOAT_EQ(world.timeScale(), 0.01f) << c.name;
    EXPECT_NEAR(camera->actionEndsAt(), now() + 3, 1e-6) << c.name;
    EXPECT_FALSE(camera->FollowTarget) << c.name;
    EXPECT_FALSE(camera->Follow) << c.name;
    EXPECT_FALSE(camera->LookAtTarget) << c.name;
  }
}

TEST_F(JumpToTargetPreset, EachMomentWritesItsName) {
  shoot();
  firstDetected();
  targetDetected();
  targetHit();
  std::vector<std::string> named;
  // Other log lines may arrive in between. Only the four names are kept, so the comparison checks
  // their order and that each comes exactly once.
  for (const std::string& l : lines)
    if (l == "Shoot" || l == "FirstDetected" || l == "TargetDetected" || l == "TargetHited")
      named.push_back(l);
  EXPECT_EQ(named,
            (std::vector<std::string>{"Shoot", "FirstDetected", "TargetDetected", "TargetHited"}));
}

// ---- the scene's slow motion ----

TEST(SlowMoScene, TenthSpeedForFourGameSeconds) {
  engine::World world;
  std::vector<std::string> lines;
  auto previous = engine::log::setSink(
      [&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  world.createObject("SlowMo")->addComponent<SlowMo>();
  world.step();
  // Restored before the checks, as the sink refers to the local list. From here on nothing more is
  // recorded.
  engine::log::setSink(previous);
  EXPECT_EQ(lines, std::vector<std::string>{"SlowMo Called"});
  EXPECT_FLOAT_EQ(world.timeScale(), 0.1f);
  // 4 game seconds at a tenth of the speed take 4 / 0.1 = 40 real seconds; the two runs stop at
  // about 39.9 and 40.1 to bracket that moment.
  world.runFor(39.9);
  EXPECT_FLOAT_EQ(world.timeScale(), 0.1f) << "4 game seconds are 40 real ones";
  world.runFor(0.2);
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

}  // namespace
