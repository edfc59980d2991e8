#pragma once
// One hunting level played quietly for `korvane autoplay --all --hunting`: chosen as the
// hunting menu would on a fresh in-memory store, its intro skipped, played by the hunting
// pilot (or by nobody) until a result panel shows or the time limit passes.
#include <iosfwd>

#include "app/AppOptions.h"
#include "app/autoplay/LevelSweep.h"
#include "app/pilot/Skill.h"

namespace app::autoplay {

constexpr int kHuntingLevels = 6;
constexpr int kHuntingSniper = 0;  // the hunting menu's modes
constexpr int kHuntingAssault = 1;

// "sniper" or "assault" for a mode.
const char* huntingName(int mode);

// False with a message on err when the level cannot be played at all.
bool playOneHuntingLevel(const AppOptions& options, int mode, int level, double timeLimit,
                         bool idle, pilot::Skill skill, LevelResult& result, std::ostream& err);

}  // namespace app::autoplay
