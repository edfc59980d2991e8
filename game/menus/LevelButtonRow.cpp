/*
 * Opens a chapter's level buttons from its progress and records the selected level through
 * chapter_facts.
 */
#include "game/menus/LevelButtonRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/mission/ChapterProgress.h"
#include "game/state/ChapterFacts.h"

namespace {
// A chapter without facts stores nothing.
void storeSelected(int chapter, int level) {
  if (const chapter_facts::ChapterFacts* facts = chapter_facts::find(chapter))
    facts->setSelectedLevel(level);
}
}  // namespace

// A chapter without a progress value counts as 0, so its first button still opens.
int LevelButtonRow::progress() const {
  return chapter_progress::progress(chapter()).value_or(0);
}

void LevelButtonRow::enabled() {
  const int open = progress();
  // The bound is inclusive: progress 2 opens buttons 0, 1 and 2 and leaves level 2 selected.
  for (int j = 0; j <= open && static_cast<std::size_t>(j) < PistolLevels.size(); ++j) {
    if (engine::SceneObject* button = PistolLevels[static_cast<std::size_t>(j)].get()) {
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
