/*
 * Restores normal game speed from the start callback and keeps no state.
 */
#include "game/combat/gernade.h"

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

void gernade::describe(engine::TypeInfo<gernade>&) {}

KORVANE_REGISTER(gernade)

void gernade::started() {
  engine::Time::setTimeScale(1);
}
