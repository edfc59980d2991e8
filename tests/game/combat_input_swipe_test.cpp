#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "combat_input_test_support.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/GunSwipeTouchScript.h"
#include "game/state/Korvane_GameConstants.h"

namespace {

using combat_input_test::MissionPlayer;
using engine::SceneObject;
using engine::TouchPhase;

// The swipe switcher on a screen of the given size, with three pictures of each kind.
class Swipe : public ::testing::Test {
 protected:
  void build(glm::vec2 screen, int pistolIndex = 1, int assaultIndex = 2) {
    world.setScreenSize(screen);
    Korvane_GameConstants::setGunPistol(pistolIndex);
    Korvane_GameConstants::setGunAssault(assaultIndex);
    player.activate();
    SceneObject* g = world.createObjectInactive("WeaponSwitch");
    swipe = g->addComponent<GunSwipeTouchScript>();
    swipe->player = player.root;
    for (int i = 0; i < 3; ++i) {
      swipe->pistal.emplace_back(picture("Pistol" + std::to_string(i)));
      swipe->riffle.emplace_back(picture("Rifle" + std::to_string(i)));
    }
    world.activateNew(*g);
    player.startUp();
  }
  SceneObject* picture(const std::string& name) {
    SceneObject* p = world.createObject(name);
    p->setActive(false);
    return p;
  }

  // One finger: down at `from`, moved halfway, lifted at `to`, one frame each.
  void drag(glm::vec2 from, glm::vec2 to) {
    world.input().queueTouch(1, TouchPhase::Began, from);
    world.step();
    world.input().queueTouch(1, TouchPhase::Moved, (from + to) * 0.5f);
    world.step();
    world.input().queueTouch(1, TouchPhase::Ended, to);
    world.step();
  }

  void SetUp() override {
    combat_input_test::resetSavedState();
    previousSink_ = engine::log::setSink([this](engine::log::Level, std::string_view line) {
      if (line == "Tap") ++taps;
    });
  }
  void TearDown() override {
    engine::log::setSink(previousSink_);
    combat_input_test::resetSavedState();
  }

  engine::World world;
  MissionPlayer player{world};
  GunSwipeTouchScript* swipe = nullptr;
  int taps = 0;

 private:
  engine::log::Sink previousSink_;
};

TEST_F(Swipe, ZoneIsTheUpperRightFromAFixedCornerOnBothScreens) {
  struct Case {
    glm::vec2 screen;
    SwipeZone zone;
    float dragDistance;
  };
  const std::vector<Case> cases = {
      {{1920, 1080}, {1300, 810, 960, 540}, 10},
      {{1280, 720}, {1300, 810, 640, 360}, 7},
      {{1281, 721}, {1300, 810, 640, 360}, 7},  // halves and hundredths are whole pixels
  };
  for (const Case& c : cases) {
    engine::World w;
    w.setScreenSize(c.screen);
    SceneObject* g = w.createObject("WeaponSwitch");
    auto* s = g->addComponent<GunSwipeTouchScript>();
    w.step();
    EXPECT_EQ(s->topLeft.x, c.zone.x) << c.screen.x;
    EXPECT_EQ(s->topLeft.y, c.zone.y) << c.screen.x;
    EXPECT_EQ(s->topLeft.width, c.zone.width) << c.screen.x;
    EXPECT_EQ(s->topLeft.height, c.zone.height) << c.screen.x;
    EXPECT_EQ(s->dragDistance, c.dragDistance) << c.screen.x;
  }

  // On 1920 x 1080 it covers x 1300..1919 and y 810..1079 of the screen.
  const SwipeZone zone{1300, 810, 960, 540};
  struct Point {
    glm::vec2 p;
    bool inside;
  };
  for (const Point& pt : std::vector<Point>{{{1300, 810}, true},
                                            {{1919, 1079}, true},
                                            {{1299.5f, 900}, false},
                                            {{1500, 809}, false},
                                            {{2260, 900}, false}})
    EXPECT_EQ(zone.contains(pt.p), pt.inside) << pt.p.x << ", " << pt.p.y;
}

TEST_F(Swipe, TapsAndSwipesInsideTheZone) {
  build({1280, 720});
  swipe->topLeft = {100, 100, 600, 400};  // a zone that fits this screen
  struct Case {
    glm::vec2 from, to;
    int taps;
    int counter;  // after the gesture, starting from 0
  };
  const std::vector<Case> cases = {
      {{300, 300}, {306, 300}, 1, 0},  // 6 pixels: a tap (drag distance 7)
      {{300, 300}, {307, 293}, 1, 0},  // 7 on both axes still a tap
      {{300, 300}, {308, 300}, 0, 1},  // swipe right
      {{300, 300}, {200, 260}, 0, 1},  // swipe left (also switches away from the pistol)
      {{300, 300}, {310, 340}, 0, 0},  // mostly vertical: nothing
      {{300, 300}, {320, 320}, 0, 0},  // diagonal, dx = dy: nothing
      {{300, 300}, {800, 300}, 0, 0},  // lifted outside the zone: ignored
      {{50, 300}, {400, 300}, 0, 0},   // came down outside the zone: not a swipe of it
  };
  for (const Case& c : cases) {
    swipe->counter = 0;
    taps = 0;
    drag(c.from, c.to);
    EXPECT_EQ(taps, c.taps) << c.to.x << ", " << c.to.y;
    EXPECT_EQ(swipe->counter, c.counter) << c.to.x << ", " << c.to.y;
  }
}

TEST_F(Swipe, OnlyTheButtonsSwitchOnASmallScreen) {
  build({1280, 720});
  drag({900, 500}, {1270, 500});
  drag({1270, 710}, {900, 710});
  EXPECT_EQ(swipe->counter, 0);
  EXPECT_EQ(player.hub->CurrentWeaponIndex(), 1);
  swipe->RightWeaponChange();
  EXPECT_EQ(swipe->counter, 1);
  EXPECT_EQ(player.hub->CurrentWeaponIndex(), 2);
}

TEST_F(Swipe, SwipesOnTheFullHdZoneSwitchAndTwoFingersDoNot) {
  build({1920, 1080});
  drag({1400, 900}, {1700, 900});
  EXPECT_EQ(swipe->counter, 1);
  EXPECT_EQ(player.hub->CurrentWeaponIndex(), 2);

  // A second finger anywhere makes the frame not count.
  world.input().queueTouch(1, TouchPhase::Began, {1700, 900});
  world.input().queueTouch(2, TouchPhase::Began, {200, 200});
  world.step();
  world.input().queueTouch(1, TouchPhase::Ended, {1400, 900});
  world.step();
  world.input().queueTouch(2, TouchPhase::Ended, {200, 200});
  world.step();
  EXPECT_EQ(swipe->counter, 1);
}

TEST_F(Swipe, SwitchesAlternateAndShowThePictures) {
  build({1920, 1080}, 1, 2);
  SceneObject* pistolPicture = swipe->pistal[1].get();
  SceneObject* riflePicture = swipe->riffle[2].get();
  EXPECT_EQ(swipe->pos1.get(), pistolPicture);
  EXPECT_EQ(swipe->pos2.get(), riflePicture);
  EXPECT_TRUE(pistolPicture->activeSelf()) << "shown when enabled";
  EXPECT_FALSE(riflePicture->activeSelf()) << "left as the scene set it";

  struct Step {
    bool right;
    int counter, slot;
    bool pistolShown, rifleShown;
  };
  const std::vector<Step> steps = {
      {true, 1, 2, false, true},  // right: the picture of the gun now in hand
      {true, 0, 1, true, false},  {false, 1, 2, true, false},  // left: the picture of the other gun
      {false, 0, 1, false, true}, {true, 1, 2, false, true},  {false, 0, 1, false, true},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].right)
      swipe->RightWeaponChange();
    else
      swipe->LeftWeaponChange();
    EXPECT_EQ(swipe->counter, steps[i].counter) << i;
    EXPECT_EQ(player.hub->CurrentWeaponIndex(), steps[i].slot) << i;
    EXPECT_EQ(pistolPicture->activeSelf(), steps[i].pistolShown) << i;
    EXPECT_EQ(riflePicture->activeSelf(), steps[i].rifleShown) << i;
  }
  EXPECT_EQ(player.input->a, 6);
}

}  // namespace
