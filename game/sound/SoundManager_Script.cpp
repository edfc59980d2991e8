/*
 * Turns named requests into clips on the child audio sources and keeps the switches and volumes in
 * the preferences store. The sound methods get their audio source from source, directly or by way
 * of playOn, and play nothing when it returns nullptr. A source holds one clip at a time, so
 * effects sharing a child position replace each other. created stores the switches before started
 * and buttonClickSound read them back. Volume runs both ways: the change methods go from slider to
 * audio and store, the set_ methods from a given value to audio and slider.
 */
#include "game/sound/SoundManager_Script.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

KORVANE_REGISTER(SoundManager_Script)

void SoundManager_Script::describe(engine::TypeInfo<SoundManager_Script>& t) {
  using M = SoundManager_Script;
  // Each namesClip() belongs to the field just before it and marks that string as a clip name,
  // which is how the content check finds the clips set by scenes. A new clip field needs its own
  // call.
  t.field("volumeSilder", &M::volumeSilder)
      .field("musicSilder", &M::musicSilder)
      .field("mmSound", &M::mmSound)
      .namesClip()
      .field("gpSound_2", &M::gpSound_2)
      .namesClip()
      .field("gpSound", &M::gpSound)
      .namesClip()
      .field("buttonClick", &M::buttonClick)
      .namesClip()
      .field("levelFail", &M::levelFail)
      .namesClip()
      .field("levelComplete", &M::levelComplete)
      .namesClip()
      .field("dingSound", &M::dingSound)
      .namesClip()
      .field("engineSound", &M::engineSound)
      .namesClip()
      .field("slidingsound", &M::slidingsound)
      .namesClip()
      .field("countdown", &M::countdown)
      .namesClip()
      .field("deathsound", &M::deathsound)
      .namesClip()
      .field("rainSound", &M::rainSound)
      .namesClip()
      .field("cashCollectSound", &M::cashCollectSound)
      .namesClip()
      .field("characterSound", &M::characterSound)
      .namesClip()
      .field("startEngine", &M::startEngine)
      .namesClip()
      .field("startRace", &M::startRace)
      .namesClip()
      .field("music", &M::music)
      .field("sound", &M::sound)
      .operation("playMusic_Sound", &M::playMusic_Sound)
      .operation("stopMusic_Sound", &M::stopMusic_Sound)
      .operation("gp_Sound_Stop", &M::gp_Sound_Stop)
      .operation("gp_Sound_Resume", &M::gp_Sound_Resume)
      .operation("changeVolume", &M::changeVolume)
      .operation("changeMusic_Vol", &M::changeMusic_Vol)
      .operation("set_AudioListinerVolume", &M::set_AudioListinerVolume)
      .operation("set_AudioListinerMusic", &M::set_AudioListinerMusic)
      .operation("playRainMusic_Sound", &M::playRainMusic_Sound)
      .operation("buttonClickSound", &M::buttonClickSound)
      .operation("dingSoundEffect", &M::dingSoundEffect)
      .operation("EngineSoundEffect", &M::EngineSoundEffect)
      .operation("CountDownEffect", &M::CountDownEffect)
      .operation("DeathSoundEffect", &M::DeathSoundEffect)
      .operation("slidingClickSound", &M::slidingClickSound)
      .operation("cashAddupSound", &M::cashAddupSound)
      .operation("CharacterSelectSound", &M::CharacterSelectSound)
      .operation("CharacterSelectSoundStop", &M::CharacterSelectSoundStop)
      .operation("StartEngineSound", &M::StartEngineSound)
      .operation("RaceStartSoundEffect", &M::RaceStartSoundEffect)
      .operation("levelFail_Or_CompleteSound", &M::levelFail_Or_CompleteSound)
      .operation("Stop_levelFail_Or_CompleteSound", &M::Stop_levelFail_Or_CompleteSound);
}

void SoundManager_Script::created() {
  if (!_instance) {
    _instance = this;
  } else if (_instance.get() != this) {
    world().destroy(sceneObject());
  }
  // The switches decide what is stored: a scene that lacks them would silence the clicks.
  if (!music || !sound)
    engine::log::error(sceneObject()->path() + ": SoundManager_Script: the " +
                       (!music ? "music" : "sound") + " switch is not set in the scene");
  // Music counts as on when either the switch or the stored value says so: switch on with 0 stored
  // gives 1, and switch off with 1 stored stays 1. Without a switch the stored value alone
  // decides.
  const bool musicOn = (music && music->isOn()) || engine::Prefs::getInt(kMusicKey) != 0;
  engine::Prefs::setInt(kMusicKey, musicOn ? 1 : 0);
  // Unlike music, the earlier stored value plays no part: a missing or off switch stores 0.
  engine::Prefs::setInt(kSoundKey, sound && sound->isOn() ? 1 : 0);
}

void SoundManager_Script::started() {
  // Like a tap: the switch's change notification reaches the settings panel.
  if (engine::Prefs::getInt(kMusicKey) == 0 && music) music->setIsOn(false);
}

// Looks the child up on each call, so the order of the children in the scene is what ties a
// position to its role. With three children, positions 0 to 2 can be found and kResultSource (3)
// gives nullptr, as does a child without an audio source.
engine::AudioSource* SoundManager_Script::source(int position) const {
  const engine::Transform* t = transform();
  if (position < 0 || static_cast<std::size_t>(position) >= t->childCount()) return nullptr;
  return t->child(static_cast<std::size_t>(position))
      ->sceneObject()
      ->getComponent<engine::AudioSource>();
}

void SoundManager_Script::playOn(int position, const std::string& clip) {
  engine::AudioSource* s = source(position);
  if (!s) return;
  s->clip = clip;
  s->play();
}

void SoundManager_Script::playMusic_Sound(std::string clip) {
  engine::AudioSource* s = source(kMusicSource);
  if (!s) return;
  s->clip = std::move(clip);
  s->play();
  // Replaces whatever volume changeMusic_Vol or set_AudioListinerMusic gave this source, so each
  // new track starts at 0.08 again.
  s->setVolume(kMusicVolume);
}

void SoundManager_Script::stopMusic_Sound() {
  if (engine::AudioSource* s = source(kMusicSource)) s->stop();
}

void SoundManager_Script::gp_Sound_Stop() {
  stopMusic_Sound();
}

void SoundManager_Script::gp_Sound_Resume() {
  // Plays the clip the source still holds, since stopMusic_Sound does not clear it.
  if (engine::AudioSource* s = source(kMusicSource)) s->play();
}

void SoundManager_Script::changeVolume() {
  if (!volumeSilder) return;
  const float v = volumeSilder->value();
  // This sets the listener's volume, which is the overall one, whereas changeMusic_Vol touches
  // only the music source.
  engine::AudioListener::setVolume(v);
  engine::Prefs::setFloat(kVolumeKey, v);
}

void SoundManager_Script::changeMusic_Vol() {
  if (!musicSilder) return;
  const float v = musicSilder->value();
  if (engine::AudioSource* s = source(kMusicSource)) s->setVolume(v);
  // The value is stored even when the scene has no music source.
  engine::Prefs::setFloat(kMusicVolumeKey, v);
}

void SoundManager_Script::set_AudioListinerVolume(float v) {
  engine::AudioListener::setVolume(v);
  if (volumeSilder) volumeSilder->setValue(v);
}

void SoundManager_Script::set_AudioListinerMusic(float v) {
  if (engine::AudioSource* s = source(kMusicSource)) s->setVolume(v);
  if (musicSilder) musicSilder->setValue(v);
}

void SoundManager_Script::playRainMusic_Sound() {
  engine::AudioSource* s = source(kRainSource);
  if (!s) return;
  s->clip = rainSound;
  s->setVolume(1.0f);
}

void SoundManager_Script::buttonClickSound() {
  engine::AudioSource* s = source(kEffectSource);
  if (!s) return;
  s->clip = buttonClick;
  // The switch is read at each click, so a change counts from the next one. Only the exact value 1
  // plays; the clip is replaced either way.
  if (engine::Prefs::getInt(kSoundKey) == 1) s->play();
}

void SoundManager_Script::dingSoundEffect() {
  playOn(kEffectSource, dingSound);
}
void SoundManager_Script::EngineSoundEffect() {
  playOn(kEffectSource, engineSound);
}
void SoundManager_Script::CountDownEffect() {
  playOn(kEffectSource, countdown);
}
void SoundManager_Script::DeathSoundEffect() {
  playOn(kEffectSource, deathsound);
}
void SoundManager_Script::slidingClickSound() {
  playOn(kEffectSource, slidingsound);
}
void SoundManager_Script::cashAddupSound() {
  playOn(kEffectSource, cashCollectSound);
}
void SoundManager_Script::CharacterSelectSound() {
  playOn(kEffectSource, characterSound);
}

void SoundManager_Script::CharacterSelectSoundStop() {
  engine::AudioSource* s = source(kEffectSource);
  if (!s) return;
  s->clip = characterSound;
  // Stops whatever effect was last started on the shared source, not just the character sound.
  s->stop();
}

void SoundManager_Script::StartEngineSound() {
  playOn(kEffectSource, startEngine);
}

void SoundManager_Script::RaceStartSoundEffect() {
  playOn(kEffectSource, startRace);
  engine::log::info("race start");
}

void SoundManager_Script::levelFail_Or_CompleteSound(std::string clip) {
  // The caller picks the clip. Position 3 is separate from the effects, so a click or ding does
  // not replace the result sound.
  playOn(kResultSource, clip);
}

void SoundManager_Script::Stop_levelFail_Or_CompleteSound() {
  if (engine::AudioSource* s = source(kResultSource)) s->stop();
}
