/*
 * Ties the shared level-button row to the snow chapter: through chapter() the base class learns
 * whose progress to read and where to store the level.
 */
#include "game/menus/Korvane_SnowLevelSelectionScript.h"

#include "engine/core/TypeInfo.h"
#include "game/mission/ChapterProgress.h"

KORVANE_REGISTER(Korvane_SnowLevelSelectionScript)

void Korvane_SnowLevelSelectionScript::describe(
    engine::TypeInfo<Korvane_SnowLevelSelectionScript>& t) {
  describeRow(t);
  t.operation("GoHunt", &Korvane_SnowLevelSelectionScript::GoHunt);
}

int Korvane_SnowLevelSelectionScript::chapter() const {
  return chapter_progress::kSnow;
}
