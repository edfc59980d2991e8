/*
 * Writes one table row into a panel's texts by position, through pointers to the panel's own
 * references, so the panel must outlive this struct.
 */
#include "game/hunting/GunStatTexts.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"

namespace {
// Only an empty row writes the placeholder; a missing item in a shorter row changes nothing.
void put(engine::Ref<engine::ui::Text>* text, const std::vector<std::string>& row, std::size_t i) {
  if (!text || !*text) return;
  if (row.empty())
    (*text)->text = GunStatTexts::kNoValue;
  else if (i < row.size())
    (*text)->text = row[i];
}
}  // namespace

int GunStatTexts::nearestLevel(int level) {
  return std::clamp(level, 0, GameConstants::kUpgradeLevels - 1);
}

void GunStatTexts::showStats(const std::vector<std::string>& row) const {
  for (std::size_t i = 0; i < 6; ++i) put(stats[i], row, i);
}

void GunStatTexts::showCost(const std::vector<std::string>& row) const {
  put(cost, row, 6);
  put(label, row, 7);
}
