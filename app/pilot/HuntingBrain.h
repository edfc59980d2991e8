#pragma once
// The hunting pilot's decisions, frame by frame:
//   - the nearest visible living target is the one to hunt: turn toward its head when it is
//     close (sniper: within 35, assault: within 18), else its chest;
//   - fire while the crosshair is on a living target (the sniper waits until its aim is
//     within a degree, so that each round counts);
//   - sniper: zoom in (slider 2) on targets farther than 45, out otherwise; hold reload with
//     an empty magazine;
//   - assault: swipe once to the rifle when the pistol is in hand;
//   - none in sight but one marked at the screen's edge (HuntView's `marked`): turn toward
//     the nearest such;
//   - no target: look ahead, level, and wait for the next one.
#include <cstdint>

#include "app/pilot/HuntingView.h"

namespace app::pilot {

struct HuntTuning {
  float lookShare = 0.4f;
  float sniperHeadRange = 35;
  float assaultHeadRange = 18;
  float sniperFireTolerance = 1;  // degrees
  float zoomBeyond = 45;
  int zoomSlider = 2;
  double swipeGap = 1;  // seconds between two swipes
};

class HuntingBrain {
 public:
  explicit HuntingBrain(HuntTuning tuning = {}) : tuning_(tuning) {}

  HuntAction decide(const HuntView& view);
  void reset();
  std::uintptr_t target() const { return target_; }

 private:
  HuntTuning tuning_;
  std::uintptr_t target_ = 0;
  double nextSwipeAt_ = 0;
};

}  // namespace app::pilot
