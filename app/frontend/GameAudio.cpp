/*
 * Mixes the world's sound for each frame and hands it to the audio device, holding the clips, the
 * mixer and the device together behind one private struct.
 */
#include "app/frontend/GameAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundStage.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/AudioDevice.h"
#include "engine/prefs/Prefs.h"

namespace app::frontend {

std::string defaultSoundsFolder() {
#ifdef KORVANE_DEFAULT_SOUNDS
  return KORVANE_DEFAULT_SOUNDS;
#else
  return "assets/sounds";
#endif
}

// The bank must stay declared ahead of the stage, which is built from it: members are constructed
// in declaration order and destroyed in reverse.
struct GameAudio::Parts {
  explicit Parts(const std::string& folder) : bank(folder), stage(bank) {}
  engine::audio::ClipBank bank;
  engine::audio::SoundStage stage;
  engine::platform::AudioDevice device;
};

namespace {
bool switchOn(const char* key) {
  return !engine::Prefs::hasKey(key) || engine::Prefs::getFloat(key, 1) != 0;
}
}  // namespace

GameAudio::GameAudio(const std::string& soundsFolder)
    : parts_(std::make_unique<Parts>(soundsFolder)) {
  if (!parts_->device.ok()) engine::log::info(parts_->device.error() + "; the game goes on silent");
}

// Defined here because the unique_ptr needs the complete Parts type to delete it.
GameAudio::~GameAudio() = default;

bool GameAudio::hasDevice() const {
  return parts_->device.ok();
}

void GameAudio::frame(engine::World& world, double realSeconds) {
  engine::audio::MixSettings settings;
  settings.rate = engine::platform::AudioDevice::kRate;
  settings.listenerVolume = engine::AudioListener::volume();
  // Both switches are read again every frame, so a changed setting takes effect with the next mix.
  settings.soundOn = switchOn("game Sound");
  settings.musicOn = switchOn("game Music");
  const std::vector<float> sound = parts_->stage.render(world, settings, realSeconds);
  // The device is given half the number of floats: 960 values are queued as 480.
  parts_->device.queue(sound.data(), int(sound.size() / 2));
}

void GameAudio::drain() {
  parts_->device.drain();
}

}  // namespace app::frontend
