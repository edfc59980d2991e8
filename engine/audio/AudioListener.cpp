/*
 * Holds the master volume and pause flag in file-level variables, so they belong to no listener
 * instance and outlive them all.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeInfo.h"

namespace engine {
namespace {
float listenerVolume = 1;
bool listenerPaused = false;
}  // namespace

float AudioListener::volume() {
  return listenerVolume;
}

void AudioListener::setVolume(float volume) {
  // NaN is tested first because clamp would pass it through unchanged.
  listenerVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() {
  return listenerPaused;
}
void AudioListener::setPause(bool paused) {
  listenerPaused = paused;
}

}  // namespace engine

namespace engine {

void AudioListener::describe(TypeInfo<AudioListener>&) {}

}  // namespace engine

KORVANE_REGISTER(engine::AudioListener)
