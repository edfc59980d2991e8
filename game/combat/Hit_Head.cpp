/*
 * Supplies the head's share of a hit; an empty clip name does not keep the mark away.
 */
#include "game/combat/Hit_Head.h"

#include "game/combat/DamageManager.h"

KORVANE_REGISTER(Hit_Head)

void Hit_Head::describe(engine::TypeInfo<Hit_Head>& t) {
  t.field("Head", &Hit_Head::Head).namesClip().base<HitPart>();
}

void Hit_Head::markAndSound() {
  playOnce(Head);
  if (DamageManager* manager = nearestManager()) manager->isHitHeadTrue();
}
