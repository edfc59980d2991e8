/*
 * Divides game time by the frame step and rounds up, refusing inputs and counts outside its
 * limits.
 */
#include "app/FrameCount.h"

#include <cmath>

namespace app {

bool framesCovering(double seconds, double step, std::uint64_t& frames) {
  constexpr double kMaxExactFrames = 9007199254740992.0;  // 2^53
  if (!(step >= kMinFrameStep && step <= kMaxFrameStep) || !std::isfinite(seconds)) return false;
  if (seconds <= 0) {
    frames = 0;
    return true;
  }
  // With a step of 0.4, 1 second gives 2.5, hence 3 frames.
  const double count = std::ceil(seconds / step);
  if (!(count <= kMaxExactFrames)) return false;
  frames = static_cast<std::uint64_t>(count);
  return true;
}

}  // namespace app
