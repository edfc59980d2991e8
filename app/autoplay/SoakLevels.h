#pragma once
// The levels `korvane soak` plays, in order, as one table: every Mission level (chapter by
// chapter, level by level), then every Hunting level. A row says which scene plays it, how
// the menu would choose it (the store entries its buttons leave), and how to tell from the
// running scene whether it was won or lost. Adding a mode's levels is adding rows here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app::autoplay {

enum class LevelEnd { Running, Won, Lost, NoLevel };

// Looks at the scene after each frame.
using LevelJudge = std::function<LevelEnd()>;

struct SoakLevel {
  std::string mode;   // "Mission", "Hunting"
  std::string label;  // "rain level 3", for the report
  std::string scene;  // the scene of the build order that plays it
  // Stores the menu's choice of this level before the scene is loaded.
  std::function<void()> choose;
  // Called once the scene is loaded: the judge of this run of the level.
  std::function<LevelJudge(engine::World&)> watch;
};

// Every Mission level: chapters 0..5, levels 0..39 each.
std::vector<SoakLevel> missionSoakLevels();
// Every Hunting level (none until the Hunting scenes are in the build order).
std::vector<SoakLevel> huntingSoakLevels();
// Mission levels first, then Hunting levels.
std::vector<SoakLevel> soakLevels();

}  // namespace app::autoplay
