#pragma once
// The bounds of a level played frame by frame by the pilot: at most `timeLimit` seconds of
// game time (within a microsecond, as timed waits count, so that whole frames reach the
// limit), at most twice that in real time (game time stands still while paused), and never
// past the application's quit.
#include "engine/core/World.h"

namespace app::autoplay {

enum class PlayStop { None, TimeLimit, TimeStoodStill, Quit };

class PlayLimit {
 public:
  // Starts counting from the world's present game and real time.
  PlayLimit(const engine::World& world, double timeLimit)
      : world_(world),
        timeLimit_(timeLimit),
        gameStart_(world.time()),
        realStart_(world.unscaledTime()) {}

  // Game seconds since the start.
  double elapsed() const { return world_.time() - gameStart_; }

  // Why the run must stop before its next frame; None while it may go on.
  PlayStop check() const {
    if (elapsed() + kTimeTolerance >= timeLimit_) return PlayStop::TimeLimit;
    if (world_.unscaledTime() - realStart_ >= 2 * timeLimit_) return PlayStop::TimeStoodStill;
    if (world_.quitRequested()) return PlayStop::Quit;
    return PlayStop::None;
  }

 private:
  static constexpr double kTimeTolerance = 1e-6;
  const engine::World& world_;
  double timeLimit_, gameStart_, realStart_;
};

}  // namespace app::autoplay
