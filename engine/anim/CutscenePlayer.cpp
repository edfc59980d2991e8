/*
 * Moves a playhead along by game time and fires the cues it reaches. play sorts the cue indices
 * into order_, and fireUpTo walks nextCue_ through them until a cue lies ahead. A cue's action may
 * call back into the player, so the state is tested again after firing.
 */
#include "engine/anim/CutscenePlayer.h"

#include <algorithm>
#include <numeric>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

KORVANE_REGISTER(engine::TimelineCue)
KORVANE_REGISTER(engine::CutscenePlayer)

namespace engine {
namespace {
// Lets a cue at 2.0 fire when the summed time is 1.9999999.
constexpr double kTolerance = 1e-6;
}

void TimelineCue::describe(TypeInfo<TimelineCue>& t) {
  t.field("time", &TimelineCue::time).field("action", &TimelineCue::action);
}

void CutscenePlayer::describe(TypeInfo<CutscenePlayer>& t) {
  t.field("timeline", &CutscenePlayer::timeline)
      .field("duration", &CutscenePlayer::duration)
      .field("playWhenEnabled", &CutscenePlayer::playWhenEnabled)
      .field("loop", &CutscenePlayer::loop)
      .field("cues", &CutscenePlayer::cues)
      .operation("Play", &CutscenePlayer::play)
      .operation("Pause", &CutscenePlayer::pause)
      .operation("Resume", &CutscenePlayer::resume)
      .operation("Stop", &CutscenePlayer::stop);
}

void CutscenePlayer::enabled() {
  if (playWhenEnabled) play();
}

void CutscenePlayer::play() {
  order_.resize(cues.size());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  // Sorts indices, so `cues` keeps its order; being stable, it fires cues of equal time as listed.
  // Times 3, 1, 1 give the order 1, 2, 0.
  std::stable_sort(order_.begin(), order_.end(),
                   [this](std::size_t a, std::size_t b) { return cues[a].time < cues[b].time; });
  playing_ = true;
  paused_ = false;
  time_ = 0;
  nextCue_ = 0;
}

void CutscenePlayer::pause() {
  if (playing_) paused_ = true;
}

void CutscenePlayer::resume() {
  if (!playing_) {
    play();
    return;
  }
  paused_ = false;
}

void CutscenePlayer::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  nextCue_ = 0;
}

void CutscenePlayer::fireUpTo(double t) {
  while (nextCue_ < order_.size() && playing_) {
    const std::size_t index = order_[nextCue_];
    // The order dates from the last play; `cues` may have become shorter since.
    if (index >= cues.size() || cues[index].time > t + kTolerance) break;
    // Counted before firing, so that the 0 set by a play or stop inside the action stands.
    ++nextCue_;
    // A cue may stop, pause or destroy this player; copy the binding first.
    ui::Binding action = cues[index].action;
    ui::fire(action, *this);
    if (destroyPending()) return;
  }
}

void CutscenePlayer::update() {
  if (!isPlaying()) return;
  // Runs before the playhead moves, so actions at 0 read time() as 0.
  if (nextCue_ == 0 && time_ == 0) fireUpTo(0);
  time_ += world().deltaTime();
  fireUpTo(time_);
  if (!playing_) return;
  if (time_ + kTolerance >= duration) {
    if (loop) {
      // Starts at 0 and drops the overshoot: with duration 5, a time of 5.02 does not carry 0.02
      // over.
      play();
    } else {
      time_ = duration;
      playing_ = false;
    }
  }
}

}  // namespace engine
