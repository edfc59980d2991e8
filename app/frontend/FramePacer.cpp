#include "app/frontend/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace app::frontend {

namespace {
constexpr double kTolerance = 1e-9;
}

FramePacer::FramePacer(double step) : step_(step > 0 ? step : 1.0 / 60) {}

int FramePacer::stepsAt(double now) {
  if (!started_) {
    started_ = true;
    due_ = now + step_;
    return 1;
  }
  // Steps whose real time has come: the one due now and every one since.
  const double late = now - due_;
  int steps = late < -kTolerance ? 1 : 1 + static_cast<int>(std::floor(late / step_ + kTolerance));
  const int most =
      std::max(1, static_cast<int>(std::floor(kMaxCatchUpSeconds / step_ + kTolerance)));
  if (steps > most) {
    // A stall longer than the catch-up: the rest is dropped, the clock starts again from now.
    steps = most;
    due_ = now + step_;
    return steps;
  }
  due_ += steps * step_;
  return steps;
}

}  // namespace app::frontend
