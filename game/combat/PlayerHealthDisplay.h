#pragma once
// The player's health on the HUD: every frame, after the frame's damage, the figure
// (healthFigure) and the bar's fill (health over maximum health, 0..1) follow the player's
// damage handler. Either may be left unset.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace kits::fp {
class vp_PlayerDamageHandler;
}

class PlayerHealthDisplay : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<PlayerHealthDisplay>& t);

  engine::Ref<kits::fp::vp_PlayerDamageHandler> Player;
  engine::Ref<engine::ui::Text> Figure;
  engine::Ref<engine::ui::Image> Bar;

  void started() override;
  void afterUpdate() override;

 private:
  void show();
};
