#pragma once
// The stat read-outs that the weapons and the upgrade panel share: six stat texts (power,
// recoil, stability, max zoom, reload time, capacity), the cost and the level label, filled
// from one weapon-table row.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

struct GunStatTexts {
  engine::Ref<engine::ui::Text>* stats[6];
  engine::Ref<engine::ui::Text>* cost;
  engine::Ref<engine::ui::Text>* label;

  // Items 0..5 into the stats; an empty row changes nothing.
  void showStats(const std::vector<std::string>& row) const;
  // Item 6 into the cost, item 7 into the label.
  void showCost(const std::vector<std::string>& row) const;
};
