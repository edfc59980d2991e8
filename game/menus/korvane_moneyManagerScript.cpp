/*
 * Writes the stored cash into a text label, once directly on enabling and then from an endless
 * sequence that calls the same MoneyChanger after each wait.
 */
#include "game/menus/korvane_moneyManagerScript.h"

#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(korvane_moneyManagerScript)

void korvane_moneyManagerScript::describe(engine::TypeInfo<korvane_moneyManagerScript>& t) {
  t.field("MoneyText", &korvane_moneyManagerScript::MoneyText)
      .operation("MoneyChanger", &korvane_moneyManagerScript::MoneyChanger);
}

void korvane_moneyManagerScript::enabled() {
  MoneyChanger();
  startSequence(refresh());
}

void korvane_moneyManagerScript::MoneyChanger() {
  if (MoneyText) MoneyText->text = std::to_string(Korvane_GameConstants::getCash());
}

engine::Sequence korvane_moneyManagerScript::refresh() {
  while (true) {
    // The wait comes first because enabled() has already filled in the label.
    co_await engine::seconds(kRefreshSeconds);
    MoneyChanger();
  }
}
