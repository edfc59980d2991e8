/*
 * Keeps the chosen chapter, its level entries and the stored "w" value in step, then loads a scene
 * from that value. chapter_selection() copies the chapter's entries into level, and
 * level_selection() highlights within that copy, so the chapter must be chosen first. play_level()
 * starts two independent timers: the sequence that loads the scene and the slider filled in
 * update().
 */
#include "game/menus/Korvane_ChapterSelectionScript.h"

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/mission/ChapterProgress.h"
#include "game/state/Korvane_GameConstants.h"

KORVANE_REGISTER(Korvane_ChapterSelectionScript)

namespace {

using K = Korvane_GameConstants;

// Indexed by chapter, in the same order as the lists in levelsOf().
constexpr const char* kScenes[] = {"rainGame Scene",    "desertGame Scene", "snowGame Scene",
                                   "Forest Game Scene", "Scifi Game Scene", "TDM_Mode"};
// Must equal the length of kScenes, because chapterScene() checks its index against this number.
constexpr int kChapterCount = 6;

void showHighlight(const engine::Ref<engine::SceneObject>& entry, bool shown) {
  if (!entry || entry->transform().childCount() == 0) return;
  entry->transform().child(0)->sceneObject()->setActive(shown);
}

// Only unlocks: nothing here sets interactable to false, so an entry that is not opened keeps the
// state it already had. An index beyond the list is ignored.
void openEntry(const std::vector<engine::Ref<engine::SceneObject>>& entries, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
  if (const auto& entry = entries[static_cast<std::size_t>(index)])
    if (auto* button = entry->getComponent<engine::ui::Button>()) button->interactable = true;
}

}  // namespace

void Korvane_ChapterSelectionScript::describe(engine::TypeInfo<Korvane_ChapterSelectionScript>& t) {
  using C = Korvane_ChapterSelectionScript;
  t.field("chapter_contents", &C::chapter_contents)
      .field("level_contentsch1", &C::level_contentsch1)
      .field("level_contentsch2", &C::level_contentsch2)
      .field("level_contentsch3", &C::level_contentsch3)
      .field("level_contentsch4", &C::level_contentsch4)
      .field("level_contentsch5", &C::level_contentsch5)
      .field("level_contentsch6", &C::level_contentsch6)
      .field("level", &C::level)
      .field("chapters", &C::chapters)
      .field("LoadingImage", &C::LoadingImage)
      .field("loading", &C::loading)
      .field("loadingFiller", &C::loadingFiller)
      .field("waitTime", &C::waitTime)
      .operation("chapter_selection", &C::chapter_selection)
      .operation("level_selection", &C::level_selection)
      .operation("play_level", &C::play_level);
}

const char* Korvane_ChapterSelectionScript::chapterScene(int chapter) {
  if (chapter < 0 || chapter >= kChapterCount) return nullptr;
  return kScenes[chapter];
}

std::vector<engine::Ref<engine::SceneObject>>* Korvane_ChapterSelectionScript::levelsOf(
    int chapter) {
  // Returns the address of the member list itself, so the pointer is valid only as long as this
  // object.
  switch (chapter) {
    case 0:
      return &level_contentsch1;
    case 1:
      return &level_contentsch2;
    case 2:
      return &level_contentsch3;
    case 3:
      return &level_contentsch4;
    case 4:
      return &level_contentsch5;
    case 5:
      return &level_contentsch6;
    default:
      return nullptr;
  }
}

void Korvane_ChapterSelectionScript::created() {
  if (!chapters.empty() && chapters[0]) chapters[0]->setActive(true);
  // Also writes 0 to "w", so a chapter stored on an earlier visit is not carried over.
  chapter_selection(0);
  level = level_contentsch1;
  loading = false;
  // Only the first rule that holds opens a chapter.
  if (K::getRainLevel() > kUnlockAbove)
    openEntry(chapter_contents, kCityEntry);
  else if (K::getDesertLevel() > kUnlockAbove)
    openEntry(chapter_contents, kScifiEntry);
}

void Korvane_ChapterSelectionScript::enabled() {
  // When there is no progress value for the stored chapter, the level highlights stay as they are.
  if (const auto progress = chapter_progress::progress(engine::Prefs::getInt("w")))
    level_selection(*progress);
}

void Korvane_ChapterSelectionScript::chapter_selection(int index) {
  // Turns off every entry but the matching one; an index outside the list leaves none highlighted.
  for (std::size_t i = 0; i < chapter_contents.size(); ++i)
    showHighlight(chapter_contents[i], static_cast<int>(i) == index);
  K::setChapterSelected(index);
  std::vector<engine::Ref<engine::SceneObject>>* levels = levelsOf(index);
  // An index outside 0..5 stops here with level and "w" unchanged, so play_level() would still
  // load the previously stored chapter.
  if (!levels) return;
  // Must come before level_selection(), which works on level and would otherwise highlight the
  // previous chapter's entries.
  level = *levels;
  // The sci-fi chapter leaves the level highlights as they are.
  if (index != chapter_progress::kScifi)
    if (const auto progress = chapter_progress::progress(index)) level_selection(*progress);
  K::setChapterSelected(index);
  // This is the value that enabled() and loadAfterWait() read back.
  engine::Prefs::setInt("w", index);
}

// Changes highlights only; the level index is not stored.
void Korvane_ChapterSelectionScript::level_selection(int index) {
  for (std::size_t i = 0; i < level.size(); ++i)
    showHighlight(level[i], static_cast<int>(i) == index);
}

void Korvane_ChapterSelectionScript::play_level() {
  if (LoadingImage) LoadingImage->setActive(true);
  loading = true;
  startSequence(loadAfterWait());
}

engine::Sequence Korvane_ChapterSelectionScript::loadAfterWait() {
  // The wait does not depend on waitTime: with the default 30, the slider has gained only about
  // 5/30, or 0.17, when the load is requested. "w" is read after the wait, so a chapter chosen
  // meanwhile is the one loaded.
  co_await engine::seconds(kLoadDelaySeconds);
  // An unknown chapter loads nothing and the loading screen stays.
  if (const char* scene = chapterScene(engine::Prefs::getInt("w")))
    engine::Scenes::loadScene(scene);
}

void Korvane_ChapterSelectionScript::update() {
  // Written as !(waitTime > 0) to reject zero, negative and NaN values before the division below.
  if (!loading || !loadingFiller || !(waitTime > 0)) return;
  loadingFiller->setValue(loadingFiller->value() + engine::Time::deltaTime() / waitTime);
}
