#pragma once
// The Mission chapters as the menu offers them, and the store entries the menu leaves when
// the player picks a chapter and a level: the chapter index under "w" and "chapter", the
// level under the chapter's selected-level key.
#include <iosfwd>

#include "game/state/ChapterFacts.h"

namespace app {
struct AutoplayOptions;
}

namespace app::autoplay {

// A chapter's index, transcript name, scene and store keys.
using ChapterEntry = chapter_facts::ChapterFacts;

constexpr int kChapterCount = chapter_facts::kChapterCount;
// The highest level index a chapter scene plays.
constexpr int kMaxLevel = 39;

// The chapter of an index 0..5; nullptr for any other.
const ChapterEntry* chapterEntry(int index);
// The chapter that autoplay's --chapter names, once --chapter, --level and --time-limit are
// checked; nullptr after writing the first bad one to err ("autoplay: --level 40: no such
// level (0 to 39)").
const ChapterEntry* checkedChoice(const AutoplayOptions& autoplay, std::ostream& err);

// Runs the menu's first-run set-up: the whole of it on a fresh store (true), else only the
// check that the starter weapons are owned (false).
bool firstRunIfFresh();
// Stores the chapter and level choice as the chapter and level buttons do.
void storeMenuChoice(const ChapterEntry& chapter, int level);
// The chapter's stored progress value (the highest open level).
int chapterProgress(const ChapterEntry& chapter);

}  // namespace app::autoplay
