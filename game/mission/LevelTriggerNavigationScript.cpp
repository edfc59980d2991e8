/*
 * Takes its registered fields and operations from ScreenMarkerTracker, adding none of its own.
 */
#include "game/mission/LevelTriggerNavigationScript.h"

#include "engine/core/TypeInfo.h"

void LevelTriggerNavigationScript::describe(engine::TypeInfo<LevelTriggerNavigationScript>& t) {
  t.base<ScreenMarkerTracker>();
}

KORVANE_REGISTER(LevelTriggerNavigationScript)
