#pragma once
// The level-complete panel: works out the reward from the level reward table and the play
// counters, marks the head-shot and orb goals as met or not, adds the reward to the cash at
// once and counts it up on screen by one every 0.02 s of game time.
//
// Reward = base (the table row's cash for chapters 0-2, else LevelPrice as set on the panel)
//          + 20 when the head-shot goal is met + 20 when the orb goal is met.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/ui/Text.h"

class Korvane_GameLevelCompleteScript : public engine::Behaviour {
 public:
  static constexpr int kGoalBonus = 20;
  static constexpr double kCountStepSeconds = 0.02;

  static void describe(engine::TypeInfo<Korvane_GameLevelCompleteScript>& t);

  engine::Ref<engine::SceneObject> AccuracyUnComplete;
  engine::Ref<engine::SceneObject> AccuracyComplete;
  engine::Ref<engine::SceneObject> HeadUnComplete;
  engine::Ref<engine::SceneObject> HeadComplete;
  engine::Ref<engine::SceneObject> OrbsUnComplete;
  engine::Ref<engine::SceneObject> OrbsComplete;
  engine::Ref<engine::ui::Text> LevelRewardMoneyText;
  // Each goal's row: the player's figure against the goal ("2 / 2"; accuracy "68 %", hits
  // over shots fired), written with the marks.
  engine::Ref<engine::ui::Text> AccuracyFigureText;
  engine::Ref<engine::ui::Text> HeadFigureText;
  engine::Ref<engine::ui::Text> OrbsFigureText;
  int OrbsToCollectTotal = 0;
  int HeadShotToCollectTotal = 0;
  int AccuracyToCollectTotal = 0;
  int LevelPrice = 0;
  int score = 0;
  int displayScore = 0;

  // Tallies the reward of the finished level, pays it and starts the count-up. `cash` is the
  // level's own cash value; the reward comes from the table and the goals instead.
  void SetLevelComplete(int cash);
  // "COUNT / GOAL".
  static std::string countFigure(int count, int goal);
  // Hits over shots as a whole percentage ("68 %"), at most 100; "0 %" before any shot.
  static std::string accuracyFigure(int hits, int shots);
  engine::Sequence ScoreUpdater();

 private:
  // Takes the goals and base reward from the reward table row of the chosen chapter.
  void readRewardRow();
  engine::SequenceHandle counting_;
};
