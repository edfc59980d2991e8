#pragma once
// Blood drawn over the view while enabled, as strong as its intensity (0 none .. 1 full).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::effects {

class BloodOverlay : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<BloodOverlay>& t);

  // Always in 0..1, even when scene data stored something else.
  float intensity() const;
  // Clamped to 0..1; NaN is ignored.
  void setIntensity(float value);

 private:
  float intensity_ = 0;
};

}  // namespace kits::effects
