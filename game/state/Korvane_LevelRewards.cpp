// Mission mode's level reward table: orbs, head shots, accuracy and cash goals per level row.
#include <string>
#include <vector>

#include "game/state/Korvane_GameConstants.h"

using K = Korvane_GameConstants;

// Texts exactly as shown on screen (trailing zeros kept).
// clang-format off
const K::RewardGoals K::kSnowRewards[K::kRewardRows] = {
    // rows 1..7: orbs, head shots, accuracy, cash
    {"1", "1", "20", "100"},
    {"2", "1", "30", "200"},
    {"2", "2", "40", "250"},
    {"5", "3", "50", "300"},
    {"5", "3", "50", "350"},
    {"5", "3", "50", "350"},
    {"5", "3", "50", "350"},
};
const K::RewardGoals K::kDesertRewards[K::kRewardRows] = {
    {"2", "2", "50", "150"},
    {"4", "3", "50", "250"},
    {"6", "5", "60", "350"},
    {"6", "5", "50", "350"},
    {"8", "5", "60", "350"},
    {"8", "5", "60", "350"},
    {"8", "5", "60", "350"},
};
const K::RewardGoals K::kCityRewards[K::kRewardRows] = {
    {"2", "2", "50", "200"},
    {"4", "3", "60", "250"},
    {"6", "5", "60", "300"},
    {"6", "5", "60", "350"},
    {"8", "5", "60", "400"},
    {"8", "5", "60", "400"},
    {"8", "5", "70", "400"},
};
// clang-format on

namespace {

std::vector<std::string>& lookUp(const K::RewardGoals (&table)[K::kRewardRows], int row) {
  K::perks.clear();
  if (row < 0 || row >= K::kRewardRows) return K::perks;
  const K::RewardGoals& goals = table[row];
  K::perks.insert(K::perks.end(), {goals.Orbs, goals.HeadShot, goals.stability, goals.Cash});
  return K::perks;
}

}  // namespace

std::vector<std::string>& Korvane_GameConstants::GetSnowLevelCollectables(int row) {
  return lookUp(kSnowRewards, row);
}

std::vector<std::string>& Korvane_GameConstants::GetDesertLevelCollectables(int row) {
  return lookUp(kDesertRewards, row);
}

std::vector<std::string>& Korvane_GameConstants::GetCityLevelCollectables(int row) {
  return lookUp(kCityRewards, row);
}
