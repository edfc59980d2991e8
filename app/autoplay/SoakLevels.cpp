#include "app/autoplay/SoakLevels.h"

#include <ostream>

#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/HuntWatch.h"
#include "app/autoplay/MissionWatch.h"
#include "game/hunting/LevelSelectController.h"
#include "game/hunting/MainMenu.h"
#include "game/state/GameConstants.h"

namespace app::autoplay {
namespace {

// A stream that drops everything: the soak reports levels, not their transcripts.
std::ostream& nowhere() {
  static std::ostream sink(nullptr);
  return sink;
}

LevelJudge missionJudge(engine::World& world) {
  auto watch = std::make_shared<MissionWatch>(world, nowhere());
  return [watch] {
    if (!watch->observe()) return LevelEnd::NoLevel;
    switch (watch->end()) {
      case MissionEnd::Complete:
        return LevelEnd::Won;
      case MissionEnd::Failed:
        return LevelEnd::Lost;
      case MissionEnd::Running:
        break;
    }
    return LevelEnd::Running;
  };
}

LevelJudge huntingJudge(engine::World& world) {
  // The watch taps the intro's skip button as a player would.
  auto watch = std::make_shared<HuntWatch>(world, nowhere());
  return [watch] {
    if (!watch->observe()) return LevelEnd::NoLevel;
    switch (watch->end()) {
      case HuntEnd::Complete:
        return LevelEnd::Won;
      case HuntEnd::Failed:
        return LevelEnd::Lost;
      case HuntEnd::Running:
        break;
    }
    return LevelEnd::Running;
  };
}

}  // namespace

std::vector<SoakLevel> missionSoakLevels() {
  std::vector<SoakLevel> levels;
  for (int c = 0; c < kChapterCount; ++c) {
    const ChapterEntry* chapter = chapterEntry(c);
    for (int level = 0; level <= kMaxLevel; ++level)
      levels.push_back(SoakLevel{
          "Mission", std::string(chapter->name) + " level " + std::to_string(level), chapter->scene,
          [chapter, level] {
            firstRunIfFresh();
            storeMenuChoice(*chapter, level);
          },
          missionJudge});
  }
  return levels;
}

std::vector<SoakLevel> huntingSoakLevels() {
  constexpr int kHuntingLevels = 6;
  std::vector<SoakLevel> levels;
  for (int mode : {0, 1})
    for (int level = 0; level < kHuntingLevels; ++level)
      levels.push_back(SoakLevel{
          "Hunting",
          std::string(mode == 0 ? "sniper" : "assault") + " level " + std::to_string(level),
          LevelSelectController::kGameplayScene,
          [mode, level] {
            // The hunting menu: its first run, the mode button and the level button.
            MainMenu::FirstRunSetUp();
            GameConstants::modeSelected = mode;
            GameConstants::levelSelected = level;
            if (mode == 0)
              GameConstants::setSniperLevelSelected(level);
            else
              GameConstants::setAssaultLevelSelected(level);
          },
          huntingJudge});
  return levels;
}

std::vector<SoakLevel> soakLevels() {
  std::vector<SoakLevel> levels = missionSoakLevels();
  std::vector<SoakLevel> hunting = huntingSoakLevels();
  levels.insert(levels.end(), hunting.begin(), hunting.end());
  return levels;
}

}  // namespace app::autoplay
