#pragma once
// The hunting score read-out: sums the scores of the kills it is told about and shows the
// total. DamageManager adds each kill to the first one in the scene; a scene without one
// keeps no score.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine::ui {
class Text;
}

class ScoreDisplay : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<ScoreDisplay>& t);

  engine::Ref<engine::ui::Text> ScoreText;
  int Total = 0;
  float LastDistance = 0;  // distance of the last scoring shot

  void AddScore(int score, float distance);
};
