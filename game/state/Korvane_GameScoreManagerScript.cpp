#include "game/state/Korvane_GameScoreManagerScript.h"

#include "engine/core/TypeInfo.h"

int Korvane_GameScoreManagerScript::HeadShoot = 0;
int Korvane_GameScoreManagerScript::BodyShot = 0;
int Korvane_GameScoreManagerScript::OrbsCollected = 0;
int Korvane_GameScoreManagerScript::BulletsFired = 0;

KORVANE_REGISTER(Korvane_GameScoreManagerScript)
