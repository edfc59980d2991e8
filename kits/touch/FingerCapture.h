#pragma once
// The finger that a joystick or look pad follows: the first touch that comes down inside the
// control's rectangle, followed wherever it goes until it lifts.
#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

namespace kits::touch {

class FingerCapture {
 public:
  // This frame's touch of the followed finger (nullptr when none), capturing a new finger
  // that came down inside `area` when none is followed. A finger that lifts this frame is
  // still returned once, in its Ended phase, and then let go.
  const engine::Touch* follow(const engine::Input& input, const engine::ui::UiRect::Rect* area);
  void release() { finger_.reset(); }

 private:
  std::optional<int> finger_;
};

}  // namespace kits::touch
