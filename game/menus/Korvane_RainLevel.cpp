/*
 * Ties the shared level-button row to the rain chapter: the base class asks chapter() whose
 * progress to use.
 */
#include "game/menus/Korvane_RainLevel.h"

#include "engine/core/TypeInfo.h"
#include "game/mission/ChapterProgress.h"

KORVANE_REGISTER(Korvane_RainLevel)

void Korvane_RainLevel::describe(engine::TypeInfo<Korvane_RainLevel>& t) {
  describeRow(t);
  t.operation("GoHunt", &Korvane_RainLevel::GoHunt);
}

int Korvane_RainLevel::chapter() const {
  return chapter_progress::kRain;
}
