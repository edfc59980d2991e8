#pragma once
// An on-screen look pad with two named axes (TouchAxisPair): the finger drives the axes by
// how far it moved since the previous frame, `PixelsPerUnit` pixels of travel giving 1 on a
// screen of the reference density (World::kReferencePixelsPerInch), and as many more as the
// screen is denser: the same travel in centimetres gives the same values on every screen. The
// values are not limited, so the axes add up to the finger's whole travel at any speed and
// frame rate: the same drag turns the view by the same angle. A resting finger gives 0; the
// frame in which it lifts still counts its last movement. (Named axes from outside are still
// limited to -1..1.)
#include <glm/vec2.hpp>

#include "engine/core/TypeInfoFwd.h"
#include "kits/touch/TouchAxisPair.h"

namespace kits::touch {

class TouchPad : public TouchAxisPair {
 public:
  static void describe(engine::TypeInfo<TouchPad>& t);

  float PixelsPerUnit = 10;

 protected:
  glm::vec2 valueOf(const engine::Touch& touch, const engine::ui::UiRect::Rect* area) override;
  bool keepsLiftingFinger() const override { return true; }
};

}  // namespace kits::touch
