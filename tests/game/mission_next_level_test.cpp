// The NEXT button of the level-complete panel: which level it plays, and when it shows.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/mission/NextLevelButton.h"
#include "game/state/ChapterFacts.h"

namespace {

void play(int chapter, int selected, int progress) {
  engine::Prefs::deleteAll();
  engine::Prefs::setInt("w", chapter);
  const chapter_facts::ChapterFacts& facts = *chapter_facts::find(chapter);
  facts.setSelectedLevel(selected);
  facts.setProgress(progress);
}

TEST(NextLevelButton, TheNextLevelOfTheChapterWhenItIsOpenOrTheFinishedLevelOpensIt) {
  struct Case {
    int chapter, selected, progress;
    int next;  // -1: none
  };
  const Case cases[] = {
      {0, 0, 0, 1},     // the newest open level finished: the next one opens
      {1, 3, 10, 4},    // an older level: the next one is open already
      {3, 12, 12, 13},  // forest, by its own keys
      {0, 39, 39, -1},  // the last level has no next
      {2, 7, 3, -1},    // played ahead of the progress: the next is not open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " level " + std::to_string(c.selected));
    play(c.chapter, c.selected, c.progress);
    const auto next = NextLevelButton::nextOpenLevel();
    EXPECT_EQ(next.value_or(-1), c.next);
  }
  engine::Prefs::deleteAll();
}

TEST(NextLevelButton, TheButtonShowsWithThePanelOnlyWhenThereIsANextLevel) {
  engine::World world;
  engine::SceneObject* panel = world.createObject("CompletePanel");
  panel->setActive(false);
  engine::SceneObject* button = world.createObject("NextButton", &panel->transform());
  auto* next = panel->addComponent<NextLevelButton>();
  next->Button = button;
  play(0, 4, 9);
  panel->setActive(true);
  EXPECT_TRUE(button->activeSelf());
  panel->setActive(false);
  play(0, 39, 39);
  panel->setActive(true);
  EXPECT_FALSE(button->activeSelf());
  engine::Prefs::deleteAll();
}

}  // namespace
