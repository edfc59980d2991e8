// The HUD editor, through screen touches on a small touch-controls root: a control dragged,
// made bigger and faded keeps that layout after a restart (a new scene from the same store),
// where its button answers at the new place; reset brings the scene's layout back.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/combat/ControlLayout.h"
#include "game/combat/HudEditor.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchControls.h"

namespace {

using kits::touch::TouchControls;

// The root and its fire button, 200 px wide, centred 220 px left of the right edge, 230 up.
struct ControlsScene {
  ControlsScene() {
    world.setScreenSize({1920, 1080});
    world.setFrameStep(1.0 / 60);
    root = world.createObject("TouchControls");
    root->setActive(false);
    auto* rootRect = root->addComponent<engine::ui::UiRect>();
    rootRect->size = {1920, 1080};
    layout = root->addComponent<ControlLayout>();
    editor = root->addComponent<HudEditor>();
    editor->Layout = layout;
    fire = world.createObject("FireButton", &root->transform());
    rect = fire->addComponent<engine::ui::UiRect>();
    rect->anchor = {1, 0};
    rect->position = {-220, 230};
    rect->size = {200, 200};
    image = fire->addComponent<engine::ui::Image>();
    fire->addComponent<kits::touch::TouchButton>()->ButtonName = "ShootSniper";
    root->setActive(true);
    world.step();
  }
  void touch(int finger, engine::TouchPhase phase, glm::vec2 at) {
    world.input().queueTouch(finger, phase, at);
    world.step();
  }
  bool firesAt(glm::vec2 at) {
    touch(9, engine::TouchPhase::Began, at);
    const bool held = TouchControls::button(world, "ShootSniper");
    touch(9, engine::TouchPhase::Ended, at);
    return held;
  }
  engine::World world;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* fire = nullptr;
  engine::ui::UiRect* rect = nullptr;
  engine::ui::Image* image = nullptr;
  ControlLayout* layout = nullptr;
  HudEditor* editor = nullptr;
};

TEST(HudEditor, ADraggedResizedFadedControlKeepsItsPlaceAfterARestartAndResetRestoresIt) {
  engine::Prefs::deleteAll();
  {
    ControlsScene s;
    EXPECT_TRUE(s.firesAt({1700, 230}));
    s.editor->BeginEdit();
    s.touch(1, engine::TouchPhase::Began, {1700, 230});
    EXPECT_EQ(s.editor->selected(), "FireButton");
    s.touch(1, engine::TouchPhase::Moved, {1400, 330});
    s.touch(1, engine::TouchPhase::Ended, {1400, 330});
    s.editor->Bigger();
    s.editor->Fade();
    EXPECT_FLOAT_EQ(s.rect->position.x, -520) << "shown at once";
    s.editor->Done();
  }
  {
    ControlsScene restarted;
    EXPECT_FLOAT_EQ(restarted.rect->position.x, -520);
    EXPECT_FLOAT_EQ(restarted.rect->position.y, 330);
    EXPECT_FLOAT_EQ(restarted.rect->size.x, 220);
    EXPECT_FLOAT_EQ(restarted.image->color.a, 0.6f);
    EXPECT_TRUE(restarted.firesAt({1400, 330})) << "the button answers at its new place";
    EXPECT_FALSE(restarted.firesAt({1700, 150}));
    restarted.editor->ResetLayout();
    EXPECT_FLOAT_EQ(restarted.rect->position.x, -220);
    EXPECT_FLOAT_EQ(restarted.rect->size.x, 200);
    EXPECT_FLOAT_EQ(restarted.image->color.a, 1);
    EXPECT_FALSE(engine::Prefs::hasKey("hudLayout"));
  }
  ControlsScene afterReset;
  EXPECT_FLOAT_EQ(afterReset.rect->position.x, -220);
  EXPECT_TRUE(afterReset.firesAt({1700, 230}));
  engine::Prefs::deleteAll();
}

TEST(HudEditor, AStoredLayoutThatIsNotJsonLeavesTheScenesLayout) {
  engine::Prefs::deleteAll();
  engine::Prefs::setString("hudLayout", "{not json");
  ControlsScene s;
  EXPECT_FLOAT_EQ(s.rect->position.x, -220);
  EXPECT_TRUE(s.firesAt({1700, 230}));
  engine::Prefs::deleteAll();
}

// While editing, a finger that drags a control, and the named input of a key or a gamepad,
// press nothing; after Done the control answers again.
TEST(HudEditor, WhileEditingTheControlsRegisterNoPresses) {
  engine::Prefs::deleteAll();
  ControlsScene s;
  s.editor->BeginEdit();
  s.touch(1, engine::TouchPhase::Began, {1700, 230});
  EXPECT_EQ(s.editor->selected(), "FireButton");
  EXPECT_FALSE(TouchControls::button(s.world, "ShootSniper")) << "the drag fired";
  EXPECT_FALSE(TouchControls::buttonDown(s.world, "ShootSniper"));
  s.touch(1, engine::TouchPhase::Ended, {1700, 230});
  s.world.input().setButton("ShootSniper", true);  // a key or the right trigger
  s.world.step();
  EXPECT_FALSE(TouchControls::button(s.world, "ShootSniper")) << "the named input fired";
  s.world.input().setButton("ShootSniper", false);
  s.world.step();
  s.editor->Done();
  EXPECT_TRUE(s.firesAt({1700, 230}));
  engine::Prefs::deleteAll();
}

}  // namespace
