#pragma once
// Keeps the game's time with the clock in a window. The game advances in fixed steps (the
// session's frame step); a drawn frame runs as many steps as real time has passed since the
// previous one, so a slow frame (the loading screen over a busy menu, a software renderer)
// no longer stretches game time: a 5 s wait lasts 5 s. At most kMaxCatchUpSeconds of game
// time run in one drawn frame; a longer stall is not made up.
namespace app::frontend {

class FramePacer {
 public:
  static constexpr double kMaxCatchUpSeconds = 0.25;

  explicit FramePacer(double step);
  // Game steps to run for a frame that starts `now` seconds of real time after the first
  // (always at least one).
  int stepsAt(double now);
  // Real time, in the same seconds, at which the next frame is due.
  double nextDue() const { return due_; }

 private:
  double step_;
  double due_ = 0;  // real time of the next step
  bool started_ = false;
};

}  // namespace app::frontend
