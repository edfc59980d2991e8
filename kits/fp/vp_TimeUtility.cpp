/*
 * Moves the engine's time scale one step towards a target.
 */
#include "kits/fp/vp_TimeUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace kits::fp {

void vp_TimeUtility::FadeTimeScale(float target, float fadeSpeed) {
  float scale = engine::Time::timeScale();
  // The upper limit prevents overshooting: 0.1 s at speed 0.2 gives 1.2, cut to 1, which lands on
  // the target.
  const float fraction = std::clamp(engine::Time::deltaTime() * 60.0f * fadeSpeed, 0.0f, 1.0f);
  scale += (target - scale) * fraction;
  if (std::abs(target - scale) < 0.01f) scale = target;
  engine::Time::setTimeScale(scale);
}

}  // namespace kits::fp
