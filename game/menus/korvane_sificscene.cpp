/*
 * Gives the shared level-button row its sci-fi chapter index and logs the chapter's progress on
 * enabling.
 */
#include "game/menus/korvane_sificscene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "game/mission/ChapterProgress.h"

KORVANE_REGISTER(korvane_sificscene)

void korvane_sificscene::describe(engine::TypeInfo<korvane_sificscene>& t) {
  describeRow(t);
}

int korvane_sificscene::chapter() const {
  return chapter_progress::kScifi;
}

void korvane_sificscene::enabled() {
  engine::log::error("sci-fi levels open up to " + std::to_string(progress()));
  // This override hides the row's own enabled(), so the base must be called explicitly.
  LevelButtonRow::enabled();
}
