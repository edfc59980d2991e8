#pragma once
// An on-screen joystick with two named axes. A finger that comes down inside the rectangle
// takes the stick; its offset from the rectangle's centre, divided by `Radius`, gives the
// axes (the pair is limited to length 1, and a length below `DeadZone` reads as 0). The
// finger keeps the stick when it slides out of the rectangle; lifting it centres the stick.
// Without a finger the named axes from outside drive it.
#include <string>

#include "engine/core/TypeInfo.h"
#include "kits/touch/FingerCapture.h"
#include "kits/touch/TouchControl.h"

namespace kits::touch {

class TouchJoystick : public TouchControl {
 public:
  static void describe(engine::TypeInfo<TouchJoystick>& t) {
    t.base<TouchControl>()
        .field("HorizontalAxis", &TouchJoystick::HorizontalAxis)
        .field("VerticalAxis", &TouchJoystick::VerticalAxis)
        .field("Radius", &TouchJoystick::Radius)
        .field("DeadZone", &TouchJoystick::DeadZone);
  }

  std::string HorizontalAxis;
  std::string VerticalAxis;
  // Pixels from the centre for a full deflection; 0 or less: half the rectangle's smaller side.
  float Radius = 0;
  float DeadZone = 0.05f;

  bool answersAxis(const std::string& name) const override {
    return !name.empty() && (name == HorizontalAxis || name == VerticalAxis);
  }

 protected:
  void read(const engine::Input& input, const engine::ui::RectTransform::Rect* area) override;
  float axisValue(const std::string& name) const override;
  void reset() override;

 private:
  FingerCapture finger_;
  glm::vec2 value_{0, 0};
  engine::ui::RectTransform::Rect area_;
};

}  // namespace kits::touch
