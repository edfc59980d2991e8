/*
 * Copies the damage handler's health into the text and the bar through one shared routine, run
 * once at start and again after each frame's updates.
 */
#include "game/combat/PlayerHealthDisplay.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthFigure.h"
#include "kits/fp/vp_PlayerDamageHandler.h"

void PlayerHealthDisplay::describe(engine::TypeInfo<PlayerHealthDisplay>& t) {
  t.field("Player", &PlayerHealthDisplay::Player)
      .field("Figure", &PlayerHealthDisplay::Figure)
      .field("Bar", &PlayerHealthDisplay::Bar);
}

KORVANE_REGISTER(PlayerHealthDisplay)

void PlayerHealthDisplay::started() {
  show();
}

void PlayerHealthDisplay::afterUpdate() {
  show();
}

void PlayerHealthDisplay::show() {
  const kits::fp::vp_PlayerDamageHandler* player = Player.get();
  if (!player) return;
  if (Figure) Figure->text = healthFigure(player->CurrentHealth);
  // The test avoids dividing by a zero maximum, which gives an empty bar instead; 25 of 100 fills
  // a quarter.
  if (Bar)
    Bar->setFillAmount(player->MaxHealth > 0 ? player->CurrentHealth / player->MaxHealth : 0);
}
