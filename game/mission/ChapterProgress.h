#pragma once
// Chapter progress of Mission mode by chapter index ("w"): the selected level of a chapter
// and how finishing a level moves the chapter's progress value.
#include <optional>

namespace chapter_progress {

// Chapter indices as stored under "w" and "chapter" (the facts of each chapter are in
// game/state/ChapterFacts.h).
enum Chapter { kRain = 0, kDesert = 1, kSnow = 2, kCity = 3, kScifi = 4, kTeamDeathmatch = 5 };

// The level the player picked in `chapter`; nullopt for an unknown chapter.
std::optional<int> selectedLevel(int chapter);
// The stored progress value of `chapter`; nullopt for an unknown chapter.
std::optional<int> progress(int chapter);
// Stores the progress value of `chapter` (unknown chapters are ignored).
void setProgress(int chapter, int value);

// The highest progress value a chapter reaches: 39 for snow, 40 for the others (0 for an
// unknown chapter).
int cap(int chapter);
// The progress value to store after finishing `selected` with `current` progress; nullopt
// when nothing changes. Finishing the newest open level opens the next one; progress never
// moves past the cap and never goes down.
std::optional<int> afterCompletion(int chapter, int current, int selected);

// Saves the progress of `chapter` after its selected level was finished.
void saveCompletion(int chapter);

}  // namespace chapter_progress
