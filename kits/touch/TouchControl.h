#pragma once
// Base of the on-screen controls (buttons, joysticks, look pads). A control sits on a UI
// object whose UiRect gives its screen rectangle; the screen touches inside that
// rectangle drive it, and so do the engine input's named axes and buttons of the same names
// (automation scripts and the pilot hold those). A control answers by name through
// TouchControls while it is enabled and its object is shown.
//
// Values are brought up to date once per frame, before the per-frame updates run.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"

namespace kits::touch {

class TouchControl : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<TouchControl>&);

  // Whether the control answers the axis or button `name`.
  virtual bool answersAxis(const std::string& /*name*/) const { return false; }
  virtual bool answersButton(const std::string& /*name*/) const { return false; }

  // This frame's values.
  float axis(const std::string& name);
  // Held: a finger on the control (or its named button held from outside).
  bool held();
  // Held now and not in the previous frame, and the reverse.
  bool pressed();
  bool released();
  // Whether a finger drives the control this frame (rather than the named input values).
  bool touched();

  // Reads the frame's input once per frame; later calls in the same frame do nothing.
  void refresh();

 protected:
  void enabled() override;
  void disabled() override;

  // Reads this frame's state from the input. `area` is the control's screen rectangle, or
  // nullptr when its object has no UiRect (then only named input values drive it).
  // Sets heldNow_ and touchedNow_.
  virtual void read(const engine::Input& input, const engine::ui::UiRect::Rect* area) = 0;
  // The screen rectangle touches land in: the control's own, unless the kind says otherwise.
  virtual engine::ui::UiRect::Rect touchArea(const engine::ui::UiRect::Rect& own) const {
    return own;
  }
  virtual float axisValue(const std::string& /*name*/) const { return 0; }
  // Forgets fingers and values (the control was hidden or disabled).
  virtual void reset() {}
  // Named button values from outside that also drive the control (buttons only).
  virtual bool externallyPressed(const engine::Input&) const { return false; }
  virtual bool externallyReleased(const engine::Input&) const { return false; }

  bool heldNow_ = false;
  bool touchedNow_ = false;

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  std::uint64_t frame_ = kNever;
  bool pressed_ = false;
  bool released_ = false;
};

// Clamps a named axis value from outside to -1..1 (NaN reads as 0).
float clampAxis(float value);

}  // namespace kits::touch
