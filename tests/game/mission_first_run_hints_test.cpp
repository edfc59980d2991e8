// The first mission's hints: they come with the controls, give way one by one as the player
// does what they say (or after their time), and come once; SKIP ends them.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/mission/FirstRunHints.h"

namespace {

// The smallest scene the hints need. Controls and panel start hidden so that a test decides when
// the controls come on, and the hint component has its references before the world takes its first
// step.
struct HintScene {
  HintScene() {
    world.setFrameStep(1.0 / 60);
    controls = world.createObject("TouchControls");
    controls->setActive(false);
    panel = world.createObject("HintPanel");
    panel->setActive(false);
    text = world.createObject("HintText")->addComponent<engine::ui::Text>();
    hints = world.createObject("FirstRunHints")->addComponent<FirstRunHints>();
    hints->Controls = controls;
    hints->Panel = panel;
    hints->HintText = text;
    world.step();
  }
  engine::World world;
  engine::SceneObject* controls = nullptr;
  engine::SceneObject* panel = nullptr;
  engine::ui::Text* text = nullptr;
  FirstRunHints* hints = nullptr;
};

TEST(FirstRunHints, OneByOneAsThePlayerActsThenNeverAgain) {
  // The shown mark is a saved value, so one left by another test would keep the panel hidden here.
  engine::Prefs::deleteAll();
  {
    HintScene s;
    EXPECT_FALSE(s.panel->activeSelf()) << "nothing before the controls come on";
    s.controls->setActive(true);
    s.world.step();
    ASSERT_TRUE(s.panel->activeSelf());
    EXPECT_EQ(s.text->text, FirstRunHints::hints()[0]);
    // The axis is held for a single frame and let go; that one frame must be enough to move from
    // hint 0 to hint 1.
    s.world.input().setAxis("JoystickVertical", 1);  // the player moves
    s.world.step();
    s.world.input().setAxis("JoystickVertical", 0);
    EXPECT_EQ(s.hints->current(), 1);
    EXPECT_EQ(s.text->text, FirstRunHints::hints()[1]);
    // The extra 0.1 s is six frames at 1/60, so rounding in the wait cannot leave the old hint
    // standing.
    s.world.runFor(s.hints->HintSeconds + 0.1);  // not looking: it gives way in time
    EXPECT_EQ(s.hints->current(), 2);
    s.world.input().setButton("ShootSniper", true);
    s.world.step();
    s.world.input().setButton("ShootSniper", false);
    EXPECT_EQ(s.hints->current(), 3);
    s.world.runFor(s.hints->HintSeconds + 0.1);
    EXPECT_FALSE(s.panel->activeSelf());
    EXPECT_EQ(engine::Prefs::getInt(FirstRunHints::kShownKey), 1);
  }
  // A new world, but the saved values are kept: the mark written by the first scene is what must
  // hold the panel back.
  HintScene again;
  again.controls->setActive(true);
  again.world.runFor(1);
  EXPECT_FALSE(again.panel->activeSelf()) << "shown once";
  engine::Prefs::deleteAll();
}

TEST(FirstRunHints, SkipEndsThemAtOnceForGood) {
  engine::Prefs::deleteAll();
  HintScene s;
  s.controls->setActive(true);
  s.world.step();
  ASSERT_TRUE(s.panel->activeSelf());
  s.hints->Skip();
  s.world.step();
  EXPECT_FALSE(s.panel->activeSelf());
  EXPECT_EQ(engine::Prefs::getInt(FirstRunHints::kShownKey), 1);
  engine::Prefs::deleteAll();
}

}  // namespace
