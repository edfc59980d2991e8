/*
 * Compares before writing, so an unchanged balance leaves the text untouched; an empty reference
 * is skipped.
 */
#include "game/hunting/CashReadout.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"

void showCash(const engine::Ref<engine::ui::Text>& text) {
  if (!text) return;
  std::string cash = std::to_string(GameConstants::getCash());
  if (text->text != cash) text->text = std::move(cash);
}
