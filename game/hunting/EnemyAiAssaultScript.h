#pragma once
// An assault level's target: its blows go to the first-person player's damage handler.
#include "game/hunting/HuntingEnemyAI.h"

class EnemyAiAssaultScript : public HuntingEnemyAI {
 public:
  static void describe(engine::TypeInfo<EnemyAiAssaultScript>& t);

 protected:
  void strike(engine::SceneObject& player, float amount) override;
};
