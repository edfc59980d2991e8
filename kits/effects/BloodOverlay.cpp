/*
 * Describes the intensity field to the engine and keeps it within 0..1 on writing and again on
 * reading, because a described field can be filled without the setter.
 */
#include "kits/effects/BloodOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeInfo.h"

namespace kits::effects {

void BloodOverlay::describe(engine::TypeInfo<BloodOverlay>& t) {
  t.field("intensity", &BloodOverlay::intensity_);
}

KORVANE_REGISTER(BloodOverlay)

float BloodOverlay::intensity() const {
  // std::clamp would pass NaN through, so NaN is tested first and reads as no blood.
  return std::isnan(intensity_) ? 0.0f : std::clamp(intensity_, 0.0f, 1.0f);
}

void BloodOverlay::setIntensity(float value) {
  if (!std::isnan(value)) intensity_ = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace kits::effects
