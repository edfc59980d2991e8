/*
 * Starts a coroutine that lowers the world's time scale, waits and raises it again.
 */
#include "game/combat/SlowMo.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

void SlowMo::describe(engine::TypeInfo<SlowMo>&) {}

KORVANE_REGISTER(SlowMo)

void SlowMo::start() {
  startCoroutine(slowDown());
}

engine::Coroutine SlowMo::slowDown() {
  engine::log::info("SlowMo Called");
  world().setTimeScale(kScale);
  co_await engine::WaitForSeconds{kGameSeconds};
  // Sets a fixed 1, not the scale found at the start.
  world().setTimeScale(1);
}
