/*
 * Checks how slow motion changes the world's time scale, how the action camera takes, moves and
 * returns the view, and which shots it chooses to show. The slow-motion tests drive a SlowMotion
 * by hand: the world steps first, then update reads the time that has passed. The camera tests use
 * the shared BulletScene, where rounds fly one unit per frame and a recording preset notes what it
 * hears. BulletKillShots turns EveryShot off and supplies each target's health itself, so a test
 * decides which round counts as a kill. Two clocks matter throughout: slow motion and the camera's
 * action last for real seconds, while the gap between shown kills is counted in game time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kits/bullet/SlowMotion.h"
#include "tests/kits/bullet_test_support.h"

namespace {

using bullet_test::BulletScene;
using bullet_test::expectNear;
using kits::bullet::SlowMotion;

// Each update moves the scale half of the way to its goal: from 1 towards 0.2 gives 0.6, 0.4, 0.3.
// The fourth frame brings real time to 0.067 s, past the 0.06 asked for, so the goal becomes 1 and
// 0.3 turns into 0.65.
TEST(BulletSlowMotion, EasesHalfwayEveryUpdateAndReturnsAfterItsRealSeconds) {
  engine::World world;
  SlowMotion slow;
  slow.start(world, 0.2f, 0.06);  // over three frames of 1/60 s
  EXPECT_FLOAT_EQ(world.timeScale(), 1) << "eased, not set";
  const float expected[] = {0.6f, 0.4f, 0.3f};
  for (float e : expected) {
    world.step();
    slow.update(world);
    EXPECT_NEAR(world.timeScale(), e, 1e-5f);
  }
  // Real time is up: back towards 1, halfway per update, until it snaps to 1 and lets go.
  world.step();
  slow.update(world);
  EXPECT_NEAR(world.timeScale(), 0.65f, 1e-5f);
  // The distance to 1 halves each time, so 20 rounds are plenty; the limit keeps the test from
  // hanging if the effect never ends.
  for (int i = 0; i < 20 && slow.active(); ++i) {
    world.step();
    slow.update(world);
  }
  EXPECT_FALSE(slow.active());
  EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

TEST(BulletSlowMotion, SetAtOnceAndCountedInRealTime) {
  engine::World world;
  SlowMotion slow;
  slow.startNow(world, 0.1f, 1);
  EXPECT_FLOAT_EQ(world.timeScale(), 0.1f);
  // 59 frames are 0.983 s of real time but only about 0.098 s of game time. The 60th completes the
  // real second, and the scale starts to rise.
  for (int frame = 0; frame < 59; ++frame) {
    world.step();
    slow.update(world);
  }
  EXPECT_FLOAT_EQ(world.timeScale(), 0.1f) << "0.98 real seconds: still slow";
  world.step();
  slow.update(world);
  EXPECT_GT(world.timeScale(), 0.1f) << "one real second, a tenth of it in game time";
}

TEST(BulletSlowMotion, LetsGoWhenSomethingElseSetsTheTimeScale) {
  struct Case {
    const char* who;
    float setTo;
  };
  const Case cases[] = {{"pause", 0}, {"mission reset", 1}, {"another slow motion", 0.3f}};
  for (const Case& c : cases) {
    engine::World world;
    SlowMotion slow;
    // Five seconds are far more than the 11 frames run here, so the effect can end only because
    // the scale was changed from outside.
    slow.startNow(world, 0.1f, 5);
    world.step();
    slow.update(world);
    world.setTimeScale(c.setTo);
    // Ten further updates would pull the scale visibly away from setTo if the slow motion still
    // held on to it.
    for (int i = 0; i < 10; ++i) {
      world.step();
      slow.update(world);
    }
    EXPECT_FLOAT_EQ(world.timeScale(), c.setTo) << c.who;
    EXPECT_FALSE(slow.active()) << c.who;
  }
}

using BulletActionCamera = BulletScene;

TEST_F(BulletActionCamera, ActionTakesTheViewForItsRealSecondsThenReturnsIt) {
  EXPECT_FALSE(rigCamera->isEnabled());
  // At a tenth of normal speed, 2 game seconds would last 20 real ones, so the checks just before
  // and just after 2 s tell the two clocks apart.
  camera->SlowMotionNow(0.1f, 10);
  camera->ActionDuration(2);
  EXPECT_TRUE(camera->InAction);
  EXPECT_TRUE(camera->CameraCollision);
  EXPECT_TRUE(rigCamera->isEnabled());
  EXPECT_FALSE(playerCamera->isEnabled());
  EXPECT_EQ(engine::Camera::main(), rigCamera);
  // Changed during the action so that the return to 60 at the end is a real restoration.
  rigCamera->fieldOfView = 25;

  world.runFor(1.95);
  EXPECT_TRUE(camera->viewActive()) << "2 real seconds, not 2 game seconds";
  world.runFor(0.1);
  EXPECT_FALSE(camera->viewActive());
  EXPECT_FALSE(camera->InAction);
  EXPECT_FALSE(rigCamera->isEnabled());
  EXPECT_TRUE(playerCamera->isEnabled());
  EXPECT_FLOAT_EQ(rigCamera->fieldOfView, 60) << "back to its own field of view";
}

TEST_F(BulletActionCamera, PlacesAndZooms) {
  struct Case {
    const char* name;
    bool atDistance;
    bool blend;
    glm::vec3 from, to, expectedAtOnce;
  };
  const Case cases[] = {
      {"set position", false, false, {0, 0, -30}, {5, 0, 0}, {5, 0, 0}},
      {"blended", false, true, {0, 0, -30}, {5, 0, 0}, {0, 0, -30}},
      {"at distance", true, false, {0, 0, -30}, {0, 0, 0}, {0, 0, -10}},
      {"at distance, from the side", true, false, {20, 0, 5}, {0, 0, 5}, {10, 0, 5}},
  };
  for (const Case& c : cases) {
    // The starting place matters for the distance cases: the camera stops 10 units short of the
    // point, on the side it comes from. From x 20 towards the origin of that axis it ends at x 10.
    camera->transform()->setPosition(c.from);
    if (c.atDistance)
      camera->SetPositionDistance(c.to, c.blend);
    else
      camera->SetPosition(c.to, c.blend);
    expectNear(camera->transform()->position(), c.expectedAtOnce, c.name);
    world.runFor(3);
    // After 3 s a blended move has reached its goal, and a move made at once must not have
    // drifted.
    const glm::vec3 settled = c.atDistance ? c.expectedAtOnce : c.to;
    expectNear(camera->transform()->position(), settled, c.name, 1e-2f);
  }

  camera->SetFOV(30, false);
  EXPECT_FLOAT_EQ(rigCamera->fieldOfView, 30);
  camera->SetFOV(50, true);
  // With blending the value is still the old 30 right after the call; only running frames bring it
  // to 50.
  EXPECT_FLOAT_EQ(rigCamera->fieldOfView, 30);
  world.runFor(3);
  EXPECT_NEAR(rigCamera->fieldOfView, 50, 0.01f);
}

TEST_F(BulletActionCamera, FollowsBehindItsTargetAtTheShortenedDistanceWithTheOffset) {
  engine::SceneObject* target = world.createObject("Target");
  target->transform().setPosition({0, 0, 50});
  camera->FollowTarget = target;
  camera->Follow = true;
  // The normal distance of 10 shrinks to 3. The target at z 50 faces +Z, so behind it is z 47, and
  // the offset lifts the camera to y 1. From there the view direction to the target is (0, -1, 3).
  camera->LengthMult = 0.3f;
  camera->CameraOffset = {0, 1, 0};
  camera->LookAtTarget = target;
  world.runFor(3);
  expectNear(camera->transform()->position(), {0, 1, 47}, "10 × 0.3 behind, 1 up", 1e-2f);
  expectNear(camera->transform()->forward(), glm::normalize(glm::vec3(0, -1, 3)), "looks at it",
             1e-2f);
}

TEST_F(BulletActionCamera, ChoosesItsPresetFromTheList) {
  auto* second = camera->sceneObject()->addComponent<BulletTestRecordingPreset>();
  camera->Presets.emplace_back(second);
  struct Case {
    int index;
    BulletTestRecordingPreset* expected;
  };
  // An index outside the list is clamped to its ends: 7 picks the last preset, -3 the first.
  const Case cases[] = {{0, preset}, {1, second}, {7, second}, {-3, preset}};
  for (const Case& c : cases) {
    camera->PresetIndex = c.index;
    // The preset is chosen when a round is fired, so a new index needs a shot before currentPreset
    // shows it.
    fire();
    EXPECT_EQ(camera->currentPreset(), c.expected) << "index " << c.index;
  }
  camera->RandomPreset = true;
  // A random choice can repeat, so the loop asks only that each pick comes from the list.
  for (int shot = 0; shot < 8; ++shot) {
    fire();
    EXPECT_TRUE(camera->currentPreset() == preset || camera->currentPreset() == second);
  }
}

// The preset looks up through its parents as it is added; without a camera there, ActionCam stays
// empty.
TEST_F(BulletActionCamera, PresetFindsTheCameraAboveIt) {
  engine::SceneObject* child = world.createObject("Child", camera->transform());
  auto* found = child->addComponent<BulletTestRecordingPreset>();
  EXPECT_EQ(found->ActionCam.get(), camera);
  engine::SceneObject* loose = world.createObject("Loose");
  EXPECT_FALSE(loose->addComponent<BulletTestRecordingPreset>()->ActionCam);
}

// ---- which shots are shown ----

// Targets whose outlook the test sets by name; the camera shows killing shots only.
class BulletKillShots : public BulletScene {
 protected:
  using Outlook = kits::bullet::AS_ActionCamera::TargetOutlook;
  void SetUp() override {
    // The base has to run first: it creates the camera and sets EveryShot to true, which is then
    // turned off here.
    BulletScene::SetUp();
    camera->EveryShot = false;
    // The reader is shared by all cameras and captures this fixture, so TearDown must put the
    // earlier one back before the fixture goes away.
    previousReader = kits::bullet::AS_ActionCamera::setTargetReader(
        [this](const engine::SceneObject& target) -> std::optional<Outlook> {
          for (const auto& [name, outlook] : outlooks)
            if (name == target.name) return outlook;
          // An object without an entry has no outlook, and a round that hits it is not shown.
          return std::nullopt;
        });
  }
  void TearDown() override {
    kits::bullet::AS_ActionCamera::setTargetReader(previousReader);
    BulletScene::TearDown();
  }
  // A target 10 units ahead, with `health` left (the rounds deal 20).
  void target(const std::string& name, float health, bool last = false, float scale = 1) {
    // The front face is at z 9.5. Being hit does not lower the listed health, so a target can be
    // killed again and again until the test edits its entry.
    engine::SceneObject* character = box(name, {0, 0, 10}, {2, 2, 1}, "Enemy");
    outlooks.emplace_back(name, Outlook{health, scale, last, character});
  }
  // Fires one round and lets it land.
  std::vector<std::string> shot() {
    // Clearing first leaves only this shot's moments. The half second is 30 frames, three times
    // what a round needs to reach the target at normal speed.
    preset->moments.clear();
    fire();
    world.runFor(0.5);
    return preset->names();
  }

  std::vector<std::pair<std::string, Outlook>> outlooks;
  kits::bullet::AS_ActionCamera::TargetReader previousReader;
};

const std::vector<std::string> kShown{"Shoot", "FirstDetected", "TargetDetected", "TargetHited"};

TEST_F(BulletKillShots, OnlyARoundThatKillsIsShownAndItsPresetHearsTheWholeShot) {
  struct Case {
    const char* name;
    float health, scale;
    bool shown;
  };
  const Case cases[] = {
      {"health left after the round", 21, 1, false},
      {"the round takes the last of it", 20, 1, true},
      {"a head that takes twice the damage", 40, 2, true},
      {"already dead", 0, 1, false},
  };
  // A round kills if health is above 0 and no more than 20 × scale: 21 at scale 1 survives, 20
  // does not, and 40 at scale 2 takes 20 × 2 = 40 and dies.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    outlooks.clear();
    target(std::string("Target ") + c.name, c.health, false, c.scale);
    EXPECT_EQ(shot(), c.shown ? kShown : std::vector<std::string>{});
    // The old target has to go, or it would stop the next case's round.
    world.destroy(world.find(std::string("/Target ") + c.name));
    world.runFor(21);  // past the gap between two shown kills
  }
  // Scenery and objects the reader does not know are never shown.
  box("Wall", {0, 0, 10}, {2, 2, 1});
  EXPECT_TRUE(shot().empty());
}

TEST_F(BulletKillShots, AFinalKillAlwaysAnotherKillOncePerGap) {
  target("Soldier", 10);
  EXPECT_EQ(shot(), kShown);
  EXPECT_EQ(camera->KillShotsShown, 1);
  world.runFor(5);
  EXPECT_TRUE(shot().empty()) << "a second kill within 20 s of game time";
  outlooks[0].second.last = true;
  EXPECT_EQ(shot(), kShown) << "the last soldier of its group: shown all the same";
  EXPECT_EQ(camera->FinalShotsShown, 1);
  outlooks[0].second.last = false;
  // The 5 s wait and three half-second shots are taken off the 20 s, and 0.1 s more keeps the next
  // round just inside the gap. The final kill shown in between does not restart the gap, or the
  // kill at 20 s would be held back too.
  world.runFor(20 - 5 - 1.5 - 0.1);
  EXPECT_TRUE(shot().empty()) << "just short of 20 s after the last shown kill";
  EXPECT_EQ(shot(), kShown) << "20 s on";
  // The gap is counted in game time: slow motion stretches it.
  world.setTimeScale(0.5f);
  // 30 real seconds at half speed add only 15 s to the gap.
  world.runFor(30);
  EXPECT_TRUE(shot().empty()) << "15 s of game time";
}

TEST_F(BulletKillShots, RoundsAlreadyOnTheirWayCountAgainstTheHealthLeft) {
  target("Soldier", 30);
  preset->moments.clear();
  kits::bullet::AS_Bullet* first = fire();
  world.step();  // the first round is on its way (20 of the 30)
  // Alone neither round kills: 30 - 20 leaves 10. The second does because the first is still in
  // flight, which leaves it 10 to take.
  kits::bullet::AS_Bullet* second = fire();
  world.runFor(0.5);
  ASSERT_EQ(preset->moments.size(), 4u) << "one shot shown";
  EXPECT_EQ(preset->names(), kShown);
  EXPECT_NE(first, second);
  // The shown shot is the second round's: it hears of it from its first detection on.
  EXPECT_GT(preset->moments[0].frame, 1u);
}

TEST_F(BulletKillShots, WhileAShotIsShownOtherRoundsAreNot) {
  target("Soldier", 10);
  auto* realPreset = preset;
  realPreset->moments.clear();
  fire();
  world.step();
  world.step();
  // Without this the first shot could give up the view before the second round has been judged.
  camera->ActionDuration(3);  // the preset's action keeps the view for a while
  fire();
  world.runFor(0.5);
  EXPECT_EQ(realPreset->names(), kShown) << "the second round is not shown";
  world.runFor(3);
  // The view is free again by now, so only the 20 s gap can keep this round from being shown.
  EXPECT_EQ(shot(), std::vector<std::string>{}) << "within the gap after the first";
}

}  // namespace
