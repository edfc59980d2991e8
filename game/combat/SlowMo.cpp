/*
 * Lowers the world's time scale from a sequence begun at start, waits on the slowed clock, then
 * sets the scale to 1.
 */
#include "game/combat/SlowMo.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

void SlowMo::describe(engine::TypeInfo<SlowMo>&) {}

KORVANE_REGISTER(SlowMo)

void SlowMo::started() {
  startSequence(slowDown());
}

engine::Sequence SlowMo::slowDown() {
  engine::log::info("SlowMo Called");
  world().setTimeScale(kScale);
  co_await engine::seconds(kGameSeconds);
  world().setTimeScale(1);
}
