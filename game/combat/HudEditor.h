#pragma once
// The HUD editor: while editing, a finger that comes down on an on-screen control (a child of
// the touch controls root this sits on) selects it and drags it; Bigger, Smaller and Fade
// change the selected one's size (by a tenth, 0.5 to 2 times) and opacity (full, 60 %, 30 %,
// round again). Done saves the layout (HudLayout), which the controls keep from then on, also
// after a restart; ResetLayout brings the scene's layout back and forgets the saved one.
// While editing, the controls themselves answer nothing: a drag is no press.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "game/combat/ControlLayout.h"
#include "game/combat/HudLayout.h"

class HudEditor : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<HudEditor>& t);

  engine::Ref<ControlLayout> Layout;

  bool editing() const { return editing_; }
  const std::string& selected() const { return selected_; }
  const hud_layout::Layout& layout() const { return layout_; }

  void BeginEdit();
  void Done();
  void Bigger();
  void Smaller();
  void Fade();
  void ResetLayout();

 protected:
  void update() override;
  void disabled() override;

 private:
  void changed();

  bool editing_ = false;
  std::string selected_;
  int finger_ = -1;
  hud_layout::Layout layout_;
};
