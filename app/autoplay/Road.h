#pragma once
// The road from launch: `korvane autoplay` without a chapter starts the game at build
// position 0 and goes where a player would, scene by scene, as the road table says: it
// answers the consent panel, walks the main menu by clicks to the chosen chapter and level,
// lets the built-in pilot play the level through the touch controls, goes back to the menu
// by the complete (or failed) panel's button and reads the new balance off the menu's cash
// label and the store. Every scene change and every click is printed in the transcript.
// Scenes the build order lacks are simply never met (the consent scene, for one); a scene
// the table does not know is waited on until it moves on by itself.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/commands/Commands.h"

namespace app::autoplay {

// What the road does in a scene.
enum class StopKind {
  Consent,  // press the consent panel's yes button
  Menu,     // choose the chapter and level and press play; later, read the cash label
  Mission,  // the pilot plays the level, then the panel's button back to the menu
};

struct RoadStop {
  std::string scene;
  StopKind kind;
};

// The road table, by scene name.
const std::vector<RoadStop>& roadTable();

// Paths of the objects the road presses and reads.
namespace road_paths {
inline constexpr const char* kConsentYes = "/Canvas/TermsPanel/YesButton";
inline constexpr const char* kMenuPlay = "/Canvas/MainPanel/PlayButton";
inline constexpr const char* kMenuCashLabel = "/Canvas/TopBar/CashPanel/CashText";
inline constexpr const char* kChapterPlay = "/Canvas/ChapterPanel/PlayLevelButton";
inline constexpr const char* kCompleteToMenu = "/Canvas/LevelCompletePanel/MenuButton";
inline constexpr const char* kFailedToMenu = "/Canvas/LevelFailPanel/MenuButton";
// "/Canvas/ChapterPanel/Chapter<C>" and "/Canvas/ChapterPanel/LevelPage<C>/Level<NN>" (NN is
// the level index + 1, two digits).
std::string chapterButton(int chapter);
std::string levelButton(int chapter, int level);
}  // namespace road_paths

// Walks the road with the options' chapter, level and time limit; the exit status of
// `autoplay` (0 when the level was completed and the menu reached again with the store
// saved, 1 when the level failed or the road was blocked, 2 for bad options).
int walkRoad(const AppOptions& options, const AutoplayOptions& autoplay, std::ostream& out,
             std::ostream& err);

}  // namespace app::autoplay
