#pragma once
// What the hunting weapons panel and the upgrade panel share: the stat read-outs (six stat
// texts, the cost and the level label, filled from one weapon-table row), the gun models of
// which one is shown at a time, and the table row of a gun at its saved upgrade level.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class SceneObject;
}

struct GunStatTexts {
  engine::Ref<engine::ui::Text>* stats[6];
  engine::Ref<engine::ui::Text>* cost;
  engine::Ref<engine::ui::Text>* label;

  // The read-outs of a panel; both panels name them alike (power, recoil, stability, max
  // zoom, reload time, capacity, then the cost and the level label).
  template <class Panel>
  static GunStatTexts of(Panel& p) {
    return {{&p.SniperPower, &p.SniperRecoilTimeText, &p.SniperStabilityText, &p.SniperMaxZoomText,
             &p.SniperReloadTimeText, &p.SniperCapacityText},
            &p.updateCostText,
            &p.LevelNumberText};
  }

  // Items 0..5 into the stats; an empty row changes nothing.
  void showStats(const std::vector<std::string>& row) const;
  // Item 6 into the cost, item 7 into the label.
  void showCost(const std::vector<std::string>& row) const;
};

namespace gun_panel {

// Shows the model at `index` and hides the others (-1 hides them all).
void showOnly(const std::vector<engine::Ref<engine::SceneObject>>& models, int index);

// The weapon-table row of a sniper (or assault) rifle at its saved upgrade level plus
// `ahead` (1: the next level); the shared result list, empty past the last level.
const std::vector<std::string>& savedRow(bool sniper, int gun, int ahead = 0);

// The saved upgrade level of a sniper (or assault) rifle.
int savedLevel(bool sniper, int gun);

}  // namespace gun_panel
