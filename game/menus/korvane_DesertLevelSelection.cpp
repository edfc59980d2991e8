/*
 * Ties the shared level-button row to the desert chapter by returning its index, and registers
 * GoHunt beside the shared members.
 */
#include "game/menus/korvane_DesertLevelSelection.h"

#include "engine/core/TypeInfo.h"
#include "game/mission/ChapterProgress.h"

KORVANE_REGISTER(korvane_DesertLevelSelection)

void korvane_DesertLevelSelection::describe(engine::TypeInfo<korvane_DesertLevelSelection>& t) {
  describeRow(t);
  t.operation("GoHunt", &korvane_DesertLevelSelection::GoHunt);
}

int korvane_DesertLevelSelection::chapter() const {
  return chapter_progress::kDesert;
}
