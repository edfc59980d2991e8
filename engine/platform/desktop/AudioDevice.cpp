/*
 * Plays queued stereo sound through an SDL device. queue converts float samples to 16-bit ones in
 * pending_, and SDL's audio thread takes them out in callback; mutex_ guards the samples, and
 * changed_ wakes whichever side is waiting. A failed start leaves its reason in error_, and
 * without a device queue and drain return at once.
 */
#include "engine/platform/desktop/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace engine::platform {

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = std::string("no audio: ") + SDL_GetError();
    return;
  }
  // Set only after success, so the destructor shuts down just what was started.
  started_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &AudioDevice::callback;
  want.userdata = this;
  // The final 0 allows no format changes, so SDL converts if needed and callback can rely on
  // 16-bit stereo.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    error_ = std::string("no audio device: ") + SDL_GetError();
    return;
  }
  // SDL opens devices paused; this starts the callbacks.
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  // Closing ends the callbacks before the members they use are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::callback(void* self, unsigned char* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  auto* out = reinterpret_cast<short*>(stream);
  const std::size_t wanted = std::size_t(bytes) / sizeof(short);
  std::unique_lock lock(device.mutex_);
  device.changed_.wait_for(lock, std::chrono::milliseconds(kWaitMilliseconds),
                           [&] { return device.pending_.size() >= wanted; });
  const std::size_t n = std::min(wanted, device.pending_.size());
  std::copy_n(device.pending_.begin(), n, out);
  device.pending_.erase(device.pending_.begin(), device.pending_.begin() + std::ptrdiff_t(n));
  // After the short wait any shortfall is filled with silence, since SDL expects the whole buffer
  // to be written.
  std::fill(out + n, out + wanted, short{0});
  lock.unlock();
  device.changed_.notify_all();
}

void AudioDevice::queue(const float* stereo, int frames) {
  if (!device_ || frames <= 0) return;
  {
    // A device that is behind gets a moment to catch up (its thread may simply not have run
    // yet on a busy machine); only sound it still cannot take is dropped.
    std::unique_lock lock(mutex_);
    // Two samples per frame. The limit is checked before adding, so one call may go past it.
    const std::size_t most = std::size_t(kMaxQueuedSeconds * kRate) * 2;
    changed_.wait_for(lock, std::chrono::milliseconds(kCatchUpMilliseconds),
                      [&] { return pending_.size() <= most; });
    if (pending_.size() > most) return;
    for (int i = 0; i < frames * 2; ++i)
      pending_.push_back(
          static_cast<short>(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f)));
  }
  changed_.notify_all();
}

void AudioDevice::drain() {
  if (!device_) return;
  std::unique_lock lock(mutex_);
  // Empty means the callback has taken the last samples, not that they have been heard. The limit
  // keeps a stalled device from blocking the caller for good.
  changed_.wait_for(lock, std::chrono::seconds(5), [&] { return pending_.empty(); });
}

}  // namespace engine::platform
