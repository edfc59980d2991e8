// The cash label that follows the store, the settings panel (switches through the scene's
// sound manager, the sensitivity slider) and the menu music at start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/MenuSoundLink.h"
#include "game/menus/Setting_Panel.h"
#include "game/menus/VolumeAdjustmentScript.h"
#include "game/menus/korvane_moneyManagerScript.h"
#include "game/state/Korvane_GameConstants.h"
#include "menus_test_support.h"

namespace {

// A sound manager with the switches and operations the menus use, recording what it is
// asked to do.
class MenuTestSoundManager : public engine::Behaviour {
 public:
  // Publishes the switches, the clip name and the two operations by string, because the menus are
  // given only the manager's type name. `calls` is left out since only the tests read it.
  static void describe(engine::TypeInfo<MenuTestSoundManager>& t) {
    using S = MenuTestSoundManager;
    t.field("music", &S::music)
        .field("sound", &S::sound)
        .field("mmSound", &S::mmSound)
        .operation("playMusic_Sound", &S::playMusic_Sound)
        .operation("stopMusic_Sound", &S::stopMusic_Sound);
  }
  engine::Ref<engine::ui::Toggle> music;
  engine::Ref<engine::ui::Toggle> sound;
  // The clip the menus are expected to pass back to playMusic_Sound, recorded as "play
  // menu_theme".
  std::string mmSound = "menu_theme";
  std::vector<std::string> calls;

  void playMusic_Sound(std::string clip) { calls.push_back("play " + clip); }
  void stopMusic_Sound() { calls.push_back("stop"); }
};

}  // namespace

// Stands at global scope, between the two unnamed namespaces. The class can still be named here
// because members of an unnamed namespace stay visible in the rest of the file.
KORVANE_REGISTER(MenuTestSoundManager)

namespace {

using engine::Prefs;

TEST(CashLabel, FollowsTheStoreWithinOneSecondAtAnyFrameStep) {
  for (double step : {1.0 / 30, 1.0 / 60, 1.0 / 240}) {
    SCOPED_TRACE(step);
    menus_test::MenuWorld w(step);
    Prefs::setInt("Cash", 300);
    engine::SceneObject* label = w.hidden("Cash");
    auto* text = label->addComponent<engine::ui::Text>();
    label->addComponent<korvane_moneyManagerScript>()->MoneyText = text;
    label->setActive(true);
    EXPECT_EQ(text->text, "300") << "shown at once";
    // The store changes at 0.4 s, between two refreshes. At 0.95 s the label must still show the
    // old amount, and at 1.00 s the new one.
    w.runFor(0.4);
    Korvane_GameConstants::setCash(1450);  // the shop sold something
    w.runFor(0.55);
    EXPECT_EQ(text->text, "300") << "no refresh before the second is up";
    w.runFor(0.05);
    EXPECT_EQ(text->text, "1450");

    // Hidden it stops; shown again it refreshes at once.
    label->setActive(false);
    Korvane_GameConstants::setCash(10);
    // Two seconds would cover two refreshes if the hidden label were still counting.
    w.runFor(2);
    EXPECT_EQ(text->text, "1450");
    label->setActive(true);
    // No frame is stepped after showing the label, so the refresh has to happen during activation
    // itself.
    EXPECT_EQ(text->text, "10");
  }
}

// The panel and the sound manager hold the same two toggles, so a switch changed by a test is seen
// by both. The manager is a root object and does not depend on the panel being shown.
struct Settings : menus_test::MenuWorld {
  Settings() {
    menu_sound::managerTypeName = "MenuTestSoundManager";
    panel = hidden("SettingsPanel");
    settings = panel->addComponent<Setting_Panel>();
    musicToggle = child<engine::ui::Toggle>("Music", panel);
    soundToggle = child<engine::ui::Toggle>("Sound", panel);
    slider = child<engine::ui::Slider>("Sensitivity", panel);
    settings->music = musicToggle;
    settings->sound = soundToggle;
    settings->slidder = slider;
    manager = child<MenuTestSoundManager>("SoundManager", nullptr);
    manager->music = musicToggle;
    manager->sound = soundToggle;
  }
  // The type name is a global, so it is set back for tests that run later.
  ~Settings() { menu_sound::managerTypeName = "SoundManager_Script"; }
  // The extra frame lets start-up work finish before a test touches the controls.
  void open() {
    panel->setActive(true);
    world.step();
  }
  engine::SceneObject* panel = nullptr;
  Setting_Panel* settings = nullptr;
  engine::ui::Toggle* musicToggle = nullptr;
  engine::ui::Toggle* soundToggle = nullptr;
  engine::ui::Slider* slider = nullptr;
  MenuTestSoundManager* manager = nullptr;
};

TEST(SettingsPanel, TheMusicSwitchStoresAndStartsOrStopsTheMenuMusic) {
  Settings s;
  s.open();
  // The switch is moved silently and its handler is then called by hand, so each change reaches
  // the handler once. Despite its name, valuechangedSound handles the music switch, and
  // valuechangedMusic the sound switch.
  s.musicToggle->setIsOnWithoutNotify(true);
  s.settings->valuechangedSound(true);
  EXPECT_EQ(Prefs::getInt("music"), 1);
  s.musicToggle->setIsOnWithoutNotify(false);
  s.settings->valuechangedSound(false);
  EXPECT_EQ(Prefs::getInt("music"), 0);
  // Shows that the 0 was really written and is not just what a missing key reads as.
  EXPECT_TRUE(Prefs::hasKey("music"));
  EXPECT_EQ(s.manager->calls, (std::vector<std::string>{"play menu_theme", "stop"}));
}

TEST(SettingsPanel, TheSoundSwitchStoresTheManagersSwitchNotTheArgument) {
  Settings s;
  s.open();
  s.soundToggle->setIsOnWithoutNotify(false);
  // The argument is the opposite of the switch in both calls, so using it would store 1 here and 0
  // below.
  s.settings->valuechangedMusic(true);
  EXPECT_EQ(Prefs::getInt("sound"), 0);
  EXPECT_TRUE(Prefs::hasKey("sound"));
  s.soundToggle->setIsOnWithoutNotify(true);
  s.settings->valuechangedMusic(false);
  EXPECT_EQ(Prefs::getInt("sound"), 1);
}

TEST(SettingsPanel, WithoutASoundManagerTheSwitchesReadOffAndNothingBreaks) {
  Settings s;
  // Removed before the panel opens, so the panel never sees a manager. `s.manager` must not be
  // used after this.
  s.world.destroyImmediate(s.manager->sceneObject());
  s.open();
  s.settings->valuechangedSound(true);
  s.settings->valuechangedMusic(true);
  EXPECT_EQ(Prefs::getInt("music"), 0);
  EXPECT_EQ(Prefs::getInt("sound"), 0);
}

TEST(SettingsPanel, TheSensitivitySliderSnapsBackUnlessEditingIsOn) {
  Settings s;
  // Has to be stored before open(), because the slider takes its value when the panel is created.
  Prefs::setFloat("sensor", 0.3f);
  s.open();
  EXPECT_FLOAT_EQ(s.slider->value(), 0.3f) << "read at creation";

  s.slider->setValue(0.8f);  // a drag while editing is off
  s.world.step();
  EXPECT_FLOAT_EQ(s.slider->value(), 0.3f);
  EXPECT_FLOAT_EQ(Prefs::getFloat("sensor"), 0.3f);

  s.settings->valuechangedsens(true);
  s.slider->setValue(0.8f);
  s.world.step();
  EXPECT_FLOAT_EQ(s.slider->value(), 0.8f);
  EXPECT_FLOAT_EQ(Prefs::getFloat("sensor"), 0.8f) << "stored at once";

  s.settings->valuechangedsens(false);
  // With editing off again the slider returns to the last stored value, 0.8, and not to the 0.3 it
  // began with.
  s.slider->setValue(0.1f);
  s.world.step();
  EXPECT_FLOAT_EQ(s.slider->value(), 0.8f);
}

TEST(MenuMusic, StartsWhenTheScreenOpensOnlyWhileMusicIsOn) {
  for (int music : {0, 1}) {
    SCOPED_TRACE(music);
    Settings s;
    // Stored before the screen object is created, since the script reads it as it starts. The
    // settings panel stays closed, so any recorded call comes from the screen's script.
    Prefs::setInt("music", music);
    s.child<VolumeAdjustmentScript>("Screen", nullptr);
    s.world.step();
    EXPECT_EQ(s.manager->calls, music == 1 ? std::vector<std::string>{"play menu_theme"}
                                           : std::vector<std::string>{});
  }
}

}  // namespace
