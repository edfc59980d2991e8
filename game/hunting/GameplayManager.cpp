/*
 * Reads the selected mode once at start and uses it to switch on scene objects and write the
 * label. Stored levels count from 0, so level 0 is labelled 1.
 */
#include "game/hunting/GameplayManager.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/state/GameConstants.h"

KORVANE_REGISTER(GameplayManager)

namespace {
// An index outside the list or an empty slot shows nothing. Other entries are left as they are, so
// they must start inactive.
void showEntry(const std::vector<engine::Ref<engine::SceneObject>>& list, int index) {
  if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<std::size_t>(index)])
    list[static_cast<std::size_t>(index)]->setActive(true);
}
}  // namespace

void GameplayManager::describe(engine::TypeInfo<GameplayManager>& t) {
  t.field("LevelText", &GameplayManager::LevelText)
      .field("LevelTypes", &GameplayManager::LevelTypes)
      .field("SniperLevels", &GameplayManager::SniperLevels)
      .field("AssaultLevels", &GameplayManager::AssaultLevels);
}

void GameplayManager::started() {
  showEntry(LevelTypes, GameConstants::modeSelected);
  // A mode other than 0 or 1 gets no scenery and leaves the label text unchanged.
  if (GameConstants::modeSelected == 0) {
    const int level = GameConstants::getSniperLevelSelected();
    showEntry(SniperLevels, level);
    if (LevelText) LevelText->text = "Sniper Level: " + std::to_string(level + 1);
  } else if (GameConstants::modeSelected == 1) {
    const int level = GameConstants::getAssaultLevelSelected();
    showEntry(AssaultLevels, level);
    if (LevelText) LevelText->text = "Assault Level: " + std::to_string(level + 1);
  }
}
