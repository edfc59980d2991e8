/*
 * Ties the shared level-button row to the team-deathmatch chapter and logs a level choice before
 * the base class stores it for that chapter.
 */
#include "game/menus/Korvane_TDM.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "game/mission/ChapterProgress.h"

KORVANE_REGISTER(Korvane_TDM)

void Korvane_TDM::describe(engine::TypeInfo<Korvane_TDM>& t) {
  describeRow(t);
}

int Korvane_TDM::chapter() const {
  return chapter_progress::kTeamDeathmatch;
}

void Korvane_TDM::SelectLevel(int i) {
  engine::log::error("team-deathmatch level selected: " + std::to_string(i));
  LevelButtonRow::SelectLevel(i);
}
