/*
 * Samples a control at most once per frame and derives presses and releases from the change in its
 * held state. The value readers go through refresh(), so the first call in a frame does the
 * reading and later ones see the same values. Enabling adds the control to the world's registry,
 * and disabling removes it and clears its state.
 */
#include "kits/touch/TouchControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/touch/TouchControls.h"

namespace kits::touch {

float clampAxis(float value) {
  // NaN is caught first because the comparisons in std::clamp would let it through.
  if (std::isnan(value)) return 0;
  return std::clamp(value, -1.0f, 1.0f);
}

void TouchControl::enabled() {
  reset();
  heldNow_ = touchedNow_ = pressed_ = released_ = false;
  // Forgetting the frame makes the next refresh() read the input, even within a frame that was
  // already read.
  frame_ = kNever;
  TouchControls::registry(world()).add(*this);
}

void TouchControl::disabled() {
  if (auto* r = world().findSystem<TouchControlRegistry>()) r->remove(*this);
  reset();
  heldNow_ = touchedNow_ = pressed_ = released_ = false;
  frame_ = kNever;
}

void TouchControl::refresh() {
  engine::World& w = world();
  if (frame_ == w.frameCount()) return;
  frame_ = w.frameCount();
  const bool was = heldNow_;
  if (TouchControls::registry(w).suspended()) {
    heldNow_ = touchedNow_ = false;
    reset();
    pressed_ = false;
    // A control held when suspension begins reports one release; on the next frame `was` is false
    // and it stays quiet.
    released_ = was;
    return;
  }
  const auto* rect = getComponent<engine::ui::UiRect>();
  const engine::ui::UiRect::Rect area =
      rect ? touchArea(rect->screenRect()) : engine::ui::UiRect::Rect{};
  read(w.input(), rect ? &area : nullptr);
  // A press and release from outside within one frame still count as both.
  pressed_ = (heldNow_ && !was) || externallyPressed(w.input());
  released_ = (!heldNow_ && was) || externallyReleased(w.input());
}

float TouchControl::axis(const std::string& name) {
  refresh();
  return axisValue(name);
}

bool TouchControl::held() {
  refresh();
  return heldNow_;
}

bool TouchControl::pressed() {
  refresh();
  return pressed_;
}

bool TouchControl::released() {
  refresh();
  return released_;
}

bool TouchControl::touched() {
  refresh();
  return touchedNow_;
}

}  // namespace kits::touch

namespace kits::touch {

void TouchControl::describe(engine::TypeInfo<TouchControl>&) {}

}  // namespace kits::touch
