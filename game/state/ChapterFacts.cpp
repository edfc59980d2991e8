/*
 * Holds the chapter data as a compile-time array and hands it out read-only, either whole or one
 * entry at a time. Each entry keeps function pointers to the Mission accessors, so progress is
 * read from the store when a caller invokes them, not when the table is built. find uses a
 * chapter's index directly as its array position, which the static_assert guarantees.
 */
#include "game/state/ChapterFacts.h"

#include "game/state/Korvane_GameConstants.h"

namespace chapter_facts {
namespace {

using K = Korvane_GameConstants;

// Snow opens one level fewer than the others: its progress stops at 39.
constexpr ChapterFacts kChapters[kChapterCount] = {
    {0, "rain", "rainGame Scene", "RainLevel", "RainLevelSelected", 40, &K::getRainLevel,
     &K::setRainLevel, &K::getRainLevelSelected, &K::setRainLevelSelected},
    {1, "desert", "desertGame Scene", "DesertLevel", "DesertLevelSelected", 40, &K::getDesertLevel,
     &K::setDesertLevel, &K::getDesertLevelSelected, &K::setDesertLevelSelected},
    {2, "snow", "snowGame Scene", "SnowLevel", "SnowLevelSelected", 39, &K::getSnowLevel,
     &K::setSnowLevel, &K::getSnowLevelSelected, &K::setSnowLevelSelected},
    {3, "forest/city", "Forest Game Scene", "CityLevel", "CityLevelSelected", 40, &K::getCityLevel,
     &K::setCityLevel, &K::getCityLevelSelected, &K::setCityLevelSelected},
    {4, "sci-fi", "Scifi Game Scene", "ScifiLevel", "ScifiLevelSelected", 40, &K::getScifiLevel,
     &K::setScifiLevel, &K::getscifiLevelSelected, &K::setscifiLevelSelected},
    {5, "team deathmatch", "TDM_Mode", "TDMLevel", "TDMLevelSelected", 40, &K::getTDMLevel,
     &K::setTDMLevel, &K::getTDMLevelSelected, &K::setTDMLevelSelected},
};

// Runs at compile time. Swapping desert and snow, for instance, would put index 2 at position 1
// and stop the build.
constexpr bool indicesInOrder() {
  for (int i = 0; i < kChapterCount; ++i)
    if (kChapters[i].index != i) return false;
  return true;
}
static_assert(indicesInOrder(), "entry i of the chapter table must have index i");

}  // namespace

// The span views a static array, so it and the pointers from find stay valid for the whole run.
std::span<const ChapterFacts> all() {
  return kChapters;
}

const ChapterFacts* find(int index) {
  // Index 5 gives the team deathmatch entry, while -1 and 6 give nullptr, so callers have to test
  // the result for an unchecked index.
  if (index < 0 || index >= kChapterCount) return nullptr;
  return &kChapters[index];
}

}  // namespace chapter_facts
