/*
 * Decides whether a following level can be played and starts it. Showing the button and pressing
 * it both go through nextOpenLevel, so the press is checked against the stored progress again.
 */
#include "game/mission/NextLevelButton.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/mission/ChapterProgress.h"
#include "game/state/ChapterFacts.h"

void NextLevelButton::describe(engine::TypeInfo<NextLevelButton>& t) {
  t.field("Button", &NextLevelButton::Button).operation("PlayNext", &NextLevelButton::PlayNext);
}

KORVANE_REGISTER(NextLevelButton)

std::optional<int> NextLevelButton::nextOpenLevel() {
  const int chapter = engine::Prefs::getInt("w");
  const std::optional<int> selected = chapter_progress::selectedLevel(chapter);
  const std::optional<int> progress = chapter_progress::progress(chapter);
  if (!selected || !progress) return std::nullopt;
  const int next = *selected + 1;
  if (next > kLastLevel) return std::nullopt;
  // Takes the larger of the stored progress and what completing this level yields, so the answer
  // holds whether or not the completion is stored yet. Replaying level index 2 with progress 7
  // gives 3, which is open.
  const int open = std::max(
      *progress, chapter_progress::afterCompletion(chapter, *progress, *selected).value_or(0));
  if (next > open) return std::nullopt;
  return next;
}

void NextLevelButton::enabled() {
  if (Button) Button->setActive(nextOpenLevel().has_value());
}

void NextLevelButton::PlayNext() {
  const std::optional<int> next = nextOpenLevel();
  const chapter_facts::ChapterFacts* facts = chapter_facts::find(engine::Prefs::getInt("w"));
  if (!next || !facts) return;
  // Stored before the load, so that the reloaded scene can find the new pick.
  facts->setSelectedLevel(*next);
  engine::Time::setTimeScale(1);
  engine::Scenes::loadScene(engine::Scenes::activeSceneBuildIndex());
}
