/*
 * Answers chapter questions from the chapter table and decides how a finished level moves
 * progress. saveCompletion reads the current and selected values, asks afterCompletion for the
 * next one and stores it only if there is one.
 */
#include "game/mission/ChapterProgress.h"

#include "game/state/ChapterFacts.h"

namespace chapter_progress {

// The last index plus one must equal the table's size, here 5 + 1 = 6, so a chapter added on one
// side only stops the build.
static_assert(kTeamDeathmatch + 1 == chapter_facts::kChapterCount,
              "the chapter indices are those of the chapter table");

std::optional<int> selectedLevel(int chapter) {
  const chapter_facts::ChapterFacts* facts = chapter_facts::find(chapter);
  if (!facts) return std::nullopt;
  return facts->selectedLevel();
}

std::optional<int> progress(int chapter) {
  const chapter_facts::ChapterFacts* facts = chapter_facts::find(chapter);
  if (!facts) return std::nullopt;
  return facts->progress();
}

void setProgress(int chapter, int value) {
  if (const chapter_facts::ChapterFacts* facts = chapter_facts::find(chapter))
    facts->setProgress(value);
}

int cap(int chapter) {
  const chapter_facts::ChapterFacts* facts = chapter_facts::find(chapter);
  return facts ? facts->cap : 0;
}

std::optional<int> afterCompletion(int chapter, int current, int selected) {
  if (!chapter_facts::find(chapter)) return std::nullopt;
  if (current >= cap(chapter)) return std::nullopt;
  // With progress 7, finishing level 7 gives 8, while replaying level 3 changes nothing.
  if (selected != current) return std::nullopt;
  return current + 1;
}

void saveCompletion(int chapter) {
  const std::optional<int> current = progress(chapter);
  const std::optional<int> selected = selectedLevel(chapter);
  if (!current || !selected) return;
  if (const std::optional<int> next = afterCompletion(chapter, *current, *selected))
    setProgress(chapter, *next);
}

}  // namespace chapter_progress
