#pragma once
// The mixer: what the speakers play over a stretch of time, as a pure function of the
// voices sounding (their clip, where in the clip they are, volume, pitch, loop, distance
// and side from the listener), the listener's volume and the game's sound switches.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

struct Voice {
  const AudioClip* clip = nullptr;
  double position = 0;  // seconds into the clip at the start of the stretch
  float volume = 1;     // the source's own volume (0 when muted)
  float pitch = 1;      // playback speed
  bool loop = false;
  bool music = false;  // obeys the music switch, else the sound switch
  float spatialBlend = 0;
  glm::vec3 offset{0};  // source position relative to the listener, in the listener's axes
};

struct MixSettings {
  int rate = 44100;          // output frames per second (stereo)
  float listenerVolume = 1;  // 0..1
  bool soundOn = true;       // the game's sound switch
  bool musicOn = true;       // the game's music switch
  float minDistance = 5;     // metres within which a 3D voice is heard at full volume
};

// How loud a 3D voice at `distance` metres is (1 within minDistance, then minDistance/d),
// blended with 1 by (1 - spatialBlend).
float distanceGain(float distance, float spatialBlend, float minDistance);

// Adds `frames` stereo frames (left, right interleaved) of every voice into `out`, which
// holds 2 * frames floats, and clamps the sum to -1..1. A voice past the end of its
// non-looping clip adds nothing.
void mix(const std::vector<Voice>& voices, const MixSettings& settings, float* out, int frames);

}  // namespace engine::audio
