#pragma once
// The stat read-outs that the weapons and the upgrade panel share: six stat texts (power,
// recoil, stability, max zoom, reload time, capacity), the cost and the level label, filled
// from one weapon-table row. A row the table does not hold (a gun outside it) shows "—" in
// every read-out rather than the figures of the gun shown before.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

struct GunStatTexts {
  static constexpr const char* kNoValue = "—";

  // The table row nearest to a stored upgrade level (levels outside the table show the
  // first or the last row).
  static int nearestLevel(int level);

  engine::Ref<engine::ui::Text>* stats[6];
  engine::Ref<engine::ui::Text>* cost;
  engine::Ref<engine::ui::Text>* label;

  // Items 0..5 into the stats; an empty row writes "—" into each.
  void showStats(const std::vector<std::string>& row) const;
  // Item 6 into the cost, item 7 into the label; an empty row writes "—" into both.
  void showCost(const std::vector<std::string>& row) const;
};
