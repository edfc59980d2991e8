#pragma once
// An on-screen look pad with two named axes: a finger that comes down inside the rectangle
// drives the axes by how far it moves each frame, `PixelsPerUnit` pixels of movement giving a
// full 1 (each axis limited to -1..1). The finger may leave the rectangle; a resting finger
// gives 0. Without a finger the named axes from outside drive it.
#include <string>

#include "engine/core/TypeInfo.h"
#include "kits/touch/FingerCapture.h"
#include "kits/touch/TouchControl.h"

namespace kits::touch {

class TouchPad : public TouchControl {
 public:
  static void describe(engine::TypeInfo<TouchPad>& t) {
    t.base<TouchControl>()
        .field("HorizontalAxis", &TouchPad::HorizontalAxis)
        .field("VerticalAxis", &TouchPad::VerticalAxis)
        .field("PixelsPerUnit", &TouchPad::PixelsPerUnit);
  }

  std::string HorizontalAxis;
  std::string VerticalAxis;
  float PixelsPerUnit = 10;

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
};

}  // namespace kits::touch
