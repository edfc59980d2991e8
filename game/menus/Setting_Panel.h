#pragma once
// The settings screen: the music switch, the sound switch and the look-sensitivity slider.
// The switches' states are those of the scene's sound manager (see MenuSoundLink); changing
// them stores "music" / "sound" and starts or stops the menu music. The slider shows the
// stored "sensor" and snaps back to it every frame unless editing is enabled
// (valuechangedsens), in which case every movement is stored at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {
class Slider;
class Toggle;
}  // namespace engine::ui

class Setting_Panel : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Setting_Panel>& t);

  engine::Ref<engine::ui::Toggle> music;
  engine::Ref<engine::ui::Toggle> sound;
  engine::Ref<engine::ui::Slider> slidder;
  bool check = false;  // the slider may write its value to the store

  // Bound to the music switch: stores "music" and plays or stops the menu music.
  void valuechangedSound(bool value);
  // Bound to the sound switch: stores "sound" as the sound manager's switch stands.
  void valuechangedMusic(bool value);
  // Bound to the control that enables editing the slider.
  void valuechangedsens(bool value);

 protected:
  void created() override;
  void update() override;
};
