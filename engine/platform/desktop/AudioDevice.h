#pragma once
// The speakers (SDL2 audio, 16-bit stereo at 22050 Hz): mixed sound is queued frame by
// frame and the device's thread takes it from there. When the queue runs dry the device
// thread waits a little for more before it plays silence, so that a device faster than real
// time (SDL's disk driver in tests) records what the game played without long gaps.
// Without an audio device `ok()` is false and queued sound is dropped: the game goes on
// silent.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

namespace engine::platform {

class AudioDevice {
 public:
  static constexpr int kRate = 22050;
  // Sound queued beyond this many seconds is dropped, so that a slow device never lags.
  static constexpr double kMaxQueuedSeconds = 0.5;
  // How long the device thread waits for sound before it plays silence.
  static constexpr int kWaitMilliseconds = 100;
  // How long queue() waits for a device that is behind before it drops the sound.
  static constexpr int kCatchUpMilliseconds = 250;

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool ok() const { return device_ != 0; }
  const std::string& error() const { return error_; }
  // Queues `frames` stereo frames (2 floats each, -1..1).
  void queue(const float* stereo, int frames);
  // Waits until everything queued has been taken by the device.
  void drain();

 private:
  static void callback(void* self, unsigned char* stream, int bytes);
  unsigned device_ = 0;
  bool started_ = false;
  std::string error_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<short> pending_;
};

}  // namespace engine::platform
