/*
 * Turns each blow from the shared target behaviour into a DecreaseHealth call, and drops it when
 * the player lacks that component.
 */
#include "game/hunting/EnemyAIScript.h"

#include "game/hunting/playerDamageHandlerScript.h"

KORVANE_REGISTER(EnemyAIScript)

void EnemyAIScript::describe(engine::TypeInfo<EnemyAIScript>& t) {
  t.base<HuntingEnemyAI>();
}

void EnemyAIScript::strike(engine::SceneObject& player, float amount) {
  if (auto* health = player.getComponent<playerDamageHandlerScript>())
    health->DecreaseHealth(amount);
}
