/*
 * Adds each audible voice into an interleaved stereo buffer, then limits the sum once. A voice
 * passes the sound switches, gets a gain from volume and distance, is panned by its side, and is
 * resampled to the output rate by linear interpolation. Nothing is kept between calls, so the
 * caller supplies each voice's new position and a buffer with its starting contents.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine::audio {

// With minDistance 5, distance 10 and blend 0.5, the falloff is 0.5 and the gain 0.5 + 0.5 * 0.5 =
// 0.75.
float distanceGain(float distance, float spatialBlend, float minDistance) {
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  // The floor keeps the divisor positive and lets distance 0 take the full-volume branch.
  const float near = std::max(minDistance, 1e-3f);
  const float falloff = distance <= near ? 1.0f : near / distance;
  return 1 - blend + blend * falloff;
}

void mix(const std::vector<Voice>& voices, const MixSettings& settings, float* out, int frames) {
  if (frames <= 0 || settings.rate <= 0) return;
  const float master = std::clamp(settings.listenerVolume, 0.0f, 1.0f);
  for (const Voice& v : voices) {
    if (!v.clip || v.clip->samples.empty() || !(v.pitch > 0)) continue;
    if (v.music ? !settings.musicOn : !settings.soundOn) continue;
    const float distance = glm::length(v.offset);
    float gain = std::clamp(v.volume, 0.0f, 1.0f) * master *
                 distanceGain(distance, v.spatialBlend, settings.minDistance);
    if (gain <= 0) continue;
    // Equal-power pan towards the side the voice is on.
    const float side = distance > 1e-4f ? std::clamp(v.offset.x / distance, -1.0f, 1.0f) : 0.0f;
    const float pan = side * std::clamp(v.spatialBlend, 0.0f, 1.0f) * 0.7f;
    // Pan 0 gives a quarter of pi, where both sides get exactly the gain. Pan 0.7 gives about 0.33
    // left and 1.38 right, so the far side is never silent.
    const float angle = (pan + 1) * 0.25f * 3.14159265f;
    const float left = gain * std::cos(angle) * 1.41421356f,
                right = gain * std::sin(angle) * 1.41421356f;
    const std::vector<float>& s = v.clip->samples;
    const double length = double(s.size());
    // Clip samples per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz steps by 0.5.
    const double step = double(v.pitch) * v.clip->rate / settings.rate;
    double at = v.position * v.clip->rate;
    // The second fmod brings a negative position into range: -1 in a clip of 4 samples becomes 3.
    if (v.loop) at = std::fmod(std::fmod(at, length) + length, length);
    for (int i = 0; i < frames; ++i, at += step) {
      if (at >= length) {
        if (!v.loop) break;
        at = std::fmod(at, length);
      }
      if (at < 0) continue;
      const auto i0 = static_cast<std::size_t>(at);
      // The last sample blends into the first when looping, which keeps the seam smooth, and into
      // itself otherwise.
      const std::size_t i1 = i0 + 1 < s.size() ? i0 + 1 : (v.loop ? 0 : i0);
      const float t = float(at - double(i0));
      const float sample = s[i0] + (s[i1] - s[i0]) * t;
      out[2 * i] += sample * left;
      out[2 * i + 1] += sample * right;
    }
  }
  // Limiting waits for the full sum, since loud voices of opposite sign may cancel out.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::audio
