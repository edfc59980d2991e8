/*
 * Keeps a running total and writes it to the text, if one is set, on each AddScore; until the
 * first call the text keeps its old content.
 */
#include "game/combat/ScoreDisplay.h"

#include <string>

#include "engine/ui/Text.h"

KORVANE_REGISTER(ScoreDisplay)

void ScoreDisplay::describe(engine::TypeInfo<ScoreDisplay>& t) {
  t.field("ScoreText", &ScoreDisplay::ScoreText)
      .field("Total", &ScoreDisplay::Total)
      .field("LastDistance", &ScoreDisplay::LastDistance);
}

void ScoreDisplay::AddScore(int score, float distance) {
  Total += score;
  LastDistance = distance;
  if (ScoreText) ScoreText->text = std::to_string(Total);
}
