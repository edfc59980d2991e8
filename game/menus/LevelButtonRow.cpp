#include "game/menus/LevelButtonRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/mission/ChapterProgress.h"
#include "game/state/Korvane_GameConstants.h"

namespace {
using K = Korvane_GameConstants;

void storeSelected(int chapter, int level) {
  switch (chapter) {
    case chapter_progress::kRain:
      K::setRainLevelSelected(level);
      break;
    case chapter_progress::kDesert:
      K::setDesertLevelSelected(level);
      break;
    case chapter_progress::kSnow:
      K::setSnowLevelSelected(level);
      break;
    case chapter_progress::kCity:
      K::setCityLevelSelected(level);
      break;
    case chapter_progress::kScifi:
      K::setscifiLevelSelected(level);
      break;
    case chapter_progress::kTeamDeathmatch:
      K::setTDMLevelSelected(level);
      break;
    default:
      break;
  }
}
}  // namespace

int LevelButtonRow::progress() const {
  return chapter_progress::progress(chapter()).value_or(0);
}

void LevelButtonRow::onEnable() {
  const int open = progress();
  for (int j = 0; j <= open && static_cast<std::size_t>(j) < PistolLevels.size(); ++j) {
    if (engine::GameObject* button = PistolLevels[static_cast<std::size_t>(j)].get()) {
      button->setActive(true);
      if (auto* image = button->getComponent<engine::ui::Image>()) image->setEnabled(true);
      if (auto* b = button->getComponent<engine::ui::Button>()) b->interactable = true;
    }
    storeSelected(chapter(), j);
  }
}

void LevelButtonRow::SelectLevel(int i) {
  storeSelected(chapter(), i);
}

void LevelButtonRow::showLoadingScreen() {
  if (LoadingScreen) LoadingScreen->setActive(true);
}
