#include "game/hunting/GunPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SceneRefs.h"
#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"

namespace {
void put(engine::Ref<engine::ui::Text>* text, const std::vector<std::string>& row, std::size_t i) {
  if (text && *text && i < row.size()) (*text)->text = row[i];
}
}  // namespace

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

const std::vector<std::string>& savedRow(bool sniper, int gun, int ahead) {
  const int level = savedLevel(sniper, gun) + ahead;
  return sniper ? GameConstants::getUpdatesSniper(gun, level)
                : GameConstants::getUpdatesAssault(gun, level);
}

}  // namespace gun_panel
