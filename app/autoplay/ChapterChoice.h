#pragma once
// The Mission chapters as the menu offers them, and the store entries the menu leaves when
// the player picks a chapter and a level: the chapter index under "w" and "chapter", the
// level under the chapter's selected-level key.
#include <string>

namespace app::autoplay {

struct ChapterEntry {
  int index;
  const char* name;         // for the transcript
  const char* scene;        // the chapter's scene in the build order
  const char* progressKey;  // the chapter's progress value
};

constexpr int kChapterCount = 6;
// The highest level index a chapter scene plays.
constexpr int kMaxLevel = 39;

// The chapter of an index 0..5; nullptr for any other.
const ChapterEntry* chapterEntry(int index);

// Runs the menu's first-run set-up: the whole of it on a fresh store (true), else only the
// check that the starter weapons are owned (false).
bool firstRunIfFresh();
// Stores the chapter and level choice as the chapter and level buttons do.
void storeMenuChoice(const ChapterEntry& chapter, int level);
// The chapter's stored progress value (the highest open level).
int chapterProgress(const ChapterEntry& chapter);

}  // namespace app::autoplay
