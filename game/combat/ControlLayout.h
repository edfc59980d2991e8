#pragma once
// Puts the player's control options onto the on-screen controls it sits on (the touch
// controls root), each time they are shown:
//   - floating joystick: the move stick (`Stick`) answers a thumb anywhere in the area it may
//     land in (`FloatingArea`, bottom left) and is drawn at its own size where it lands;
//   - left-handed layout: every control below the root is mirrored left to right (anchor,
//     position and pivot), so the same buttons lie under the other hand;
//   - the player's HUD layout (HudLayout): each control moved, resized and faded as stored.
// The scene's own layout is kept and put back when an option is switched off.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/UiRect.h"
#include "game/combat/HudLayout.h"
#include "kits/touch/TouchJoystick.h"

class ControlLayout : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<ControlLayout>& t);

  engine::Ref<kits::touch::TouchJoystick> Stick;
  glm::vec2 FloatingArea{900, 700};

  // Applies the stored options and HUD layout now.
  void apply();
  // Applies the stored options with `tweaks` for the HUD layout (the editor's unsaved one).
  void applyWith(const hud_layout::Layout& tweaks);

 protected:
  void enabled() override;

 private:
  struct Placement {
    engine::Ref<engine::ui::UiRect> rect;
    glm::vec2 anchor, position, size, pivot;  // the scene's own values
    float alpha;                              // of its image, 1 without one
  };
  std::vector<Placement> original_;
};
