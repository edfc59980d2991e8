/*
 * Checks how one shared sound manager ties together the scene's switches and sliders, the stored
 * preferences, the listener's volume and five audio sources. The fixture's manager() builds the
 * controls and sources, fills in the script's fields and only then activates the object. The tests
 * call the script's methods directly and read the result back from the sources, the listener and
 * the preferences. Sources are addressed by index, which follows the order in which the children
 * were created.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/sound/SoundManager_Script.h"

namespace {

using engine::SceneObject;

class SoundManager : public ::testing::Test {
 protected:
  SoundManager() { reset(); }
  ~SoundManager() override { reset(); }
  // Preferences and the listener's volume are process-wide, so a test that lowers the volume to
  // 0.7 would otherwise pass that on to the next one.
  static void reset() {
    engine::Prefs::deleteAll();
    engine::AudioListener::setVolume(1);
  }

  // A manager with its five child sources, switches and sliders, created in the state the
  // scene gives the switches.
  SoundManager_Script* manager(bool musicOn, bool soundOn, const std::string& name = "Sound") {
    // Each call makes new controls and points the fixture's fields at them, so after a second call
    // the fields no longer refer to the first manager's controls.
    SceneObject* settings = world.createObject("Settings");
    musicToggle = settings->addComponent<engine::ui::Toggle>();
    // Set silently and before the listener is attached, so the scene's initial state is not
    // recorded as a change.
    musicToggle->setIsOnWithoutNotify(musicOn);
    musicToggle->listeners.push_back([this](bool on) { musicChanges.push_back(on); });
    soundToggle = world.createObject("SoundToggle")->addComponent<engine::ui::Toggle>();
    soundToggle->setIsOnWithoutNotify(soundOn);
    volume = world.createObject("Volume")->addComponent<engine::ui::Slider>();
    musicVolume = world.createObject("MusicVolume")->addComponent<engine::ui::Slider>();

    // Kept inactive until its fields are set, because the script reads the switches as soon as it
    // is activated.
    SceneObject* root = world.createObjectInactive(name);
    // The order fixes the indices used by source(): 0 is Music, 2 Effects, 3 Result and 4 Rain.
    for (const char* child : {"Music", "Spare", "Effects", "Result", "Rain"}) {
      auto* s = world.createObjectInactive(child, &root->transform())
                    ->addComponent<engine::AudioSource>();
      // Keeps activation from starting a clip, so isPlaying reports what the manager's methods
      // did.
      s->playWhenEnabled = false;
    }
    auto* m = root->addComponent<SoundManager_Script>();
    m->music = musicToggle;
    m->sound = soundToggle;
    m->volumeSilder = volume;
    m->musicSilder = musicVolume;
    m->mmSound = "music_menu";
    m->buttonClick = "ui_click";
    m->dingSound = "ui_ding";
    m->rainSound = "rain_loop";
    m->levelFail = "level_fail";
    world.activateNew(*root);
    return m;
  }

  engine::World world;
  engine::ui::Toggle* musicToggle = nullptr;
  engine::ui::Toggle* soundToggle = nullptr;
  engine::ui::Slider* volume = nullptr;
  engine::ui::Slider* musicVolume = nullptr;
  std::vector<bool> musicChanges;
};

TEST_F(SoundManager, TheFirstManagerIsSharedASecondOneRemovesItself) {
  SoundManager_Script* first = manager(true, true, "First");
  EXPECT_EQ(SoundManager_Script::_instance.get(), first);
  SoundManager_Script* second = manager(true, true, "Second");
  // Right after its activation the second manager can still be returned; its absence is checked
  // after the next step, and its pointer is not used from there on.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SoundManager_Script::_instance.get(), first);
  world.step();
  EXPECT_EQ(world.find("/Second"), nullptr);
  EXPECT_EQ(SoundManager_Script::_instance.get(), first);

  // Once its scene is gone, the next scene's manager takes over.
  world.clearScene();
  // The shared handle tests false once its object is destroyed, which leaves the place free for
  // the next manager.
  EXPECT_FALSE(SoundManager_Script::_instance);
  SoundManager_Script* next = manager(true, true, "Next");
  EXPECT_EQ(SoundManager_Script::_instance.get(), next);
}

TEST_F(SoundManager, TheStoredSwitchesFollowTheScenesSwitches) {
  struct Case {
    int storedMusic;  // -1: never written
    bool musicOn, soundOn;
    int music, sound;
    bool musicSwitchAfter;
  };
  // In the third row the stored 1 and the switch that is off disagree, and both stay as they are:
  // "music" remains 1 while musicToggle remains off. "sound" has no such exception and becomes 0.
  const Case cases[] = {
      {0, true, true, 1, 1, true},     // a switch that starts on always stores 1
      {0, false, true, 0, 1, false},   // stored off and starting off: stays off
      {1, false, false, 1, 0, false},  // stored on keeps "music"; "sound" follows its switch
      {-1, false, true, 0, 1, false},
  };
  for (const Case& c : cases) {
    // The old manager has to go first; while it holds the shared instance, the manager of the next
    // case would remove itself.
    world.clearScene();
    reset();
    musicChanges.clear();
    // Stored before the manager is created, as a value from an earlier run would be.
    if (c.storedMusic >= 0) engine::Prefs::setInt("music", c.storedMusic);
    manager(c.musicOn, c.soundOn);
    world.step();  // first activation
    EXPECT_EQ(engine::Prefs::getInt("music"), c.music) << c.storedMusic << c.musicOn;
    EXPECT_EQ(engine::Prefs::getInt("sound"), c.sound) << c.storedMusic << c.soundOn;
    EXPECT_EQ(musicToggle->isOn(), c.musicSwitchAfter) << c.storedMusic << c.musicOn;
  }
}

TEST_F(SoundManager, MusicAlwaysStartsAtItsLowVolumeAndTheSlidersStoreTheirValues) {
  SoundManager_Script* m = manager(true, true);
  // Raises the music to 1 first, so that the drop to kMusicVolume when a clip starts can be seen.
  // The handler is called by hand because the fixture does not connect the sliders to it.
  musicVolume->setValue(1);
  m->changeMusic_Vol();
  EXPECT_FLOAT_EQ(m->source(0)->volume(), 1);
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("savedMusicVolume"), 1);
  m->playMusic_Sound(m->mmSound);
  EXPECT_TRUE(m->source(0)->isPlaying());
  EXPECT_EQ(m->source(0)->clip, "music_menu");
  EXPECT_FLOAT_EQ(m->source(0)->volume(), SoundManager_Script::kMusicVolume);

  volume->setValue(0.4f);
  m->changeVolume();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("savedVolume"), 0.4f);
  // The opposite direction from changeVolume: the value comes from the caller and is pushed into
  // both the slider and the listener.
  m->set_AudioListinerVolume(0.7f);
  EXPECT_FLOAT_EQ(volume->value(), 0.7f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
  m->set_AudioListinerMusic(0.2f);
  EXPECT_FLOAT_EQ(musicVolume->value(), 0.2f);
  EXPECT_FLOAT_EQ(m->source(0)->volume(), 0.2f);

  m->gp_Sound_Stop();
  EXPECT_FALSE(m->source(0)->isPlaying());
  m->gp_Sound_Resume();
  EXPECT_TRUE(m->source(0)->isPlaying());
}

TEST_F(SoundManager, OnlyTheButtonClickObeysTheSoundSwitch) {
  SoundManager_Script* m = manager(true, false);
  EXPECT_EQ(engine::Prefs::getInt("sound"), 0);
  // The click and the ding share this source, so its clip tells which of the two calls came last.
  engine::AudioSource* effects = m->source(2);
  m->buttonClickSound();
  EXPECT_EQ(effects->clip, "ui_click");  // set in any case
  EXPECT_FALSE(effects->isPlaying());
  m->dingSoundEffect();
  EXPECT_EQ(effects->clip, "ui_ding");
  EXPECT_TRUE(effects->isPlaying());

  // Changes the stored value alone; soundToggle is still off.
  engine::Prefs::setInt("sound", 1);
  m->buttonClickSound();
  EXPECT_TRUE(effects->isPlaying());
  EXPECT_EQ(effects->clip, "ui_click");

  m->levelFail_Or_CompleteSound(m->levelFail);
  EXPECT_TRUE(m->source(3)->isPlaying());
  m->Stop_levelFail_Or_CompleteSound();
  EXPECT_FALSE(m->source(3)->isPlaying());
  m->playRainMusic_Sound();
  EXPECT_EQ(m->source(4)->clip, "rain_loop");
  EXPECT_FALSE(m->source(4)->isPlaying());  // its own playing state decides
}

}  // namespace
