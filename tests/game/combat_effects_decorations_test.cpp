/*
 * Checks the small decorative parts of combat: spinning props, buttons whose value ramps, a
 * blinking effect, decals on stone and helpers for sounds. There is no common fixture; the tests
 * set up what they need, and the table-driven cases get a fresh world each, so that elapsed time,
 * frame length and objects do not carry over. A test typically configures one component, lets the
 * world run for some frames or seconds, and compares the outcome with a value worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/ParticleOn_Off.h"
#include "game/combat/RHC_CreateAudioSource.h"
#include "game/combat/RHC_HovercraftNGUIButton.h"
#include "game/combat/RHC_HovercraftUIButton.h"
#include "game/combat/RotatingScript.h"
#include "game/combat/bullet_hole.h"
#include "game/combat/roateAlongZScript.h"
#include "game/combat/rotatealongYScript.h"
#include "game/combat/rotationScriptHelper.h"
#include "game/combat/vp_AudioUtility.h"
#include "kits/hovercraft/SoundRolloff.h"
#include "tests/support/Copies.h"

namespace {

using engine::SceneObject;

// Brings an angle into the signed range around zero, so that 359.99 reads as -0.01 and compares as
// close to 0.
float wrapped(float degrees) {
  return engine::math::deltaAngle(0, degrees);
}

// ---- spinning props ----

TEST(Rotators, SpinByFrameTimeOrPerFrame) {
  struct Case {
    const char* name;
    double step;
    int frames;
    glm::vec3 euler;  // expected Euler angles afterwards
  };
  // Speeds per second give the same angle at either frame length: 90 × 30 / 60 = 45 and 90 × 15 /
  // 30 = 45. RotatingScript turns 5 degrees per frame, so 9 frames make 45 at both. The half turn
  // about Z expected of rotationScriptHelper appears although no speed for Z is set.
  const Case cases[] = {
      {"roateAlongZScript", 1.0 / 60, 30, {0, 0, 45}},
      {"roateAlongZScript", 1.0 / 30, 15, {0, 0, 45}},
      {"rotatealongYScript", 1.0 / 60, 30, {0, 45, 0}},
      {"rotationScriptHelper", 1.0 / 60, 30, {0, 45, 180}},
      {"RotatingScript", 1.0 / 60, 9, {0, 45, 0}},
      {"RotatingScript", 1.0 / 30, 9, {0, 45, 0}},  // per frame, whatever the frame time
  };
  for (const Case& c : cases) {
    engine::World world;
    world.setFrameStep(c.step);
    SceneObject* prop = world.createObject("Prop");
    const std::string type = c.name;
    if (type == "roateAlongZScript") {
      prop->addComponent<roateAlongZScript>()->rotateSpeedz = 90;
    } else if (type == "rotatealongYScript") {
      // The field ends in z, but the turn it drives is about Y, as the expected angles show.
      prop->addComponent<rotatealongYScript>()->rotateSpeedz = 90;
    } else if (type == "rotationScriptHelper") {
      auto* r = prop->addComponent<rotationScriptHelper>();
      r->rotateSpeedx = 500;  // not used
      r->rotateSpeedy = 90;
    } else {
      // This branch takes whatever name the others did not match, so a further component in the
      // table needs a branch of its own.
      auto* r = prop->addComponent<RotatingScript>();
      r->yRotation = 1;
      r->SpeedRotation = 5;
    }
    world.runFrames(c.frames);
    const glm::vec3 e = prop->transform().eulerAngles();
    const std::string what = type + " at " + std::to_string(c.step);
    EXPECT_NEAR(wrapped(e.x), wrapped(c.euler.x), 1e-2f) << what;
    EXPECT_NEAR(wrapped(e.y), wrapped(c.euler.y), 1e-2f) << what;
    EXPECT_NEAR(wrapped(e.z), wrapped(c.euler.z), 1e-2f) << what;
  }
}

TEST(Rotators, RotatingScriptTurnsAboutItsLocalAxisAndKeepsItsStartAngles) {
  engine::World world;
  SceneObject* prop = world.createObject("Prop");
  // Set before the component is added, since the component is expected to take these angles over
  // as its starting rotation.
  prop->transform().setEulerAngles({0, 90, 0});
  auto* r = prop->addComponent<RotatingScript>();
  // The 2 gives a direction and is no factor: the turn stays at 10 degrees per frame, 30 in all,
  // and not 60.
  r->zRotation = 2;  // local Z: the world X axis after the 90° yaw
  r->SpeedRotation = 10;
  world.runFrames(3);
  EXPECT_NEAR(r->_currentRotation.y, 90, 1e-3f);
  const glm::vec3 forward = prop->transform().forward();
  EXPECT_NEAR(forward.x, 1, 1e-4f) << "turning about its own forward axis keeps it";
  // After a roll of 30 degrees about the world X axis, the up vector has a Z part of sin 30 = 0.5.
  // The absolute value leaves the direction of the roll open.
  EXPECT_NEAR(std::abs(prop->transform().up().z), std::sin(glm::radians(30.0f)), 1e-4f)
      << "rolled 3 × 10 degrees";
}

// ---- hovercraft buttons ----

TEST(HovercraftButtons, ValueRampsWhileHeldAndBack) {
  struct Case {
    const char* name;
    float start;
    bool held;
    double seconds;
    float expected;
  };
  // The value moves by 3 per second and stays between 0 and 1. Held for 0.2 s it reaches 0.6; held
  // for 1 s it would reach 3 but stops at 1. Released from 1, it is down to 1 - 3 / 6 = 0.5 after
  // a sixth of a second.
  const Case cases[] = {
      {"held 0.2 s", 0, true, 0.2, 0.6f},
      {"held longer", 0, true, 1, 1},
      {"released from 1 for 1/6 s", 1, false, 1.0 / 6, 0.5f},
      {"released from 1 for 1/3 s", 1, false, 1.0 / 3, 0},
      {"released longer", 0.5f, false, 1, 0},
  };
  for (const Case& c : cases) {
    engine::World world;
    auto* button = world.createObject("Throttle")->addComponent<RHC_HovercraftUIButton>();
    // Written directly, so that the release cases can start from a given value without a press
    // first.
    button->input = c.start;
    if (c.held)
      button->OnPointerDown();
    else
      button->OnPointerUp();
    world.runFor(c.seconds);
    EXPECT_NEAR(button->input, c.expected, 1e-4f) << c.name;
  }
}

TEST(HovercraftButtons, PressNotificationsOfBothButtonKinds) {
  engine::World world;
  auto* ui = world.createObject("UI")->addComponent<RHC_HovercraftUIButton>();
  auto* ngui = world.createObject("NGUI")->addComponent<RHC_HovercraftNGUIButton>();
  EXPECT_FLOAT_EQ(ui->sensitivity, 3);
  // Called by name, the way a press message arrives; the returned true confirms that the operation
  // is known under that name.
  EXPECT_TRUE(ui->callOperation("OnPress", true));
  EXPECT_TRUE(ngui->callOperation("OnPress", true));
  world.runFor(0.1);
  EXPECT_NEAR(ui->input, 0.3f, 1e-4f);
  EXPECT_NEAR(ngui->input, 0.3f, 1e-4f);
  ui->callOperation("OnPress", false);
  ngui->callOperation("OnPress", false);
  // 0.1 s of holding gave 0.3, and 0.05 s of release takes 0.15 away again, so both directions run
  // at the same rate.
  world.runFor(0.05);
  EXPECT_NEAR(ui->input, 0.15f, 1e-4f);
  EXPECT_NEAR(ngui->input, 0.15f, 1e-4f);
}

// ---- the blinking effect ----

TEST(ParticleBlink, OffForTheDelayThenOnForTenSeconds) {
  engine::World world;
  SceneObject* effect = world.createObject("Sparks");
  effect->setActive(false);
  auto* blink = world.createObject("Emitter")->addComponent<ParticleOn_Off>();
  blink->Particle = effect;
  blink->delay = 5;
  world.step();  // its start
  // The delay counts from the component's start, so the sample times are measured from the end of
  // that first frame and not from zero.
  const double started = world.time();
  struct Sample {
    double at;
    bool shown;
  };
  // One cycle is 5 s off and 10 s on, so the changes fall at 5, 15, 20, 30 and 35 s. A sample is
  // taken 0.1 s before and after each, apart from the start.
  const Sample samples[] = {{4.9, false}, {5.1, true},  {14.9, true},  {15.1, false}, {19.9, false},
                            {20.1, true}, {29.9, true}, {30.1, false}, {34.9, false}, {35.1, true}};
  // The world only runs forward, so the samples must be in rising order. The tiny 1e-9 keeps
  // accumulated rounding from costing an extra frame.
  for (const Sample& s : samples) {
    while (world.time() - started + 1e-9 < s.at) world.step();
    EXPECT_EQ(effect->activeSelf(), s.shown) << "at " << s.at << " s";
  }
}

// ---- decals for projectiles that strike stone ----

TEST(ImpactDecal, OnlyStoneTakesTheDecalAndTheProjectile) {
  struct Case {
    const char* tag;
    bool decal;
  };
  for (const Case& c : {Case{"Stone", true}, Case{"enviroment", false}, Case{"Untagged", false}}) {
    engine::World world;
    std::vector<std::string> lines;
    auto previous = engine::log::setSink(
        [&](engine::log::Level, std::string_view l) { lines.emplace_back(l); });
    SceneObject* decal = world.createObject("Decal");
    decal->setActive(false);
    SceneObject* ground = world.createObject("Ground");
    ground->tag = c.tag;
    // The box is one unit high, so its top surface lies at y = 0, where the decal is expected.
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<engine::BoxCollider>()->size = {10, 1, 10};
    SceneObject* shot = world.createObject("Shot");
    // The sphere's lowest point is 0.1 above the ground. At 5 units per second it sinks about
    // 0.083 per frame, so it touches within two frames and five are plenty.
    shot->transform().setPosition({1, 0.6f, 2});
    shot->addComponent<engine::SphereCollider>()->radius = 0.5f;
    auto* body = shot->addComponent<engine::Rigidbody>();
    // Together with the straight downward velocity this keeps the contact right below the start,
    // at x = 1 and z = 2.
    body->useGravity = false;
    body->velocity = {0, -5, 0};
    shot->addComponent<bullet_hole>()->sp = decal;
    // Tells afterwards whether the projectile still exists; the plain pointer could not be tested
    // once the object is gone.
    engine::Ref<SceneObject> shotRef = shot;
    world.runFrames(5);
    // Put back before the checks, because the sink refers to a list that ends with this pass of
    // the loop.
    engine::log::setSink(previous);

    SceneObject* copy = korvane_test::firstCopyNamed(world, "Decal", {decal});
    EXPECT_EQ(copy != nullptr, c.decal) << c.tag;
    EXPECT_EQ(!shotRef, c.decal) << c.tag << ": the projectile is removed only on stone";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "wall_fire"), c.decal ? 1 : 0) << c.tag;
    if (copy) {
      EXPECT_TRUE(copy->activeInHierarchy());
      EXPECT_NEAR(copy->transform().position().x, 1, 0.02f);
      EXPECT_NEAR(copy->transform().position().y, 0, 0.05f);
      EXPECT_NEAR(copy->transform().position().z, 2, 0.02f);
      EXPECT_NEAR(copy->transform().up().y, 1, 1e-4f) << "up along the contact normal";
    }
  }
}

// ---- sounds ----

TEST(RandomSound, PitchFollowsTheTimeScale) {
  struct Case {
    const char* name;
    float timeScale;
    glm::vec2 range;
    float low, high;
  };
  // The pitch is a pick from the range multiplied by the time scale: 0.8 to 1.2 at half speed
  // gives 0.4 to 0.6. With equal ends the pick is fixed, so the result is exact.
  const Case cases[] = {
      {"no range at half speed", 0.5f, {1, 1}, 0.5f, 0.5f},
      {"no range at full speed", 1, {1, 1}, 1, 1},
      {"a range at half speed", 0.5f, {0.8f, 1.2f}, 0.4f, 0.6f},
  };
  for (const Case& c : cases) {
    engine::World world;
    world.setTimeScale(c.timeScale);
    auto* source = world.createObject("Source")->addComponent<engine::AudioSource>();
    vp_AudioUtility::PlayRandomSound(source, {"a", "b", "c"}, c.range);
    EXPECT_EQ(source->oneShotCount(), 1) << c.name;
    EXPECT_GE(source->pitch, c.low - 1e-6f) << c.name;
    EXPECT_LE(source->pitch, c.high + 1e-6f) << c.name;
  }
  engine::World world;
  world.setTimeScale(0.5f);
  auto* source = world.createObject("Source")->addComponent<engine::AudioSource>();
  vp_AudioUtility::PlayRandomSound(source, {"step"});
  EXPECT_FLOAT_EQ(source->pitch, 0.5f) << "the form without a range";
  // Stops the test when nothing was played, since back() on an empty list is undefined.
  ASSERT_EQ(source->recentOneShots().size(), 1u);
  EXPECT_EQ(source->recentOneShots().back(), "step");
}

TEST(RandomSound, NothingToPlay) {
  engine::World world;
  auto* source = world.createObject("Source")->addComponent<engine::AudioSource>();
  // An unusual pitch, so that finding it unchanged shows that the calls leave before setting one.
  // They cover a missing source, an empty list and a list whose one name is empty.
  source->pitch = 2;
  vp_AudioUtility::PlayRandomSound(nullptr, {"a"});
  vp_AudioUtility::PlayRandomSound(source, {});
  vp_AudioUtility::PlayRandomSound(source, {""});
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_FLOAT_EQ(source->pitch, 2);
}

TEST(HovercraftSound, NewSourceIsAPositionedChild) {
  struct Case {
    const char* name;
    std::string clip;
    bool playNow, destroyAfter;
    double gone;  // seconds after which the object is removed; < 0: kept
  };
  // The clip length passed below is 1.5 s, which is when the horn's object should go, even though
  // the source is set to loop. With an empty clip there is nothing to wait for.
  const Case cases[] = {
      {"kept and playing", "engine", true, false, -1},
      {"silent until told", "engine", false, false, -1},
      {"removed after its clip", "horn", true, true, 1.5},
      {"removed at once without a clip", "", true, true, 0},
  };
  for (const Case& c : cases) {
    engine::World world;
    SceneObject* craft = world.createObject("Hovercraft");
    craft->transform().setPosition({3, 1, -2});
    craft->transform().setEulerAngles({0, 30, 0});
    engine::AudioSource* source = RHC_CreateAudioSource::NewAudioSource(
        *craft, "EngineSound", 5, 0.7f, c.clip, 1.5f, true, c.playNow, c.destroyAfter);
    ASSERT_NE(source, nullptr) << c.name;
    SceneObject* object = source->sceneObject();
    engine::Ref<SceneObject> ref = object;
    EXPECT_EQ(object->name, "EngineSound") << c.name;
    EXPECT_EQ(object->transform().parent(), &craft->transform()) << c.name;
    // The craft is moved and turned, so matching its world position and rotation proves that the
    // child sits at its parent's origin and not at the world's.
    EXPECT_NEAR(glm::length(object->transform().position() - glm::vec3(3, 1, -2)), 0, 1e-5f);
    EXPECT_NEAR(engine::math::angle(object->transform().rotation(), craft->transform().rotation()),
                0, 1e-2f);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1) << c.name;
    EXPECT_FLOAT_EQ(source->volume(), 0.7f) << c.name;
    EXPECT_TRUE(source->loop) << c.name;
    // Asking to play is not enough: without a clip the source stays silent.
    EXPECT_EQ(source->isPlaying(), c.playNow && !c.clip.empty()) << c.name;
    EXPECT_FLOAT_EQ(object->getComponent<kits::hovercraft::SoundRolloff>()->minDistance, 5);
    if (c.gone < 0) {
      world.runFor(5);
      EXPECT_TRUE(ref) << c.name;
      continue;
    }
    // An object due at once has no earlier moment at which it must still exist, so that check is
    // skipped for it.
    if (c.gone > 0) {
      world.runFor(c.gone - 0.1);
      EXPECT_TRUE(ref) << c.name;
    }
    // For the horn this ends at 1.4 + 0.2 = 1.6 s, just past the clip's length.
    world.runFor(0.2);
    EXPECT_FALSE(ref) << c.name;
  }
}

}  // namespace
