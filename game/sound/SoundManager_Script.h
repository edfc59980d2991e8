#pragma once
// The scene's music and effect player. It plays through the audio sources of its own child
// objects, by child position: 0 music, 1 unused, 2 interface and event effects, 3 the level
// result, 4 rain ambience. It holds the music and sound switches (toggles of the settings
// panel) and the overall and music volume sliders, and stores the switches as "music" and
// "sound" (ints 0/1) and the volumes as "savedVolume" and "savedMusicVolume" (floats, never
// read back). The first manager of a scene becomes the shared `_instance`; a second one in
// the same scene removes itself at the end of the frame.
//
// Only buttonClickSound obeys the sound switch; every other effect always plays. The scene
// must set both switches (a prefab's instance sets them on the SoundManager_Script entry);
// a manager created without them logs an error and stores their state as off.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
template <class T>
class TypeInfo;
class AudioSource;
namespace ui {
class Slider;
class Toggle;
}  // namespace ui
}  // namespace engine

class SoundManager_Script : public engine::Behaviour {
 public:
  static constexpr const char* kMusicKey = "music";
  static constexpr const char* kSoundKey = "sound";
  static constexpr const char* kVolumeKey = "savedVolume";
  static constexpr const char* kMusicVolumeKey = "savedMusicVolume";
  static constexpr float kMusicVolume = 0.08f;  // every playMusic_Sound starts at this volume
  // Child positions of the sources.
  static constexpr int kMusicSource = 0;
  static constexpr int kEffectSource = 2;
  static constexpr int kResultSource = 3;
  static constexpr int kRainSource = 4;

  static void describe(engine::TypeInfo<SoundManager_Script>& t);

  // The shared instance; empty until the first manager is created and once it is destroyed.
  static inline engine::Ref<SoundManager_Script> _instance;

  engine::Ref<engine::ui::Slider> volumeSilder;
  engine::Ref<engine::ui::Slider> musicSilder;
  std::string mmSound, gpSound_2, gpSound;
  std::string buttonClick, levelFail, levelComplete, dingSound, engineSound, slidingsound,
      countdown, deathsound, rainSound, cashCollectSound, characterSound, startEngine, startRace;
  engine::Ref<engine::ui::Toggle> music;
  engine::Ref<engine::ui::Toggle> sound;

  void playMusic_Sound(std::string clip);
  void stopMusic_Sound();
  void gp_Sound_Stop();
  void gp_Sound_Resume();
  void changeVolume();
  void changeMusic_Vol();
  void set_AudioListinerVolume(float v);
  void set_AudioListinerMusic(float v);
  void playRainMusic_Sound();

  void buttonClickSound();
  void dingSoundEffect();
  void EngineSoundEffect();
  void CountDownEffect();
  void DeathSoundEffect();
  void slidingClickSound();
  void cashAddupSound();
  void CharacterSelectSound();
  void CharacterSelectSoundStop();
  void StartEngineSound();
  void RaceStartSoundEffect();
  void levelFail_Or_CompleteSound(std::string clip);
  void Stop_levelFail_Or_CompleteSound();

  // The audio source of a child position (nullptr when the scene lacks it).
  engine::AudioSource* source(int position) const;

 protected:
  void created() override;
  void started() override;

 private:
  // Sets the clip of a source and plays it from the start.
  void playOn(int position, const std::string& clip);
};
