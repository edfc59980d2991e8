// The chapter panel and the level-button rows: chapter unlocks by progress, the chosen
// chapter and level in the store, the highlights, and play loading the chapter's scene after
// a fixed 5 seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/menus/Korvane_ChapterSelectionScript.h"
#include "game/menus/Korvane_RainLevel.h"
#include "game/menus/Korvane_TDM.h"
#include "game/menus/korvane_DesertLevelSelection.h"
#include "menus_test_support.h"

namespace {

using engine::Prefs;
using engine::SceneObject;

constexpr int kLevelsPerChapter = 5;

// The position in this list is the zero-based chapter index that chapter_selection takes, so index
// 1 must stay the desert scene that the play test expects.
const std::vector<std::string> kScenes = {"rainGame Scene",    "desertGame Scene", "snowGame Scene",
                                          "Forest Game Scene", "Scifi Game Scene", "TDM_Mode"};

// Reads child 0 without checking its name, so the highlight has to be the first child created
// under an entry. activeSelf is the object's own flag and still works for levels whose page is
// hidden.
bool highlighted(const engine::Ref<SceneObject>& entry) {
  return entry->transform().child(0)->sceneObject()->activeSelf();
}

// A chapter panel with six chapter entries (forest/city and sci-fi locked by the scene) and
// five level entries per chapter, built hidden and opened by open().
struct ChapterPanel : menus_test::MenuWorld {
  explicit ChapterPanel(double step = 1.0 / 60) : MenuWorld(step) {
    std::vector<engine::SceneEntry> build;
    for (const std::string& name : kScenes) build.push_back({name, "no-such-file.json"});
    world.setBuild(build);
    world.onSceneLoaded([this](const std::string& name, int) { loaded.push_back(name); });

    panel = hidden("ChapterPanel");
    chooser = panel->addComponent<Korvane_ChapterSelectionScript>();
    for (int c = 0; c < 6; ++c) {
      SceneObject* entry = shown("Chapter" + std::to_string(c), panel);
      hidden("Highlight", entry);
      // Indices 3 and 4 start locked and the other four open, which lets the unlock test tell a
      // chapter opened by progress from one left as the scene set it.
      entry->addComponent<engine::ui::Button>()->interactable = c != 3 && c != 4;
      chooser->chapter_contents.emplace_back(entry);
      SceneObject* page = hidden("Page" + std::to_string(c), panel);
      chooser->chapters.emplace_back(page);
      auto& levels = *levelList(c);
      for (int l = 0; l < kLevelsPerChapter; ++l) {
        SceneObject* level = shown("Level" + std::to_string(l), page);
        hidden("Highlight", level);
        levels.emplace_back(level);
      }
    }
    loadingScreen = hidden("Loading", panel);
    chooser->LoadingImage = loadingScreen;
    chooser->loadingFiller = child<engine::ui::Slider>("Filler", loadingScreen);
  }
  // Maps a zero-based index to the script's one-based fields: 0 gives level_contentsch1 and 5
  // gives level_contentsch6. c must lie in 0..5, the bounds of the local array.
  std::vector<engine::Ref<SceneObject>>* levelList(int c) {
    std::vector<engine::Ref<SceneObject>>* lists[] = {
        &chooser->level_contentsch1, &chooser->level_contentsch2, &chooser->level_contentsch3,
        &chooser->level_contentsch4, &chooser->level_contentsch5, &chooser->level_contentsch6};
    return lists[c];
  }
  // Store values meant to affect opening have to be written before this call: the panel is enabled
  // here and then gets one frame.
  void open() {
    panel->setActive(true);
    world.step();
  }
  bool chapterOpen(int c) const {
    return chooser->chapter_contents[static_cast<std::size_t>(c)]
        ->getComponent<engine::ui::Button>()
        ->interactable;
  }

  SceneObject* panel = nullptr;
  SceneObject* loadingScreen = nullptr;
  Korvane_ChapterSelectionScript* chooser = nullptr;
  std::vector<std::string> loaded;
};

TEST(ChapterSelection, ProgressAboveThirtyFiveOpensForestOrElseScifi) {
  struct Case {
    int rain, desert;
    bool forest, scifi;
  };
  // 35 is still locked and 36 opens, for both keys. Rain is decided first: 40 and 40 open the
  // forest alone, while a desert progress of 36 opens sci-fi when rain is at 10.
  const Case cases[] = {
      {0, 0, false, false},  {35, 0, false, false}, {36, 0, true, false},  {0, 35, false, false},
      {10, 36, false, true}, {40, 40, true, false}, {36, 36, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rain " + std::to_string(c.rain) + ", desert " + std::to_string(c.desert));
    ChapterPanel p;
    Prefs::setInt("RainLevel", c.rain);
    Prefs::setInt("DesertLevel", c.desert);
    p.open();
    EXPECT_EQ(p.chapterOpen(3), c.forest);
    EXPECT_EQ(p.chapterOpen(4), c.scifi);
    for (int other : {0, 1, 2, 5}) EXPECT_TRUE(p.chapterOpen(other)) << "scene state kept";
  }
}

TEST(ChapterSelection, OpeningChoosesRainAndHighlightsItsHighestOpenLevel) {
  ChapterPanel p;
  Prefs::setInt("w", 2);  // left by an earlier visit: the menu starts on rain again
  Prefs::setInt("RainLevel", 3);
  p.open();
  EXPECT_EQ(Prefs::getInt("w"), 0);
  EXPECT_EQ(Prefs::getInt("chapter"), 0);
  EXPECT_TRUE(p.chooser->chapters[0]->activeSelf());
  EXPECT_TRUE(highlighted(p.chooser->chapter_contents[0]));
  for (int l = 0; l < kLevelsPerChapter; ++l)
    EXPECT_EQ(highlighted(p.chooser->level_contentsch1[static_cast<std::size_t>(l)]), l == 3);
}

TEST(ChapterSelection, ChoosingAChapterStoresItAndSwitchesTheLevelList) {
  ChapterPanel p;
  Prefs::setInt("DesertLevel", 2);
  p.open();
  p.chooser->chapter_selection(1);
  EXPECT_EQ(Prefs::getInt("w"), 1);
  EXPECT_EQ(Prefs::getInt("chapter"), 1);
  EXPECT_TRUE(highlighted(p.chooser->chapter_contents[1]));
  EXPECT_FALSE(highlighted(p.chooser->chapter_contents[0]));
  // The chapters' lists are all five long, so size alone would not reveal a wrong one; the pointer
  // comparison that follows does.
  ASSERT_EQ(p.chooser->level.size(), p.chooser->level_contentsch2.size());
  EXPECT_EQ(p.chooser->level[0].get(), p.chooser->level_contentsch2[0].get());
  EXPECT_TRUE(highlighted(p.chooser->level_contentsch2[2]));
  p.chooser->level_selection(4);
  EXPECT_TRUE(highlighted(p.chooser->level_contentsch2[4]));
  EXPECT_FALSE(highlighted(p.chooser->level_contentsch2[2]));
  p.chooser->level_selection(99);  // outside the list: no highlight at all
  for (const auto& entry : p.chooser->level_contentsch2) EXPECT_FALSE(highlighted(entry));

  // An index outside 0..5 stores "chapter" only.
  p.chooser->chapter_selection(9);
  EXPECT_EQ(Prefs::getInt("chapter"), 9);
  EXPECT_EQ(Prefs::getInt("w"), 1);
  EXPECT_EQ(p.chooser->level[0].get(), p.chooser->level_contentsch2[0].get());
}

// Runs the same five seconds as 150, 300 and 1200 frames, so a delay counted in frames could not
// pass at all three steps.
TEST(ChapterSelection, PlayLoadsTheChaptersSceneAfterFiveSecondsAtAnyFrameStep) {
  for (double step : {1.0 / 30, 1.0 / 60, 1.0 / 240}) {
    SCOPED_TRACE(step);
    ChapterPanel p(step);
    p.open();
    // Set to 30 so that two times can be told apart: the filler advances by elapsed time over
    // waitTime, while the scene still loads at five seconds, with the bar about a sixth full.
    p.chooser->waitTime = 30;
    p.chooser->chapter_selection(1);
    Prefs::setInt("DesertLevelSelected", 3);
    p.chooser->play_level();
    EXPECT_TRUE(p.loadingScreen->activeSelf());
    EXPECT_TRUE(p.chooser->loading);
    // Stops two frames short of five seconds. At 1/60 that is about 4.967 s, so the filler should
    // be near 0.1656, within 0.0011.
    p.runFor(5 - 2 * step);
    EXPECT_TRUE(p.loaded.empty());
    EXPECT_NEAR(p.chooser->loadingFiller->value(), (5 - 2 * step) / 30, 2 * step / 30);
    p.runFor(2 * step);
    ASSERT_EQ(p.loaded, std::vector<std::string>{"desertGame Scene"});
    EXPECT_EQ(Prefs::getInt("w"), 1);
    EXPECT_EQ(Prefs::getInt("chapter"), 1);
    EXPECT_EQ(Prefs::getInt("DesertLevelSelected"), 3);
  }
}

TEST(ChapterSelection, AnUnknownChapterLoadsNothingAndTheLoadingScreenStays) {
  ChapterPanel p;
  p.open();
  // Written after opening, because opening sets "w" back to 0. The six seconds run past the usual
  // five, so a load at the normal time would be seen.
  Prefs::setInt("w", 7);
  p.chooser->play_level();
  p.runFor(6);
  EXPECT_TRUE(p.loaded.empty());
  EXPECT_TRUE(p.loadingScreen->activeInHierarchy());
}

// A level-button row of five buttons, locked by the scene.
template <class Row>
struct LevelRow : menus_test::MenuWorld {
  // Row must offer a PistolLevels list. The page is left hidden, so the row's enable work waits
  // until a test has written the store and activates the page.
  LevelRow() {
    page = hidden("Page");
    row = page->addComponent<Row>();
    for (int l = 0; l < kLevelsPerChapter; ++l) {
      SceneObject* button = hidden("Level" + std::to_string(l), page);
      // A button is locked in three ways: object hidden, image disabled, button not interactable.
      // open() requires all three to be lifted, so a half-opened level counts as closed.
      button->addComponent<engine::ui::Image>()->setEnabled(false);
      button->addComponent<engine::ui::Button>()->interactable = false;
      row->PistolLevels.emplace_back(button);
    }
  }
  bool open(int l) const {
    const SceneObject* b = row->PistolLevels[static_cast<std::size_t>(l)].get();
    return b->activeSelf() && b->getComponent<engine::ui::Image>()->isEnabled() &&
           b->getComponent<engine::ui::Button>()->interactable;
  }
  SceneObject* page = nullptr;
  Row* row = nullptr;
};

TEST(LevelRows, EnablingOpensLevelsUpToTheProgressAndSelectsTheHighest) {
  struct Case {
    int progress;
    int openButtons;
    int selectedAfter;
  };
  // The open count is progress + 1 held to 0..5: 2 opens buttons 0, 1 and 2 and selects 2, while 7
  // opens five and selects 4.
  const Case cases[] = {
      {0, 1, 0},  {2, 3, 2},
      {4, 5, 4},  {7, 5, 4},  // past the last button: all open, the last selected
      {-1, 0, 3},             // nothing opens, the earlier selection stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    LevelRow<korvane_DesertLevelSelection> r;
    Prefs::setInt("DesertLevel", c.progress);
    // Seeded with 3, a value that no other case expects, so the -1 case can show that the key was
    // left alone.
    Prefs::setInt("DesertLevelSelected", 3);
    r.page->setActive(true);
    for (int l = 0; l < kLevelsPerChapter; ++l) EXPECT_EQ(r.open(l), l < c.openButtons) << l;
    EXPECT_EQ(Prefs::getInt("DesertLevelSelected"), c.selectedAfter);
  }
}

TEST(LevelRows, ALevelButtonSelectsUntilTheRowIsEnabledAgain) {
  LevelRow<Korvane_RainLevel> r;
  Prefs::setInt("RainLevel", 4);
  r.page->setActive(true);
  r.row->SelectLevel(2);
  EXPECT_EQ(Prefs::getInt("RainLevelSelected"), 2);
  // Closing and reopening runs the enable work again, which replaces the chosen 2 with the
  // progress level 4.
  r.page->setActive(false);
  r.page->setActive(true);
  EXPECT_EQ(Prefs::getInt("RainLevelSelected"), 4);
}

TEST(LevelRows, EachRowWritesItsOwnChaptersKeys) {
  LevelRow<Korvane_TDM> tdm;
  // The two keys differ in letter case alone and hold 1 and 3, so a selected level of 1 shows
  // which one was read.
  Prefs::setInt("TDMLevel", 1);
  Prefs::setInt("TdmLevel", 3);  // a different key
  tdm.page->setActive(true);
  EXPECT_EQ(Prefs::getInt("TDMLevelSelected"), 1);
  tdm.row->SelectLevel(0);
  EXPECT_EQ(Prefs::getInt("TDMLevelSelected"), 0);
  EXPECT_FALSE(Prefs::hasKey("TdmLevelSelected"));

  LevelRow<korvane_DesertLevelSelection> desert;
  desert.row->LoadingScreen = desert.hidden("Loading");
  // Called with the page still hidden, so showing the loading screen does not depend on the row
  // having been enabled.
  desert.row->GoHunt();
  EXPECT_TRUE(desert.row->LoadingScreen->activeSelf());
}

}  // namespace
