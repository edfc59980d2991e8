/*
 * Settles a finished level. SetLevelComplete has readRewardRow fill the goals and base reward from
 * the chapter's table row, compares the goals with the score manager's static counters, then
 * writes the figures and pays the cash. The row must be read first, because it overwrites
 * LevelPrice and the bonuses are added on top. The count-up is for show: score holds the target
 * and the ScoreUpdater sequence raises displayScore toward it, while the cash is paid without
 * waiting for it.
 */
#include "game/mission/Korvane_GameLevelCompleteScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "game/state/Korvane_GameConstants.h"
#include "game/state/Korvane_GameScoreManagerScript.h"

KORVANE_REGISTER(Korvane_GameLevelCompleteScript)

namespace {

using K = Korvane_GameConstants;
using Lookup = std::vector<std::string>& (*)(int);

constexpr int kLastRewardRow = 6;

// The reward row for a chapter's progress value. A progress value past the table uses its
// last row (and a negative one its first), so every completion is paid.
const std::vector<std::string>& rewardRow(Lookup lookup, int progress) {
  const std::vector<std::string>& row = lookup(progress);
  if (!row.empty()) return row;
  return lookup(progress < 0 ? 0 : kLastRewardRow);
}

// Writes `value` only when the whole text is one integer that fits an int. Empty text, trailing
// characters as in "30x" or an overflowing number leave the field as it was.
void parseInto(const std::string& text, int& value) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error == std::errc() && end == text.data() + text.size()) value = parsed;
}

void showGoal(const engine::Ref<engine::SceneObject>& unmet,
              const engine::Ref<engine::SceneObject>& met, bool isMet) {
  if (unmet) unmet->setActive(!isMet);
  if (met) met->setActive(isMet);
}

void write(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

std::string Korvane_GameLevelCompleteScript::countFigure(int count, int goal) {
  return std::to_string(count) + " / " + std::to_string(goal);
}

std::string Korvane_GameLevelCompleteScript::accuracyFigure(int hits, int shots) {
  if (shots <= 0) return "0 %";
  // The check above keeps the division from a zero divisor, and min() holds the result at 100 when
  // hits outnumber shots. 17 hits from 25 shots give 68; 2 from 3 give 66.67, rounded to 67.
  const long long percent = std::llround(100.0 * std::min(hits, shots) / shots);
  return std::to_string(percent) + " %";
}

void Korvane_GameLevelCompleteScript::describe(
    engine::TypeInfo<Korvane_GameLevelCompleteScript>& t) {
  using P = Korvane_GameLevelCompleteScript;
  t.field("AccuracyUnComplete", &P::AccuracyUnComplete)
      .field("AccuracyComplete", &P::AccuracyComplete)
      .field("HeadUnComplete", &P::HeadUnComplete)
      .field("HeadComplete", &P::HeadComplete)
      .field("OrbsUnComplete", &P::OrbsUnComplete)
      .field("OrbsComplete", &P::OrbsComplete)
      .field("LevelRewardMoneyText", &P::LevelRewardMoneyText)
      .field("AccuracyFigureText", &P::AccuracyFigureText)
      .field("HeadFigureText", &P::HeadFigureText)
      .field("OrbsFigureText", &P::OrbsFigureText)
      .field("OrbsToCollectTotal", &P::OrbsToCollectTotal)
      .field("HeadShotToCollectTotal", &P::HeadShotToCollectTotal)
      .field("AccuracyToCollectTotal", &P::AccuracyToCollectTotal)
      .field("LevelPrice", &P::LevelPrice)
      .field("score", &P::score)
      .field("displayScore", &P::displayScore)
      .operation("SetLevelComplete", &P::SetLevelComplete);
}

void Korvane_GameLevelCompleteScript::readRewardRow() {
  // The table is chosen by chapter index: 0 Snow, 1 Desert, 2 City, each looked up with the
  // progress value of the chapter the table is named after.
  const std::vector<std::string>* row = nullptr;
  switch (K::getChapterSelected()) {
    case 0:
      row = &rewardRow(&K::GetSnowLevelCollectables, K::getSnowLevel());
      break;
    case 1:
      row = &rewardRow(&K::GetDesertLevelCollectables, K::getDesertLevel());
      break;
    case 2:
      row = &rewardRow(&K::GetCityLevelCollectables, K::getCityLevel());
      break;
    default:
      // Another chapter index leaves the goals and LevelPrice as they stand.
      return;
  }
  // Cells are read by position: orbs, head shots, accuracy, cash. A shorter row is ignored as a
  // whole, so it cannot fill just some of the fields.
  if (row->size() < 4) return;
  parseInto((*row)[0], OrbsToCollectTotal);
  parseInto((*row)[1], HeadShotToCollectTotal);
  parseInto((*row)[2], AccuracyToCollectTotal);
  parseInto((*row)[3], LevelPrice);
}

void Korvane_GameLevelCompleteScript::SetLevelComplete(int /*cash*/) {
  readRewardRow();
  showGoal(AccuracyUnComplete, AccuracyComplete, true);
  // Reaching the goal exactly counts as met, so a goal of 0 is met without a single head shot. A
  // base of 100 with both goals met ends as 140.
  const bool headsMet = Korvane_GameScoreManagerScript::HeadShoot >= HeadShotToCollectTotal;
  showGoal(HeadUnComplete, HeadComplete, headsMet);
  if (headsMet) LevelPrice += kGoalBonus;
  const bool orbsMet = Korvane_GameScoreManagerScript::OrbsCollected >= OrbsToCollectTotal;
  showGoal(OrbsUnComplete, OrbsComplete, orbsMet);
  if (orbsMet) LevelPrice += kGoalBonus;
  using Counters = Korvane_GameScoreManagerScript;
  write(AccuracyFigureText,
        accuracyFigure(Counters::HeadShoot + Counters::BodyShot, Counters::BulletsFired));
  write(HeadFigureText, countFigure(Counters::HeadShoot, HeadShotToCollectTotal));
  write(OrbsFigureText, countFigure(Counters::OrbsCollected, OrbsToCollectTotal));

  score = LevelPrice;
  displayScore = 0;
  // ScoreUpdater does not end by itself, so an earlier run is stopped first; two running together
  // would raise displayScore twice per step.
  stopSequence(counting_);
  counting_ = startSequence(ScoreUpdater());
  K::incrementCash(LevelPrice);
}

// One unit per step makes a reward of 340 take about 340 * 0.02 = 6.8 s. After reaching score the
// loop idles, and a reward of 0 leaves the text untouched.
engine::Sequence Korvane_GameLevelCompleteScript::ScoreUpdater() {
  while (true) {
    if (displayScore < score) {
      ++displayScore;
      if (LevelRewardMoneyText) LevelRewardMoneyText->text = std::to_string(displayScore);
    }
    co_await engine::seconds(kCountStepSeconds);
  }
}
