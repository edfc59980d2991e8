/*
 * Tracks what a sound source would be playing. play, pause, unPause and stop set the playing and
 * paused flags and the position, and update moves the position by game time scaled with the pitch
 * until a non-looping clip ends. One-shots leave that state alone and are only recorded.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::setVolume(float volume) {
  // NaN is tested first because clamp would pass it through.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::effectiveVolume() const {
  if (mute) return 0;
  // Scene data may hold an out-of-range volume; it is heard clamped.
  float own = std::isnan(volume_) ? 0.0f : std::clamp(volume_, 0.0f, 1.0f);
  return own * AudioListener::volume();
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    log::info("cannot play the disabled audio source " + displayName());
    return;
  }
  // Returns before any state changes, so with an empty name the current playback goes on.
  if (clip.empty()) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::pause() {
  if (playing_) paused_ = true;
}

void AudioSource::unPause() {
  paused_ = false;
}

void AudioSource::playOneShot(const std::string& oneShotClip, float volumeScale) {
  if (!isActiveAndEnabled()) {
    log::info("cannot play a one-shot on the disabled audio source " + displayName());
    return;
  }
  if (oneShotClip.empty()) {
    log::error("playOneShot without a clip on " + displayName());
    return;
  }
  recentOneShots_.push_back(oneShotClip);
  // The 17th name pushes out the first, while the count below goes on to 17.
  if (recentOneShots_.size() > kRecentOneShots) recentOneShots_.pop_front();
  ++oneShotCount_;
  lastOneShotVolumeScale_ = volumeScale;
}

void AudioSource::enabled() {
  if (playWhenEnabled) play();
}

void AudioSource::disabled() {
  // Rewinds as well, so a source enabled again does not go on from its old position.
  stop();
}

void AudioSource::update() {
  if (!playing_ || paused_ || AudioListener::pause()) return;
  // The sign of the pitch is dropped: at -2 a step of 0.5 moves the clip 1 second forward, as at
  // 2.
  const double dt = world().deltaTime() * std::abs(static_cast<double>(pitch));
  // Pitch 0 holds the clip in place; the negated test also keeps a NaN out of time_.
  if (!(dt > 0)) return;
  const double length = std::max(0.0f, clipLength);
  time_ += dt;
  if (loop) {
    time_ = length > 0 ? std::fmod(time_, length) : 0;
  } else if (time_ + Scheduler::kTolerance >= length) {
    // A clip that ends reads as time 0, not as its length.
    stop();
  }
}

}  // namespace engine

namespace engine {

// The volume is bound to the field itself and bypasses setVolume, which is why effectiveVolume
// clamps it again.
void AudioSource::describe(TypeInfo<AudioSource>& t) {
  t.field("clip", &AudioSource::clip)
      .namesClip()
      .field("clipLength", &AudioSource::clipLength)
      .field("volume", &AudioSource::volume_)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("mute", &AudioSource::mute)
      .field("playWhenEnabled", &AudioSource::playWhenEnabled)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .operation("play", &AudioSource::play)
      .operation("stop", &AudioSource::stop)
      .operation("pause", &AudioSource::pause)
      .operation("unPause", &AudioSource::unPause);
}

}  // namespace engine

KORVANE_REGISTER(engine::AudioSource)
