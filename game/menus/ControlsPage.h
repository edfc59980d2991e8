#pragma once
// The Controls page of the settings panel: the player's control options (ControlOptions),
// each control writing its key as soon as it is moved. When the page opens, its controls show
// the stored values (aim assist 0.5 while never written).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

class ControlsPage : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<ControlsPage>& t);

  engine::Ref<engine::ui::Slider> AimAssist;
  engine::Ref<engine::ui::Toggle> AimAssistAxes;
  engine::Ref<engine::ui::Toggle> AutoFire;
  engine::Ref<engine::ui::Toggle> FloatingStick;
  engine::Ref<engine::ui::Toggle> LeftHanded;

  void aimAssistChanged(float value);
  void aimAssistAxesChanged(bool value);
  void autoFireChanged(bool value);
  void floatingStickChanged(bool value);
  void leftHandedChanged(bool value);

 protected:
  void enabled() override;
};
