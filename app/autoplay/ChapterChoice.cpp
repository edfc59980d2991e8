#include "app/autoplay/ChapterChoice.h"

#include <ostream>

#include "app/commands/Commands.h"
#include "engine/prefs/Prefs.h"
#include "game/state/Korvane_GameConstants.h"

namespace app::autoplay {
namespace {
using K = Korvane_GameConstants;
}  // namespace

const ChapterEntry* chapterEntry(int index) {
  return chapter_facts::find(index);
}

const ChapterEntry* checkedChoice(const AutoplayOptions& autoplay, std::ostream& err) {
  const ChapterEntry* chapter = chapterEntry(autoplay.chapter);
  if (!chapter) {
    err << "autoplay: --chapter " << autoplay.chapter << ": no such chapter (0 to "
        << kChapterCount - 1 << ")\n";
    return nullptr;
  }
  if (autoplay.level < 0 || autoplay.level > kMaxLevel) {
    err << "autoplay: --level " << autoplay.level << ": no such level (0 to " << kMaxLevel << ")\n";
    return nullptr;
  }
  if (!(autoplay.timeLimit > 0)) {
    err << "autoplay: --time-limit: must be above 0 seconds\n";
    return nullptr;
  }
  return chapter;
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
