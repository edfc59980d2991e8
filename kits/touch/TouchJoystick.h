#pragma once
// An on-screen joystick with two named axes (TouchAxisPair). The finger's offset from the
// rectangle's centre, divided by `Radius`, gives the axes (the pair is limited to length 1,
// and a length below `DeadZone` reads as 0); lifting the finger centres the stick. A
// `Floating` stick is centred where the finger comes down instead: its rectangle is then the
// area a thumb may land in.
#include <glm/vec2.hpp>

#include "engine/core/TypeInfoFwd.h"
#include "kits/touch/TouchAxisPair.h"

namespace kits::touch {

class TouchJoystick : public TouchAxisPair {
 public:
  static void describe(engine::TypeInfo<TouchJoystick>& t);

  // Pixels from the centre for a full deflection; 0 or less: half the rectangle's smaller side.
  float Radius = 0;
  float DeadZone = 0.05f;
  bool Floating = false;

  // Where the stick is centred while a finger holds it (screen pixels).
  glm::vec2 centre() const { return centre_; }

 protected:
  glm::vec2 valueOf(const engine::Touch& touch, const engine::ui::UiRect::Rect* area) override;
  bool keepsLiftingFinger() const override { return false; }

 private:
  engine::ui::UiRect::Rect area_;  // the last rectangle seen while held
  glm::vec2 centre_{0, 0};
};

}  // namespace kits::touch
