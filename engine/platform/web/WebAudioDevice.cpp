// The speakers of the page: mixed sound is handed to Web Audio frame by frame, each piece
// scheduled right after the one before, so the page's one thread never waits for the
// device. The audio context starts suspended until the player first touches the page (the
// browser's rule); until then, and under node, the sound is dropped and the game goes on.
#include <emscripten/emscripten.h>

#include "engine/platform/desktop/AudioDevice.h"

namespace engine::platform {

// clang-format off
EM_JS(int, korvane_audio_open, (int rate), {
  if (typeof window === 'undefined') return 0;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const audio = Module.korvaneAudio = { context: new Context({ sampleRate: rate }), next: 0 };
  // Browsers start the context only from a gesture: resume it on the first touch or key.
  const resume = () => { if (audio.context.state !== 'running') audio.context.resume(); };
  for (const type of ['pointerdown', 'touchend', 'keydown'])
    window.addEventListener(type, resume, { capture: true });
  return 1;
});

EM_JS(void, korvane_audio_queue, (const float* stereo, int frames, int rate, double maxAhead), {
  const audio = Module.korvaneAudio;
  if (!audio || audio.context.state !== 'running' || frames <= 0) return;
  const now = audio.context.currentTime;
  if (audio.next < now) audio.next = now + 0.02;
  if (audio.next - now > maxAhead) return;
  const buffer = audio.context.createBuffer(2, frames, rate);
  const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
  const samples = HEAPF32.subarray(stereo >> 2, (stereo >> 2) + frames * 2);
  for (let i = 0; i < frames; ++i) { left[i] = samples[2 * i]; right[i] = samples[2 * i + 1]; }
  const source = audio.context.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.context.destination);
  source.start(audio.next);
  audio.next += frames / rate;
});
// clang-format on

AudioDevice::AudioDevice() {
  device_ = static_cast<unsigned>(korvane_audio_open(kRate));
  started_ = device_ != 0;
  if (!started_) error_ = "no Web Audio here: the game goes on silent";
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::queue(const float* stereo, int frames) {
  if (started_) korvane_audio_queue(stereo, frames, kRate, kMaxQueuedSeconds);
}

void AudioDevice::drain() {}

void AudioDevice::callback(void*, unsigned char*, int) {}

}  // namespace engine::platform
