/*
 * Tests the parts a player is built from: activities and messages with their listeners, health and
 * death, the camera's head impact, timers and the fading of the time scale. Activities and
 * messages are tried alone, without a world, while the fixture joins hub, damage handler and
 * camera so that damage and impacts travel through the hub's messages. Listeners are registered
 * under an address, which is also the key for removing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/fp/vp_Activity.h"
#include "kits/fp/vp_DamageInfo.h"
#include "kits/fp/vp_FPCamera.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_PlayerDamageHandler.h"
#include "kits/fp/vp_TimeUtility.h"
#include "kits/fp/vp_Timer.h"

namespace {

using engine::SceneObject;
using kits::fp::vp_Activity;
using kits::fp::vp_DamageInfo;
using kits::fp::vp_FPPlayerEventHandler;
using kits::fp::vp_PlayerDamageHandler;
using kits::fp::vp_Timer;

TEST(FpActivity, NotifiesOnlyRealStartsAndStops) {
  vp_Activity crouch("Crouch");
  std::vector<std::string> heard;
  // Only the address of this variable is used, as the key under which both listeners are added and
  // later removed.
  int owner = 0;
  crouch.Started.Add(&owner, [&] { heard.push_back("start"); });
  crouch.Stopped.Add(&owner, [&] { heard.push_back("stop"); });
  EXPECT_FALSE(crouch.TryStop());
  EXPECT_TRUE(crouch.TryStart());
  EXPECT_FALSE(crouch.TryStart());
  EXPECT_TRUE(crouch.Active());
  EXPECT_TRUE(crouch.TryStop());
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "stop"}));
  crouch.RemoveListeners(&owner);
  // The activity starts again, but with its listeners gone the record stays at two entries.
  crouch.TryStart();
  EXPECT_EQ(heard.size(), 2u);
}

TEST(FpMessage, AListenerRemovedDuringASendIsNotCalled) {
  kits::fp::vp_Message<float> impact;
  int first = 0, second = 0;
  std::vector<float> heard;
  // The first listener removes the second while the message is still being sent. The second would
  // record negated values, so a -2 in the list would mean it was called after its removal.
  impact.Add(&first, [&](float v) {
    heard.push_back(v);
    impact.Remove(&second);
  });
  impact.Add(&second, [&](float v) { heard.push_back(-v); });
  impact.Send(2);
  impact.Send(3);
  EXPECT_EQ(heard, (std::vector<float>{2, 3}));
}

// A player root with its hub, health and camera.
class FpPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    player = world.createObjectInactive("Player");
    hub = player->addComponent<vp_FPPlayerEventHandler>();
    health = player->addComponent<vp_PlayerDamageHandler>();
    // Set before activation, so that the player comes up with 50 health.
    health->MaxHealth = 50;
    SceneObject* cam = world.createObjectInactive("Camera", &player->transform());
    camera = cam->addComponent<kits::fp::vp_FPCamera>();
    world.activateNew(*player);
    // A flash sent without a damage record is noted as -1, which keeps it apart from the amounts
    // used in the tests.
    hub->HUDDamageFlash.Add(
        this, [this](const vp_DamageInfo* d) { flashes.push_back(d ? d->Damage : -1); });
  }

  engine::World world;
  SceneObject* player = nullptr;
  vp_FPPlayerEventHandler* hub = nullptr;
  vp_PlayerDamageHandler* health = nullptr;
  kits::fp::vp_FPCamera* camera = nullptr;
  std::vector<float> flashes;
};

TEST_F(FpPlayer, DamageSubtractsFlashesAndDiesOnceAtZero) {
  EXPECT_EQ(hub->Health(), 50) << "created at full health";
  int deaths = 0;
  hub->Dead.Started.Add(this, [&] { ++deaths; });
  // Reaches the handler by method name with a plain number, while the next hit passes a full
  // damage record; both must lower the same health.
  player->sendByName("Damage", 20.0f);
  EXPECT_EQ(hub->Health(), 30);
  health->Damage(vp_DamageInfo(40, nullptr));
  // Health is not held at zero: 30 - 40 leaves -10.
  EXPECT_EQ(hub->Health(), -10);
  EXPECT_TRUE(hub->Dead.Active());
  health->Damage(5.0f);
  EXPECT_EQ(hub->Health(), -10) << "the dead take no more damage";
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(flashes, (std::vector<float>{20, 40}));

  health->Reset();
  EXPECT_EQ(hub->Health(), 50);
  EXPECT_FALSE(hub->Dead.Active());
}

TEST_F(FpPlayer, HealNeverExceedsMaximumAndDisabledHandlerTakesNothing) {
  // Negative damage heals. At full health the gain is cut off at the maximum, yet the flash is
  // still sent with -30.
  health->Damage(-30.0f);
  EXPECT_EQ(hub->Health(), 50);
  health->setEnabled(false);
  health->Damage(10.0f);
  EXPECT_EQ(hub->Health(), 50);
  EXPECT_EQ(flashes, (std::vector<float>{-30})) << "only the enabled handler's record";
}

TEST_F(FpPlayer, CameraKeepsTheLastHeadImpactUntilDisabled) {
  hub->HeadImpact.Send(-0.4f);
  EXPECT_FLOAT_EQ(camera->LastHeadImpact, -0.4f);
  camera->setEnabled(false);
  hub->HeadImpact.Send(0.9f);
  EXPECT_FLOAT_EQ(camera->LastHeadImpact, -0.4f);
}

TEST_F(FpPlayer, TimerCallsOnceInGameTimeAndCanBeCancelled) {
  int calls = 0;
  vp_Timer::Handle fired = vp_Timer::In(*health, 0.5, [&] { ++calls; });
  // Adds 100 instead of 1, so a call from the cancelled timer could not be mistaken for the other
  // one.
  vp_Timer::Handle cancelled = vp_Timer::In(*health, 0.5, [&] { calls += 100; });
  cancelled.Cancel();
  EXPECT_FALSE(cancelled.Active());
  world.setTimeScale(0.5f);
  world.runFor(0.9);
  EXPECT_EQ(calls, 0) << "0.45 s of game time so far";
  EXPECT_TRUE(fired.Active());
  // Brings the total to 1.1 s of real time, which is 0.55 s at half speed and past the 0.5 s
  // delay.
  world.runFor(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(fired.Active());
  world.runFor(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(FpPlayer, TimerOfAHiddenOwnerNeverCalls) {
  int calls = 0;
  vp_Timer::Handle h = vp_Timer::In(*health, 0.1, [&] { ++calls; });
  // Hiding the player ends the pending timer, and a new one asked for while it is hidden comes
  // back inactive.
  player->setActive(false);
  world.runFor(0.5);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(h.Active());
  EXPECT_FALSE(vp_Timer::In(*health, 0.1, [&] { ++calls; }).Active()) << "nothing scheduled";
}

struct FadeCase {
  float from;
  float after;  // one frame of 1/60 s at that scale, fade speed 0.05
};

TEST(FpTimeUtility, FadeMovesAFractionOfTheGapAndSnapsWithinAHundredth) {
  // The step is the fraction times the gap to 1. From 0.995 about 5 percent of the gap is covered,
  // leaving less than 0.01, so the scale jumps to exactly 1.
  const std::vector<FadeCase> cases = {
      {0.5f, 0.5f + 0.5f * 0.025f},  // frame time 1/120 s: fraction 0.025
      {0.995f, 1.0f},                // within 0.01 after the step
      {0.0f, 0.0f},                  // paused: no frame time, no fade
  };
  for (const FadeCase& c : cases) {
    engine::World world;
    world.setTimeScale(c.from);
    // Gives the world a frame time at the scale just set; the fade takes its fraction from that,
    // which is why a scale of 0 never moves.
    world.step();
    kits::fp::vp_TimeUtility::FadeTimeScale(1, 0.05f);
    EXPECT_NEAR(world.timeScale(), c.after, 1e-5f) << c.from;
  }
}

}  // namespace
