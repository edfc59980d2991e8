#pragma once
// A sniper level's target: its blows lower the sniper player's health
// (playerDamageHandlerScript.DecreaseHealth).
#include "game/hunting/HuntingEnemyAI.h"

class EnemyAIScript : public HuntingEnemyAI {
 public:
  static void describe(engine::TypeInfo<EnemyAIScript>& t);

 protected:
  void strike(engine::SceneObject& player, float amount) override;
};
