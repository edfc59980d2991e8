/*
 * Steps small worlds through simulated frames and checks what walking agents, animation clips,
 * animator triggers and audio sources report after each stretch of time. Nothing depends on a real
 * clock: a test sets a component up, advances the world by frames or seconds, then reads the state
 * back, so expected values follow from frame counts. Each test gets a fresh world, and components
 * act only as it is stepped or when they are called. The audio listener's volume and pause are
 * static and outlive a world, so the audio fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"

namespace {

using engine::Animation;
using engine::AnimationClipInfo;
using engine::Animator;
using engine::AudioListener;
using engine::AudioSource;
using engine::NavAgent;
using engine::SceneObject;
using engine::World;

// Tests that set no step of their own need the world's default to be this long as well: they count
// 15 frames as a quarter second and 60 as one second.
constexpr double kFrame = 1.0 / 60.0;

// Collects error lines while alive.
class ErrorLog {
 public:
  // setSink returns the sink it replaces, which is kept for the destructor. The new sink captures
  // this, so the object must stay at one address while installed. Lines are not passed on to the
  // previous sink, and levels other than Error are dropped.
  ErrorLog() {
    previous_ = engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) lines.emplace_back(line);
    });
  }
  // Puts the earlier sink back before the members go, so no later log line reaches a dead object.
  // Nested logs must end in reverse order for this to restore the right sink.
  ~ErrorLog() { engine::log::setSink(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  engine::log::Sink previous_;
};

// ---------------------------------------------------------------- NavAgent

class NavAgentTest : public ::testing::Test {
 protected:
  // Members are initialised in the order declared, so the world must stay first: the object is
  // made in it and the agent is added to that object.
  World world;
  SceneObject* object = world.createObject("Agent");
  NavAgent* agent = object->addComponent<NavAgent>();
};

// One walk in metres and seconds; frameStep is the length of a simulated frame, so the same checks
// run at several frame rates.
struct WalkCase {
  const char* label;
  float distance, speed, acceleration, stoppingDistance;
  double frameStep;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WalkCase. Failures then show the label instead of raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.label;
}

// Time to cover `d` from rest to rest, speeding up and braking at `a`, topping out at `v`.
double restToRestTime(double d, double v, double a) {
  // A start already within the stopping distance gives zero or less here and takes no time.
  if (d <= 0) return 0;
  // Speeding up and braking each cover v²/(2a), so top speed is reached only if d is at least
  // v²/a. With d 10, v 3.5 and a 8 the ramps need 1.53 m, and the time is 10/3.5 + 3.5/8 = 3.29 s.
  if (d >= v * v / a) return d / v + v / a;
  // Too short for top speed: half the way is spent speeding up and half braking. With d 1 and a 2
  // that is 2·√0.5 = 1.41 s, peaking at 1.41 m/s.
  return 2 * std::sqrt(d / a);
}

class NavAgentWalk : public NavAgentTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(NavAgentWalk, ArrivesOnTimeWithoutOvershootOrOverspeed) {
  const WalkCase& c = GetParam();
  world.setFrameStep(c.frameStep);
  agent->speed = c.speed;
  agent->acceleration = c.acceleration;
  agent->stoppingDistance = c.stoppingDistance;
  // Along a diagonal; the destination's height is ignored and the agent keeps its own.
  const glm::vec3 start{1, 0.5f, 2};
  // Unit length (0.36 + 0.64 = 1), so the dot product with it further down gives progress in
  // metres.
  const glm::vec3 dir{0.6f, 0, 0.8f};
  object->transform().setPosition(start);
  const glm::vec3 target = start + dir * c.distance + glm::vec3(0, 7, 0);
  agent->setDestination(target);

  // The agent halts short of the target by the stopping distance: 10 m with 2.5 m to spare is a
  // 7.5 m walk, which at speed 3 and acceleration 6 takes 3 s.
  const double travel = c.distance - c.stoppingDistance;
  const double expected = restToRestTime(travel, c.speed, c.acceleration);
  double arrivedAt = -1, lastSpeed = 0, maxProgress = 0;
  // The frame limit keeps an agent that never arrives from hanging the test. arrivedAt then stays
  // -1 and fails the timing check at the end.
  for (int i = 0; i < 100000 && arrivedAt < 0; ++i) {
    world.step();
    glm::vec3 p = object->transform().position();
    double progress = glm::dot(p - start, dir);
    double speedNow = glm::length(agent->velocity());
    maxProgress = std::max(maxProgress, progress);
    EXPECT_FLOAT_EQ(p.y, start.y);
    EXPECT_LE(speedNow, c.speed + 1e-4);
    // Only gains in speed are bounded, by acceleration times frame step: 8/60 = 0.13 m/s per frame
    // in the first case. Braking harder than that would not fail here.
    EXPECT_LE(speedNow - lastSpeed, c.acceleration * c.frameStep + 1e-4) << "frame " << i;
    lastSpeed = speedNow;
    // The world is new for each case and its clock starts with the walk, so its time can be
    // compared directly with the expected duration.
    if (agent->arrived()) arrivedAt = world.time();
  }
  // Uses the furthest point reached, so an agent that ran past the stop and came back would still
  // fail.
  EXPECT_LE(maxProgress, travel + 1e-4);
  EXPECT_NEAR(agent->remainingDistance(), c.stoppingDistance, 1e-3);
  EXPECT_EQ(glm::length(agent->velocity()), 0.0f);
  EXPECT_TRUE(agent->hasPath());
  // The frame in which the continuous motion comes to rest.
  EXPECT_GE(arrivedAt, expected - 1e-6);
  // Motion is seen only at frame ends, so arrival may be reported up to one frame after the exact
  // time, but not before it.
  EXPECT_LT(arrivedAt, expected + c.frameStep + 1e-6);
}

// The cases cover both branches of restToRestTime. In HardAcceleration one frame could add 1000/60
// = 16.7 m/s, twice the top speed of 8, so the speed limit has to hold within a single frame. The
// labels become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavAgentWalk,
    ::testing::Values(WalkCase{"DefaultsReachTopSpeed", 10, 3.5f, 8, 0, kFrame},
                      WalkCase{"ShortHopNeverReachesTopSpeed", 1, 5, 2, 0, kFrame},
                      WalkCase{"SlowRampAtThirtyFrames", 10, 2, 1, 0, 1.0 / 30.0},
                      WalkCase{"FineFrameStep", 6, 4, 10, 0, 1.0 / 240.0},
                      WalkCase{"StopsAtStoppingDistance", 10, 3, 6, 2.5f, kFrame},
                      WalkCase{"HardAcceleration", 4, 8, 1000, 0, kFrame}),
    [](const auto& info) { return std::string(info.param.label); });

// The target is 2 m off and the stopping distance 3 m, so the agent counts as arrived without
// taking a step.
TEST_F(NavAgentTest, StartingWithinStoppingDistanceStaysPut) {
  agent->stoppingDistance = 3;
  agent->setDestination({2, 0, 0});
  world.runFor(1);
  EXPECT_EQ(object->transform().position(), glm::vec3(0, 0, 0));
  EXPECT_TRUE(agent->arrived());
}

// Each way of holding an agent must freeze its position exactly yet keep its path, because after
// the release it has to walk on without a new setDestination.
TEST_F(NavAgentTest, HeldAgentsDoNotMove) {
  struct Case {
    const char* label;
    std::function<void(World&, SceneObject&, NavAgent&)> hold, release;
  };
  const Case cases[] = {
      {"TimeScaleZero", [](World& w, SceneObject&, NavAgent&) { w.setTimeScale(0); },
       [](World& w, SceneObject&, NavAgent&) { w.setTimeScale(1); }},
      {"Disabled", [](World&, SceneObject&, NavAgent& a) { a.setEnabled(false); },
       [](World&, SceneObject&, NavAgent& a) { a.setEnabled(true); }},
      {"InactiveObject", [](World&, SceneObject& g, NavAgent&) { g.setActive(false); },
       [](World&, SceneObject& g, NavAgent&) { g.setActive(true); }},
      {"IsStopped", [](World&, SceneObject&, NavAgent& a) { a.isStopped = true; },
       [](World&, SceneObject&, NavAgent& a) { a.isStopped = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Brings the agent back to the origin and drops the path left by the previous case. It has to
    // come before setDestination, since a warp would discard the new path too.
    agent->warp({0, 0, 0});
    agent->setDestination({0, 0, 20});
    world.runFor(0.5);
    const glm::vec3 held = object->transform().position();
    ASSERT_GT(held.z, 0.1f);
    c.hold(world, *object, *agent);
    world.runFor(1);
    EXPECT_EQ(object->transform().position(), held);
    c.release(world, *object, *agent);
    world.runFor(0.5);
    EXPECT_GT(object->transform().position().z, held.z);
  }
}

TEST_F(NavAgentTest, TurnsTowardItsMotionAtAngularSpeed) {
  agent->angularSpeed = 120;
  agent->setDestination({50, 0, 0});  // to the right of its forward (+Z)
  world.runFrames(15);                // a quarter second: 30 degrees
  EXPECT_NEAR(engine::math::angle(object->transform().forward(), glm::vec3(0, 0, 1)), 30, 0.5);
  // The remaining 60 degrees take half a second at 120 degrees per second, so a full second also
  // shows that the turn ends at the heading and does not run past it.
  world.runFor(1);
  EXPECT_NEAR(engine::math::angle(object->transform().forward(), glm::vec3(1, 0, 0)), 0, 0.5);
}

TEST_F(NavAgentTest, ResetPathAndWarpStopAtOnce) {
  agent->setDestination({0, 0, 10});
  world.runFor(1);
  // Without this the stop below would prove nothing, as a standing agent would pass too.
  ASSERT_GT(glm::length(agent->velocity()), 0);
  agent->resetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0);
  const glm::vec3 held = object->transform().position();
  world.runFor(0.5);
  EXPECT_EQ(object->transform().position(), held);

  agent->setDestination({0, 0, 10});
  // Warping right after a destination is set must cancel it, or the agent would walk from (4, 0,
  // 4) towards (0, 0, 10) in the half second below.
  agent->warp({4, 0, 4});
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(glm::length(agent->velocity()), 0);
  world.runFor(0.5);
  EXPECT_EQ(object->transform().position(), glm::vec3(4, 0, 4));
}

TEST_F(NavAgentTest, NewDestinationRedirectsTheWalk) {
  agent->setDestination({0, 0, 10});
  world.runFor(1);
  // Replaces the destination in mid-walk with no resetPath between, so the agent has to turn back
  // from its way along +Z.
  agent->setDestination({-3, 0, 0});
  EXPECT_EQ(agent->destination(), glm::vec3(-3, 0, 0));
  world.runFor(5);
  EXPECT_TRUE(agent->arrived());
  EXPECT_NEAR(glm::length(object->transform().position() - glm::vec3(-3, 0, 0)), 0, 1e-3);
}

// ---------------------------------------------------------------- Animation

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() {
    // Each clip is a name, a length in seconds and whether it loops. The member initialisers have
    // already run when this body starts, so animation is valid here.
    animation->clips = {AnimationClipInfo{"Idle", 2, true}, AnimationClipInfo{"Run", 0.5f, true},
                        AnimationClipInfo{"Die", 1, false}};
  }
  World world;
  SceneObject* object = world.createObject("Soldier");
  Animation* animation = object->addComponent<Animation>();
};

TEST_F(AnimationTest, CrossFadeSwitchesClipAndLetsTheOldOneFadeOut) {
  ASSERT_TRUE(animation->play("Idle"));
  world.runFor(0.5);
  // The new clip becomes the current one at once, at time 0, while the old one still counts as
  // playing until the 0.3 s fade is over.
  ASSERT_TRUE(animation->crossFade("Run", 0.3f));
  EXPECT_EQ(animation->currentClip(), "Run");
  EXPECT_DOUBLE_EQ(animation->time(), 0);
  world.runFrames(9);  // 0.15 s: halfway through the fade
  EXPECT_TRUE(animation->isPlaying("Idle"));
  EXPECT_TRUE(animation->isPlaying("Run"));
  EXPECT_NEAR(animation->fadeWeight(), 0.5f, 1e-4);
  world.runFrames(9);
  EXPECT_FALSE(animation->isPlaying("Idle"));
  EXPECT_TRUE(animation->fadingOutClip().empty());
  EXPECT_FLOAT_EQ(animation->fadeWeight(), 1);
  // Fading to the clip already playing keeps its time.
  const double t = animation->time();
  // Run is 0.3 s into its 0.5 s here, so a restart would show as time 0.
  EXPECT_TRUE(animation->crossFade("Run"));
  EXPECT_DOUBLE_EQ(animation->time(), t);
}

TEST_F(AnimationTest, NonLoopingClipEndsAfterItsLengthAndLoopsWrap) {
  animation->play("Die");
  world.runFrames(59);
  EXPECT_TRUE(animation->isPlaying("Die"));
  world.step();  // the sixtieth frame reaches one second
  EXPECT_FALSE(animation->isPlaying("Die"));
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(animation->currentClip().empty());
  // Playing it again starts over.
  ASSERT_TRUE(animation->play("Die"));
  EXPECT_TRUE(animation->isPlaying("Die"));

  animation->play("Run");
  // One and a half rounds of the 0.5 s clip: 0.75 wraps to 0.25.
  world.runFor(0.75);
  EXPECT_TRUE(animation->isPlaying("Run"));
  EXPECT_NEAR(animation->time(), 0.25, 1e-6);
}

TEST_F(AnimationTest, UnknownClipIsLoggedAndChangesNothing) {
  animation->play("Idle");
  world.runFor(0.5);
  // Installed after the valid play call, so the count of two below covers just the two failed
  // calls.
  ErrorLog log;
  EXPECT_FALSE(animation->play("Fly"));
  EXPECT_FALSE(animation->crossFade("Fly", 0.2f));
  EXPECT_FALSE(animation->isPlaying("Fly"));
  EXPECT_EQ(animation->currentClip(), "Idle");
  EXPECT_NEAR(animation->time(), 0.5, 1e-6);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("\"Fly\""), std::string::npos);
  EXPECT_NE(log.lines[0].find("/Soldier"), std::string::npos);
}

TEST_F(AnimationTest, FrozenAtTimeScaleZeroAndStopRewinds) {
  animation->play("Die");
  world.runFor(0.5);
  world.setTimeScale(0);
  world.runFor(2);
  EXPECT_TRUE(animation->isPlaying("Die"));
  EXPECT_NEAR(animation->time(), 0.5, 1e-6);
  animation->stop();
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_DOUBLE_EQ(animation->time(), 0);
}

TEST(AnimationWhenEnabled, PlaysItsDefaultClipWhenEnabledAndInCopies) {
  World world;
  SceneObject* g = world.createObjectInactive("Door");
  auto* animation = g->addComponent<Animation>();
  animation->clips = {AnimationClipInfo{"Open", 1, false}};
  animation->clip = "Open";
  // The clips and the default name are filled in while the object is inactive, because the default
  // clip starts at the moment of enabling.
  world.activateNew(*g);
  EXPECT_TRUE(animation->isPlaying("Open"));

  g->setActive(false);  // a template
  auto* copy = world.instantiate(*g)->getComponent<Animation>();
  ASSERT_EQ(copy->clips.size(), 1u);
  EXPECT_EQ(copy->clips[0].name, "Open");
  copy->sceneObject()->setActive(true);
  EXPECT_TRUE(copy->isPlaying("Open"));
}

// ---------------------------------------------------------------- Animator

TEST(AnimatorTest, ParametersReadBackAndDefaultToZero) {
  World world;
  auto* animator = world.createObject("Soldier")->addComponent<Animator>();
  EXPECT_FALSE(animator->getBool("Aim"));
  EXPECT_EQ(animator->getFloat("Speed"), 0);
  EXPECT_EQ(animator->getInteger("Weapon"), 0);
  animator->setBool("Aim", true);
  animator->setBool("Crouch", true);
  animator->setBool("Crouch", false);
  animator->setFloat("Speed", 2.5f);
  animator->setInteger("Weapon", 3);
  EXPECT_TRUE(animator->getBool("Aim"));
  EXPECT_FALSE(animator->getBool("Crouch"));
  EXPECT_FALSE(animator->getBool("Speed"));  // each kind has its own names
  EXPECT_EQ(animator->getFloat("Speed"), 2.5f);
  EXPECT_EQ(animator->getInteger("Weapon"), 3);
  // Aim and Crouch. A flag set back to false keeps its entry, and asking for the unset bool Speed
  // adds none.
  EXPECT_EQ(animator->bools().size(), 2u);
  animator->play("Reload");
  EXPECT_EQ(animator->currentState(), "Reload");
}

// Sets a trigger in its update of one chosen frame.
class TriggerSetter : public engine::Behaviour {
 public:
  Animator* animator = nullptr;
  std::uint64_t atFrame = 0;

 protected:
  void update() override {
    if (world().frameCount() == atFrame) animator->setTrigger("Fire");
  }
};

// Records in its update, frame by frame, whether the trigger is set.
class TriggerReader : public engine::Behaviour {
 public:
  Animator* animator = nullptr;
  std::vector<bool> seen;

 protected:
  void update() override { seen.push_back(animator->getTrigger("Fire")); }
};

// A trigger set during a frame must reach components that updated earlier in that frame, so it
// stays set through the whole next frame and is then cleared.
TEST(AnimatorTest, TriggerLastsThroughTheNextFrameWhateverTheUpdateOrder) {
  World world;
  SceneObject* g = world.createObject("Soldier");
  auto* reader = g->addComponent<TriggerReader>();  // updates before the setter
  auto* setter = g->addComponent<TriggerSetter>();
  auto* animator = g->addComponent<Animator>();
  reader->animator = setter->animator = animator;
  // The first frame counts as 1. In frame 2 the reader runs before the setter and still sees
  // false; it sees true in frame 3 and false again in frame 4.
  setter->atFrame = 2;
  world.runFrames(4);
  EXPECT_EQ(reader->seen, (std::vector<bool>{false, false, true, false}));

  animator->setTrigger("Fire");  // between frames
  EXPECT_TRUE(animator->getTrigger("Fire"));
  EXPECT_EQ(animator->triggers(), std::vector<std::string>{"Fire"});
  // A trigger set between frames is seen by the one frame that follows and is gone when that step
  // returns.
  world.step();
  EXPECT_EQ(reader->seen.back(), true);
  EXPECT_FALSE(animator->getTrigger("Fire"));

  animator->setTrigger("Fire");
  animator->resetTrigger("Fire");
  EXPECT_FALSE(animator->getTrigger("Fire"));
}

// ---------------------------------------------------------------- Audio

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { source->clip = "shot"; }
  // Without this a test that pauses or quietens the listener would change the results of those run
  // after it.
  ~AudioTest() override {
    AudioListener::setVolume(1);
    AudioListener::setPause(false);
  }
  World world;
  SceneObject* object = world.createObject("Gun");
  AudioSource* source = object->addComponent<AudioSource>();
};

TEST_F(AudioTest, PlayStopPauseAndTheClipEndsAfterItsLength) {
  source->play();
  EXPECT_TRUE(source->isPlaying());
  world.runFor(0.5);
  source->pause();
  EXPECT_FALSE(source->isPlaying());
  world.runFor(1);
  source->unPause();
  EXPECT_NEAR(source->time(), 0.5, 1e-6);
  // The clip counts as one second long. The pause kept 0.5 s, 29 frames bring it to 0.983 s, and
  // the thirtieth ends it.
  world.runFrames(29);
  EXPECT_TRUE(source->isPlaying());
  world.step();
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->play();
  world.runFor(2.25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25, 1e-6);
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_DOUBLE_EQ(source->time(), 0);
}

TEST_F(AudioTest, PlaybackHoldsAtTimeScaleZeroAndWhileTheListenerIsPaused) {
  source->play();
  world.setTimeScale(0);
  world.runFor(2);
  EXPECT_TRUE(source->isPlaying());
  world.setTimeScale(1);
  AudioListener::setPause(true);
  world.runFor(2);
  // Unlike pausing the source itself, a paused listener leaves isPlaying true and only holds the
  // time.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_DOUBLE_EQ(source->time(), 0);
  AudioListener::setPause(false);
  world.runFor(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlaysWhenEnabledOnlyWhenAskedAndStopsWhenDisabled) {
  for (bool playWhenEnabled : {true, false}) {
    SCOPED_TRACE(playWhenEnabled);
    SceneObject* g = world.createObjectInactive("Radio");
    auto* radio = g->addComponent<AudioSource>();
    radio->clip = "music";
    radio->playWhenEnabled = playWhenEnabled;
    world.activateNew(*g);
    EXPECT_EQ(radio->isPlaying(), playWhenEnabled);
  }
  source->play();
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->play();  // a disabled source does not play
  EXPECT_FALSE(source->isPlaying());
  // The empty name is set before enabling again, so neither the earlier playback nor a new one may
  // start.
  source->clip.clear();
  source->setEnabled(true);
  EXPECT_FALSE(source->isPlaying());  // nothing to play
}

TEST_F(AudioTest, VolumesAreClamped) {
  struct Case {
    float set, expected;
  };
  // NaN compares false with both bounds, so a plain comparison clamp would let it through; it has
  // to come out as 0.
  const Case cases[] = {{-1, 0}, {0, 0}, {0.4f, 0.4f},
                        {1, 1},  {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    source->setVolume(c.set);
    EXPECT_EQ(source->volume(), c.expected);
    AudioListener::setVolume(c.set);
    EXPECT_EQ(AudioListener::volume(), c.expected);
  }
  source->setVolume(0.5f);
  AudioListener::setVolume(0.5f);
  EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.25f);
  source->mute = true;
  EXPECT_EQ(source->effectiveVolume(), 0);
}

TEST_F(AudioTest, OneShotsAreRecordedAndKeepTheLatest) {
  ErrorLog log;
  source->playOneShot("reload", 0.5f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 1);
  EXPECT_EQ(source->lastOneShotVolumeScale(), 0.5f);
  for (int i = 0; i < 20; ++i) source->playOneShot("shell" + std::to_string(i));
  EXPECT_EQ(source->oneShotCount(), 21);
  ASSERT_EQ(source->recentOneShots().size(), AudioSource::kRecentOneShots);
  // Of the 21 names only the latest 16 are kept, oldest first: reload and shell0 to shell3 have
  // dropped out, while the count still includes them.
  EXPECT_EQ(source->recentOneShots().front(), "shell4");
  EXPECT_EQ(source->recentOneShots().back(), "shell19");
  // An empty name logs one error and is not counted. A disabled source ignores one-shots as well,
  // so the count stays at 21 to the end.
  source->playOneShot("");
  EXPECT_EQ(log.lines.size(), 1u);
  source->setEnabled(false);
  source->playOneShot("click");
  EXPECT_EQ(source->oneShotCount(), 21);
}

}  // namespace
