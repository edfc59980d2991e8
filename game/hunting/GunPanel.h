#pragma once
// What the hunting weapons panel and the upgrade panel share: the stat read-outs (six stat
// texts: power, recoil, stability, max zoom, reload time, capacity; the cost and the level
// label, filled from one weapon-table row), the gun models of which one is shown at a time,
// and a gun's saved upgrade level. A row the table does not hold (a gun outside it) shows "—" in
// every read-out rather than the figures of the gun shown before.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class SceneObject;
}

struct GunStatTexts {
  static constexpr const char* kNoValue = "—";

  // The table row nearest to a stored upgrade level (levels outside the table show the
  // first or the last row).
  static int nearestLevel(int level);

  engine::Ref<engine::ui::Text>* stats[6];
  engine::Ref<engine::ui::Text>* cost;
  engine::Ref<engine::ui::Text>* label;

  // The read-outs of a panel; both panels name them alike.
  template <class Panel>
  static GunStatTexts of(Panel& p) {
    return {{&p.SniperPower, &p.SniperRecoilTimeText, &p.SniperStabilityText, &p.SniperMaxZoomText,
             &p.SniperReloadTimeText, &p.SniperCapacityText},
            &p.updateCostText,
            &p.LevelNumberText};
  }

  // Items 0..5 into the stats; an empty row writes "—" into each.
  void showStats(const std::vector<std::string>& row) const;
  // Item 6 into the cost, item 7 into the label; an empty row writes "—" into both.
  void showCost(const std::vector<std::string>& row) const;
};

namespace gun_panel {

// Shows the model at `index` and hides the others (-1 hides them all).
void showOnly(const std::vector<engine::Ref<engine::SceneObject>>& models, int index);

// The saved upgrade level of a sniper (or assault) rifle, as stored.
int savedLevel(bool sniper, int gun);

}  // namespace gun_panel
