#include "game/mission/ChapterProgress.h"

#include "game/state/Korvane_GameConstants.h"

namespace chapter_progress {

using K = Korvane_GameConstants;

std::optional<int> selectedLevel(int chapter) {
  switch (chapter) {
    case kSnow:
      return K::getSnowLevelSelected();
    case kDesert:
      return K::getDesertLevelSelected();
    case kCity:
      return K::getCityLevelSelected();
    case kRain:
      return K::getRainLevelSelected();
    case kScifi:
      return K::getscifiLevelSelected();
    case kTeamDeathmatch:
      return K::getTDMLevelSelected();
    default:
      return std::nullopt;
  }
}

std::optional<int> progress(int chapter) {
  switch (chapter) {
    case kSnow:
      return K::getSnowLevel();
    case kDesert:
      return K::getDesertLevel();
    case kCity:
      return K::getCityLevel();
    case kRain:
      return K::getRainLevel();
    case kScifi:
      return K::getScifiLevel();
    case kTeamDeathmatch:
      return K::getTDMLevel();
    default:
      return std::nullopt;
  }
}

void setProgress(int chapter, int value) {
  switch (chapter) {
    case kSnow:
      K::setSnowLevel(value);
      break;
    case kDesert:
      K::setDesertLevel(value);
      break;
    case kCity:
      K::setCityLevel(value);
      break;
    case kRain:
      K::setRainLevel(value);
      break;
    case kScifi:
      K::setScifiLevel(value);
      break;
    case kTeamDeathmatch:
      K::setTDMLevel(value);
      break;
    default:
      break;
  }
}

int cap(int chapter) {
  return chapter == kSnow ? 39 : 40;
}

std::optional<int> afterCompletion(int chapter, int current, int selected) {
  if (chapter < kRain || chapter > kTeamDeathmatch) return std::nullopt;
  if (current >= cap(chapter)) return std::nullopt;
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
