#include "game/combat/gernade.h"

#include "engine/core/Time.h"

KORVANE_REGISTER(gernade)

void gernade::start() {
  engine::Time::setTimeScale(1);
}
