/*
 * Turns each blow from the shared target behaviour into a Damage call on the player's handler, or
 * into nothing without one.
 */
#include "game/hunting/EnemyAiAssaultScript.h"

#include "kits/fp/vp_PlayerDamageHandler.h"

KORVANE_REGISTER(EnemyAiAssaultScript)

void EnemyAiAssaultScript::describe(engine::TypeInfo<EnemyAiAssaultScript>& t) {
  t.base<HuntingEnemyAI>();
}

void EnemyAiAssaultScript::strike(engine::SceneObject& player, float amount) {
  if (auto* health = player.getComponent<kits::fp::vp_PlayerDamageHandler>())
    health->Damage(amount);
}
