/*
 * Fills stat texts from a weapon-table row, switches between gun models and looks up saved levels.
 * The row layout is fixed by position: 0 to 5 are stats, 6 the cost, 7 the label.
 */
#include "game/hunting/GunPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/SceneRefs.h"
#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"

namespace {
// An unset text is skipped. A row that is too short, but not empty, leaves the old text standing.
void put(engine::Ref<engine::ui::Text>* text, const std::vector<std::string>& row, std::size_t i) {
  if (!text || !*text) return;
  if (row.empty())
    (*text)->text = GunStatTexts::kNoValue;
  else if (i < row.size())
    (*text)->text = row[i];
}
}  // namespace

// With N rows, -1 becomes 0 and N becomes N - 1. The table needs at least one row, since clamp
// requires ordered bounds.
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

namespace gun_panel {

void showOnly(const std::vector<engine::Ref<engine::SceneObject>>& models, int index) {
  for (std::size_t i = 0; i < models.size(); ++i)
    engine::show(models[i], static_cast<int>(i) == index);
}

int savedLevel(bool sniper, int gun) {
  return sniper ? GameConstants::GetSniperLevelUpdate(gun)
                : GameConstants::GetAssaultLevelUpdate(gun);
}

}  // namespace gun_panel
