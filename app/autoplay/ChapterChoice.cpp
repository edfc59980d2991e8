#include "app/autoplay/ChapterChoice.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/ChapterProgress.h"
#include "game/state/Korvane_GameConstants.h"

namespace app::autoplay {
namespace {

using K = Korvane_GameConstants;

constexpr ChapterEntry kChapters[kChapterCount] = {
    {0, "rain", "rainGame Scene", "RainLevel"},
    {1, "desert", "desertGame Scene", "DesertLevel"},
    {2, "snow", "snowGame Scene", "SnowLevel"},
    {3, "forest/city", "Forest Game Scene", "CityLevel"},
    {4, "sci-fi", "Scifi Game Scene", "ScifiLevel"},
    {5, "team deathmatch", "TDM_Mode", "TDMLevel"},
};

void storeSelectedLevel(int chapter, int level) {
  switch (chapter) {
    case 0:
      K::setRainLevelSelected(level);
      break;
    case 1:
      K::setDesertLevelSelected(level);
      break;
    case 2:
      K::setSnowLevelSelected(level);
      break;
    case 3:
      K::setCityLevelSelected(level);
      break;
    case 4:
      K::setscifiLevelSelected(level);
      break;
    case 5:
      K::setTDMLevelSelected(level);
      break;
    default:
      break;
  }
}

}  // namespace

const ChapterEntry* chapterEntry(int index) {
  if (index < 0 || index >= kChapterCount) return nullptr;
  return &kChapters[index];
}

bool firstRunIfFresh() {
  // As the menu does on every start: a store set up before (Hunting mode shares
  // "FirstTime") still gets the starter weapons owned.
  return K::firstRunSetup();
}

void storeMenuChoice(const ChapterEntry& chapter, int level) {
  // The chapter button writes "chapter" and then "w"; the level button the selected level.
  K::setChapterSelected(chapter.index);
  engine::PlayerPrefs::setInt("w", chapter.index);
  storeSelectedLevel(chapter.index, level);
}

int chapterProgress(const ChapterEntry& chapter) {
  return chapter_progress::progress(chapter.index).value_or(0);
}

}  // namespace app::autoplay
