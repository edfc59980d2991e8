/*
 * Moves a playing clip, and during a cross-fade a second one, along by the world's delta time.
 * play and crossFade look the name up before they touch any state; then startClip sets the new
 * clip and update carries its time on until it ends. fadingOut_ marks a running fade, so endFade
 * clears it together with the fade's times.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Moves a clip's time on by `dt`; false once a non-looping clip has reached its end.
bool advanceClip(const AnimationClipInfo* info, double& time, double dt) {
  if (!info) return false;
  const double length = std::max(0.0f, info->length);
  time += dt;
  if (info->loop) {
    // A zero-length loop stays at 0, as fmod by 0 would give NaN. With length 2, time 1.9 and a
    // step of 0.3 wrap to 0.2.
    time = length > 0 ? std::fmod(time, length) : 0;
    return true;
  }
  // Summed steps can fall a hair short of the length; the tolerance ends the clip now rather than
  // a step later.
  if (time + Scheduler::kTolerance >= length) {
    time = length;
    return false;
  }
  return true;
}

}  // namespace

// The pointer leads into `clips`, so it must not be kept across a change to that list. With
// duplicate names the first wins.
const AnimationClipInfo* Animation::findClip(const std::string& name) const {
  for (const AnimationClipInfo& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const AnimationClipInfo* Animation::require(const std::string& name) const {
  const AnimationClipInfo* info = findClip(name);
  if (!info) log::error("animation clip \"" + name + "\" not found on " + displayName());
  return info;
}

bool Animation::isPlaying(const std::string& name) const {
  if (name.empty()) return false;
  return (playing_ && current_ == name) || fadingOut_ == name;
}

float Animation::fadeWeight() const {
  if (fadingOut_.empty() || fadeLength_ <= 0) return 1;
  return static_cast<float>(std::clamp(fadeElapsed_ / fadeLength_, 0.0, 1.0));
}

void Animation::startClip(const std::string& name) {
  playing_ = true;
  current_ = name;
  time_ = 0;
}

void Animation::endFade() {
  fadingOut_.clear();
  fadeOutTime_ = fadeLength_ = fadeElapsed_ = 0;
}

bool Animation::play(const std::string& name) {
  if (!require(name)) return false;
  // Comes before the test below, so playing the current clip again ends a fade but keeps the
  // clip's time.
  endFade();
  if (!(playing_ && current_ == name)) startClip(name);
  return true;
}

bool Animation::crossFade(const std::string& name, float fadeLength) {
  if (!require(name)) return false;
  if (playing_ && current_ == name) return true;
  // Written as a negation so that a NaN length, too, switches at once.
  if (!playing_ || !(fadeLength > 0)) return play(name);
  // The clip fading in replaces whatever was fading out before.
  fadingOut_ = current_;
  // Saved before startClip sets time_ to 0.
  fadeOutTime_ = time_;
  fadeLength_ = fadeLength;
  fadeElapsed_ = 0;
  startClip(name);
  return true;
}

void Animation::stop() {
  playing_ = false;
  current_.clear();
  time_ = 0;
  endFade();
}

void Animation::enabled() {
  if (playAutomatically && !clip.empty() && !playing_) play(clip);
}

void Animation::update() {
  const double dt = world().deltaTime();
  if (dt <= 0) return;
  if (!fadingOut_.empty()) {
    fadeElapsed_ += dt;
    bool outPlaying = advanceClip(findClip(fadingOut_), fadeOutTime_, dt);
    // A fade also ends with its outgoing clip: one of 2 seconds from a non-looping clip with 0.5
    // left lasts 0.5, and fadeWeight then jumps to 1.
    if (!outPlaying || fadeElapsed_ + Scheduler::kTolerance >= fadeLength_) endFade();
  }
  if (playing_ && !advanceClip(findClip(current_), time_, dt)) {
    // A non-looping clip that reached its end stops (a clip removed from the list, too).
    playing_ = false;
    current_.clear();
    time_ = 0;
    // A clip shorter than its own fade-in takes the outgoing clip down with it.
    endFade();
  }
}

}  // namespace engine

namespace engine {

void AnimationClipInfo::describe(TypeInfo<AnimationClipInfo>& t) {
  t.field("name", &AnimationClipInfo::name)
      .field("length", &AnimationClipInfo::length)
      .field("loop", &AnimationClipInfo::loop);
}

}  // namespace engine

KORVANE_REGISTER(engine::AnimationClipInfo)

namespace engine {

void Animation::describe(TypeInfo<Animation>& t) {
  t.field("clips", &Animation::clips)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .operation("play", &Animation::play)
      .operation("stop", &Animation::stop);
}

}  // namespace engine

KORVANE_REGISTER(engine::Animation)
