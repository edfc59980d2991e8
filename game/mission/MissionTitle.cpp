/*
 * Writes the chapter name and level number into the text component on its own object, once, at
 * start; without such a component it does nothing.
 */
#include "game/mission/MissionTitle.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "game/mission/ChapterProgress.h"
#include "game/mission/ForestLevelManagerScript.h"

void MissionTitle::describe(engine::TypeInfo<MissionTitle>& t) {
  t.field("ChapterName", &MissionTitle::ChapterName).field("Chapter", &MissionTitle::Chapter);
}

KORVANE_REGISTER(MissionTitle)

std::string MissionTitle::title(const std::string& chapterName, int level) {
  return chapterName + " \u00b7 Level " + std::to_string(level + 1);
}

void MissionTitle::started() {
  auto* text = sceneObject()->getComponent<engine::ui::Text>();
  if (!text) return;
  // With no stored pick the title falls back to index 0, shown as "Level 1"; out-of-range picks
  // are clamped to the nearest valid index.
  const int level = std::clamp(chapter_progress::selectedLevel(Chapter).value_or(0), 0,
                               ForestLevelManagerScript::kMaxLevelIndex);
  text->text = title(ChapterName, level);
}
