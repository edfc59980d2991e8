#include "game/state/CashBalance.h"

#include <climits>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/state/StoreValues.h"

namespace game::state::cash {
int get() {
  return engine::Prefs::getInt(kKey);
}

void set(int balance) {
  engine::Prefs::setInt(kKey, balance);
}

void credit(int amount) {
  set(saturatingAdd(get(), amount));
}

void debit(int amount) {
  // -INT_MIN does not exist; take it off as two halves.
  if (amount == INT_MIN) {
    set(saturatingAdd(saturatingAdd(get(), INT_MAX), 1));
    return;
  }
  set(saturatingAdd(get(), -amount));
}

}  // namespace game::state::cash
