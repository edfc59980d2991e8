#include "app/autoplay/ChapterChoice.h"

#include "engine/prefs/Prefs.h"
#include "game/state/Korvane_GameConstants.h"

namespace app::autoplay {
namespace {
using K = Korvane_GameConstants;
}  // namespace

const ChapterEntry* chapterEntry(int index) {
  return chapter_facts::find(index);
}

bool firstRunIfFresh() {
  // As the menu does on every start: a store set up before (Hunting mode shares
  // "FirstTime") still gets the starter weapons owned.
  return K::firstRunSetup();
}

void storeMenuChoice(const ChapterEntry& chapter, int level) {
  // The chapter button writes "chapter" and then "w"; the level button the selected level.
  K::setChapterSelected(chapter.index);
  engine::Prefs::setInt("w", chapter.index);
  chapter.setSelectedLevel(level);
}

int chapterProgress(const ChapterEntry& chapter) {
  return chapter.progress();
}

}  // namespace app::autoplay
