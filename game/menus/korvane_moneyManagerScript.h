#pragma once
// Keeps a cash label in step with the stored balance: shown at once when enabled, then read
// again every second of game time while the label's object stays enabled, so that balances
// changed elsewhere (the shop, the skins panel, a rewarded video) appear within a second.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {
class Text;
}

class korvane_moneyManagerScript : public engine::Behaviour {
 public:
  static constexpr double kRefreshSeconds = 1;

  static void describe(engine::TypeInfo<korvane_moneyManagerScript>& t);

  engine::Ref<engine::ui::Text> MoneyText;

  // The label shows the current balance.
  void MoneyChanger();

 protected:
  void enabled() override;

 private:
  engine::Sequence refresh();
};
