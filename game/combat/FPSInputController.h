#pragma once
// The touch controls of the scenes that use the sniper kit's character and gun. When
// started: the kit's mouse lock off and sensitivity 0.15. Every frame: the character's look
// input = ("HorizontalTouch", "VerticalTouch") x sensitivity; while the left Shift key is
// down, the motor's boost is 1.7; the breath-holding target is 0; while "ShootSniper" is
// held, shoot; while "ReloadSniper" is held, reload and put the zoom slider back to 0. Desktop
// keys: Q switches gun; Z, X, C, V move the scope offset by (0, -1), (0, 1), (-1, 0), (1, 0).
//
// The zoom slider calls SliderToZoom with its value: the first positive value after 0 zooms
// in, a return to 0 zooms out, and every rise or fall of the value adjusts the zoom one step.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Slider.h"
#include "kits/sniper/SniperCharacter.h"
#include "kits/sniper/SniperGunHandler.h"

class FPSInputController : public engine::Behaviour {
 public:
  static constexpr float kSensitivity = 0.15f;
  static constexpr float kBoost = 1.7f;

  static void describe(engine::TypeInfo<FPSInputController>& t);

  engine::Ref<kits::sniper::SniperGunHandler> gunHandler;          // found on this object
  engine::Ref<kits::sniper::SniperCharacter> characterController;  // found on this object
  float sensitivity = kSensitivity;
  engine::Ref<engine::ui::Slider> mainSlider;  // the zoom slider
  bool check = true;                           // the next positive slider value zooms in
  int prviousval = 0;                          // the last slider value, truncated

  void SliderToZoom(float ss);

 protected:
  void created() override;
  void started() override;
  void update() override;
};
