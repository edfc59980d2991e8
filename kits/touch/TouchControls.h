#pragma once
// Reading the on-screen controls by name, as the game's input components do:
//
//   float move = kits::touch::TouchControls::axis("JoystickVertical");
//   if (kits::touch::TouchControls::buttonDown("SniperZoom")) ...
//
// A name is answered by the shown, enabled controls that carry it. When no such control
// exists (the controls are hidden, or a scene has no on-screen layout), the engine input's
// named axis or button of that name answers directly, so automation scripts and the pilot
// drive the player either way.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace kits::touch {

class TouchControl;

// The shown, enabled controls of one world; brings them up to date at the start of every
// frame, before the per-frame updates.
class TouchControlRegistry : public engine::WorldSystem {
 public:
  explicit TouchControlRegistry(engine::World&) {}

  void add(TouchControl& control);
  void remove(TouchControl& control);
  // The live controls, in the order they were shown.
  std::vector<TouchControl*> controls() const;

  void fixedStep(double deltaTime) override;
  void sceneUnloading() override { suspended_ = false; }

  // While suspended (the HUD layout is being edited) every control reads as let go: no
  // finger and no named input value presses, holds or moves it.
  void setSuspended(bool suspended) { suspended_ = suspended; }
  bool suspended() const { return suspended_; }

 private:
  std::vector<engine::Ref<TouchControl>> controls_;
  bool suspended_ = false;
};

struct TouchControls {
  // Values of the current world (World::current()).
  static float axis(const std::string& name);       // -1..1
  static bool button(const std::string& name);      // held
  static bool buttonDown(const std::string& name);  // pressed this frame
  static bool buttonUp(const std::string& name);    // released this frame

  static float axis(engine::World& world, const std::string& name);
  static bool button(engine::World& world, const std::string& name);
  static bool buttonDown(engine::World& world, const std::string& name);
  static bool buttonUp(engine::World& world, const std::string& name);
  // Whether a finger is on a live control that carries the axis `name` this frame.
  static bool fingerOn(engine::World& world, const std::string& name);

  static TouchControlRegistry& registry(engine::World& world);
};

}  // namespace kits::touch
