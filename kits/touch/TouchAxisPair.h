#pragma once
// Base of the on-screen controls with two named axes (joysticks, look pads). A finger that
// comes down inside the rectangle takes the control and keeps it when it slides out; the
// kind of control turns the finger into the pair of values. Without a finger the named axes
// from outside drive it (each limited to -1..1).
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/TypeInfoFwd.h"
#include "kits/touch/FingerCapture.h"
#include "kits/touch/TouchControl.h"

namespace kits::touch {

class TouchAxisPair : public TouchControl {
 public:
  static void describe(engine::TypeInfo<TouchAxisPair>& t);

  std::string HorizontalAxis;
  std::string VerticalAxis;

  bool answersAxis(const std::string& name) const override {
    return !name.empty() && (name == HorizontalAxis || name == VerticalAxis);
  }

 protected:
  void read(const engine::Input& input, const engine::ui::UiRect::Rect* area) final;
  float axisValue(const std::string& name) const final;
  void reset() final;

  // The pair of values the finger gives this frame. `area` as for read.
  virtual glm::vec2 valueOf(const engine::Touch& touch, const engine::ui::UiRect::Rect* area) = 0;
  // Whether the frame in which the finger lifts still counts as touched (with its values);
  // otherwise lifting gives the control back to the named axes at once.
  virtual bool keepsLiftingFinger() const = 0;

 private:
  FingerCapture finger_;
  glm::vec2 value_{0, 0};
};

}  // namespace kits::touch
