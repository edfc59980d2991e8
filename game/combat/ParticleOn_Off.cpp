/*
 * Blinks an object on and off in an endless sequence begun at the start.
 */
#include "game/combat/ParticleOn_Off.h"

#include "engine/core/TypeInfo.h"

void ParticleOn_Off::describe(engine::TypeInfo<ParticleOn_Off>& t) {
  t.field("Particle", &ParticleOn_Off::Particle).field("delay", &ParticleOn_Off::delay);
}

KORVANE_REGISTER(ParticleOn_Off)

void ParticleOn_Off::started() {
  startSequence(blink());
}

engine::Sequence ParticleOn_Off::blink() {
  while (true) {
    // The wait comes first, so the object keeps its initial state for one delay.
    co_await engine::seconds(delay);
    if (Particle) Particle->setActive(true);
    co_await engine::seconds(kOnSeconds);
    // Tested again, since the reference may have emptied during the wait.
    if (Particle) Particle->setActive(false);
  }
}
