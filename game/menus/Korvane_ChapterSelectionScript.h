#pragma once
// The chapter panel of the main menu. At creation it shows the first chapter page, chooses
// the rain chapter and opens forest/city (rain progress above 35) or else sci-fi (desert
// progress above 35). Choosing a chapter highlights it and stores it under "chapter" and
// "w"; the chosen chapter's level entries get their highlights; play shows the loading
// screen, fills its slider over `waitTime` seconds and loads the chapter's scene after a
// fixed 5 seconds of game time.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

namespace engine::ui {
class Slider;
}

class Korvane_ChapterSelectionScript : public engine::Behaviour {
 public:
  static constexpr int kUnlockAbove = 35;  // progress strictly above this opens a chapter
  static constexpr double kLoadDelaySeconds = 5;
  static constexpr int kCityEntry = 3;
  static constexpr int kScifiEntry = 4;

  static void describe(engine::TypeInfo<Korvane_ChapterSelectionScript>& t);

  // Chapter entries: child 0 is the highlight, the entry's Button locks or opens it.
  std::vector<engine::Ref<engine::SceneObject>> chapter_contents;
  // Level entries of chapters 0..5; child 0 of each is its highlight.
  std::vector<engine::Ref<engine::SceneObject>> level_contentsch1;
  std::vector<engine::Ref<engine::SceneObject>> level_contentsch2;
  std::vector<engine::Ref<engine::SceneObject>> level_contentsch3;
  std::vector<engine::Ref<engine::SceneObject>> level_contentsch4;
  std::vector<engine::Ref<engine::SceneObject>> level_contentsch5;
  std::vector<engine::Ref<engine::SceneObject>> level_contentsch6;
  // The level entries of the chapter chosen last.
  std::vector<engine::Ref<engine::SceneObject>> level;
  std::vector<engine::Ref<engine::SceneObject>> chapters;  // chapter pages; 0 shown at creation
  engine::Ref<engine::SceneObject> LoadingImage;
  bool loading = false;
  engine::Ref<engine::ui::Slider> loadingFiller;
  float waitTime = 30.0f;  // seconds for the loading slider to fill

  void chapter_selection(int index);
  void level_selection(int index);
  void play_level();

  // The scene of a chapter index; nullptr outside 0..5.
  static const char* chapterScene(int chapter);

 protected:
  void created() override;
  void enabled() override;
  void update() override;

 private:
  engine::Sequence loadAfterWait();
  // The level entries of a chapter index; nullptr outside 0..5.
  std::vector<engine::Ref<engine::SceneObject>>* levelsOf(int chapter);
};
