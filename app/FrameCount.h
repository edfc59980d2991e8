#pragma once
// Turning game time into a number of frames of the session's frame step, checked: the step
// must lie in the range the command line accepts, and the count must be representable.
#include <cstdint>

namespace app {

// The frame step `--step` accepts, in seconds.
constexpr double kMinFrameStep = 0.0001;
constexpr double kMaxFrameStep = 1.0;

// The frames of `step` seconds it takes to cover `seconds` (rounded up; 0 for 0 or less).
// False, leaving `frames` alone, for a step outside [kMinFrameStep, kMaxFrameStep], a time
// that is not finite, or more than 2^53 frames.
bool framesCovering(double seconds, double step, std::uint64_t& frames);

}  // namespace app
