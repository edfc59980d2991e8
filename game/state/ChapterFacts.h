#pragma once
// The Mission chapters as one table of plain data: index, the scene that plays the chapter,
// the store keys of its progress and of the level picked in it, the accessors that read and
// write those keys, and the highest progress value. The game (chapter progress, the level
// buttons), the autoplay choice and the scene generator's own table
// (tools/gen_chapter_scenes.py, checked against this one by the test suite) all use these
// facts.
#include <span>

namespace chapter_facts {

struct ChapterFacts {
  int index;                      // stored under "w" and "chapter"
  const char* name;               // for transcripts
  const char* scene;              // the chapter's scene in the build order
  const char* progressKey;        // the chapter's progress value (the highest open level)
  const char* selectedKey;        // the level the player picked in the chapter
  int cap;                        // the highest progress value the chapter reaches
  int (*progress)();              // reads progressKey
  void (*setProgress)(int);       // writes progressKey
  int (*selectedLevel)();         // reads selectedKey
  void (*setSelectedLevel)(int);  // writes selectedKey
};

constexpr int kChapterCount = 6;

// Every chapter, in index order (entry i has index i).
std::span<const ChapterFacts> all();
// The chapter with index 0..kChapterCount-1; nullptr for any other index.
const ChapterFacts* find(int index);

}  // namespace chapter_facts
