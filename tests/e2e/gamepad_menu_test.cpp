// The generated main menu through a game controller alone: the d-pad walks the focus along
// the menu's buttons, A opens the chapter panel, and the focus then leaves the hidden menu.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "app/automation/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopControls.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "tests/support/TempFolder.h"

namespace {

using Pad = engine::platform::GamepadState;

struct GamepadMenu : ::testing::Test {
  void SetUp() override {
    app::AppOptions options;
    options.prefsPath = (folder.path() / "prefs.json").string();
    options.scenesDir = std::string(KORVANE_SOURCE_DIR) + "/scenes";
    session = std::make_unique<app::Session>(options, out, err);
    ASSERT_TRUE(session->start(app::PrefsAccess::ReadWrite)) << err.str();
    controls.setWindowSize({1280, 720});
    pad.connected = true;
  }
  void TearDown() override { session->finish(); }
  engine::World& world() { return session->world(); }
  void frame() {
    controls.gamepad(pad);
    controls.apply(world());
    world().step();
  }
  // A button pressed in one frame and let go in the next.
  void press(bool Pad::*button) {
    pad.*button = true;
    frame();
    pad.*button = false;
    frame();
  }
  std::string focused() {
    const auto* b = world().system<engine::ui::PointerInput>().focusedButton();
    return b ? app::automation::objectPath(*b->sceneObject()) : std::string("none");
  }
  bool shown(const std::string& path) {
    engine::SceneObject* g = app::automation::findObject(world(), path);
    return g && g->activeInHierarchy();
  }
  korvane_test::TempFolder folder;
  std::ostringstream out, err;
  std::unique_ptr<app::Session> session;
  engine::platform::DesktopControls controls;
  Pad pad;
};

TEST_F(GamepadMenu, TheDpadWalksTheMainMenuAndAOpensTheChapterPanel) {
  ASSERT_TRUE(world().loadSceneNow(world().buildIndexOf("KorvaneMainMenu")));
  frame();
  // The first press takes the button nearest the middle of the screen.
  press(&Pad::down);
  EXPECT_EQ(focused(), "/Canvas/MainPanel/ShopButton");
  // Down the middle column to its last button, then back up to PLAY.
  for (const char* name : {"SkinsButton", "SettingsButton", "IntroButton", "ExitButton"}) {
    press(&Pad::down);
    EXPECT_EQ(focused(), std::string("/Canvas/MainPanel/") + name);
  }
  for (int i = 0; i < 5; ++i) press(&Pad::up);
  EXPECT_EQ(focused(), "/Canvas/MainPanel/PlayButton");
  press(&Pad::a);
  EXPECT_TRUE(shown("/Canvas/ChapterPanel")) << "A did not click PLAY";
  EXPECT_FALSE(shown("/Canvas/MainPanel"));
  // The hidden menu's buttons take the focus no more; the chapter panel's do.
  press(&Pad::down);
  EXPECT_EQ(focused().rfind("/Canvas/ChapterPanel/", 0), 0u) << focused();
  for (bool Pad::*b : {&Pad::left, &Pad::down, &Pad::right, &Pad::up, &Pad::up}) {
    press(b);
    EXPECT_NE(focused(), "none");
    EXPECT_NE(focused().rfind("/Canvas/MainPanel/", 0), 0u) << "a hidden button: " << focused();
  }
}

}  // namespace
