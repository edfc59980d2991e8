/*
 * Registers the enemy marker component, inheriting the tracker's described members through its
 * base.
 */
#include "game/mission/enemyNaviagtorScript.h"

#include "engine/core/TypeInfo.h"

void enemyNaviagtorScript::describe(engine::TypeInfo<enemyNaviagtorScript>& t) {
  t.base<ScreenMarkerTracker>();
}

KORVANE_REGISTER(enemyNaviagtorScript)
