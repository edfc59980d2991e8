/*
 * Defines the play counters at zero and registers them by name with their addresses, so that a
 * read or write through a described field reaches the shared counter itself.
 */
#include "game/state/Korvane_GameScoreManagerScript.h"

#include "engine/core/TypeInfo.h"

int Korvane_GameScoreManagerScript::HeadShoot = 0;
int Korvane_GameScoreManagerScript::BodyShot = 0;
int Korvane_GameScoreManagerScript::OrbsCollected = 0;
int Korvane_GameScoreManagerScript::BulletsFired = 0;

void Korvane_GameScoreManagerScript::describe(engine::TypeInfo<Korvane_GameScoreManagerScript>& t) {
  t.field("HeadShoot", &HeadShoot)
      .field("BodyShot", &BodyShot)
      .field("OrbsCollected", &OrbsCollected)
      .field("BulletsFired", &BulletsFired);
}

KORVANE_REGISTER(Korvane_GameScoreManagerScript)
