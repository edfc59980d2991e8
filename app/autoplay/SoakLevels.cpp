#include "app/autoplay/SoakLevels.h"

#include <ostream>

#include "app/autoplay/ChapterChoice.h"
#include "app/autoplay/MissionWatch.h"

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
  // Hunting levels join here as rows like the Mission ones: the scene, the menu's choice,
  // and a judge that reads the level's win and loss from the running scene.
  return {};
}

std::vector<SoakLevel> soakLevels() {
  std::vector<SoakLevel> levels = missionSoakLevels();
  std::vector<SoakLevel> hunting = huntingSoakLevels();
  levels.insert(levels.end(), hunting.begin(), hunting.end());
  return levels;
}

}  // namespace app::autoplay
