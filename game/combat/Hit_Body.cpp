/*
 * Supplies the body's share of a hit; the clip plays even when no DamageManager is found.
 */
#include "game/combat/Hit_Body.h"

#include "game/combat/DamageManager.h"

KORVANE_REGISTER(Hit_Body)

void Hit_Body::describe(engine::TypeInfo<Hit_Body>& t) {
  t.field("Body", &Hit_Body::Body).namesClip().base<HitPart>();
}

void Hit_Body::markAndSound() {
  if (DamageManager* manager = nearestManager()) manager->isHitBodyTrue();
  playOnce(Body);
}
