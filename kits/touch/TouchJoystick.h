#pragma once
// An on-screen joystick with two named axes (TouchAxisPair). The finger's offset from the
// rectangle's centre, divided by `Radius`, gives the axes (the pair is limited to length 1,
// and a length below `DeadZone` reads as 0); lifting the finger centres the stick. A
// `Floating` stick is centred where the finger comes down instead, anywhere in its landing
// area (`LandingArea` pixels from the bottom left of its parent's rectangle, or the bottom
// right with `LandingOnRight`; its own rectangle when 0): its rectangle moves there at its
// own size while the finger holds it, and goes back to its resting place when it lifts.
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
  glm::vec2 LandingArea{0, 0};
  bool LandingOnRight = false;

  // Where the stick is centred while a finger holds it (screen pixels).
  glm::vec2 centre() const { return centre_; }

 protected:
  glm::vec2 valueOf(const engine::Touch& touch, const engine::ui::UiRect::Rect* area) override;
  bool keepsLiftingFinger() const override { return false; }
  engine::ui::UiRect::Rect touchArea(const engine::ui::UiRect::Rect& own) const override;
  void update() override;
  void disabled() override;

 private:
  void moveTo(glm::vec2 middle);
  void backToRest();
  bool moved_ = false;    // the rectangle sits under the thumb, away from its resting place
  glm::vec2 rest_{0, 0};  // the rectangle's position before it moved
  engine::ui::UiRect::Rect area_;  // the last rectangle seen while held
  glm::vec2 centre_{0, 0};
};

}  // namespace kits::touch
