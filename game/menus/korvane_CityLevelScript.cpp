/*
 * Ties the shared level-button row to the city chapter by returning its index, and registers
 * GoHunt beside the shared members.
 */
#include "game/menus/korvane_CityLevelScript.h"

#include "engine/core/TypeInfo.h"
#include "game/mission/ChapterProgress.h"

KORVANE_REGISTER(korvane_CityLevelScript)

void korvane_CityLevelScript::describe(engine::TypeInfo<korvane_CityLevelScript>& t) {
  describeRow(t);
  t.operation("GoHunt", &korvane_CityLevelScript::GoHunt);
}

int korvane_CityLevelScript::chapter() const {
  return chapter_progress::kCity;
}
