/*
 * A fixed table of the screen states to judge, each made of a scene name, a label for the state
 * and the script that brings it up. The scripts are plain text, one command a line, put together
 * at compile time from the macros below, so states that share a way in share its text. Each step
 * builds on the one before: preferences are set before their scene loads, and clicks come after
 * the waits that let a screen appear. The macros are undefined again once the table is built.
 */
#include "app/layout/LayoutStates.h"

#include <array>

namespace app::layout {
namespace {

// The Mission menu, opened on its main panel.
#define MENU "scene KorvaneMainMenu\nwait 1\n"
// The rain chapter's first level a few seconds in: the first stage's soldiers are in view.
#define MISSION "scene \"rainGame Scene\"\nwait 12\n"
// The hunting menu of a player past its first run (which goes straight into a hunt).
#define HUNTING_MENU "prefs FirstTime int 1\nprefs Cash int 40\nscene HuntingMainMenu\nwait 0.5\n"
// A hunting level chosen through the menu (mode button given), its intro running.
#define HUNT(mode)                                                          \
  HUNTING_MENU "click /Canvas/MainPanel/Play\nclick /Canvas/ModeMenu/" mode \
               "\n"                                                         \
               "frames 1\nclick /Canvas/LevelsMenu/Hunt\nframes 1\nwait 2.1\n"
// The same level once its rig has landed and the player plays.
#define HUNT_PLAY(mode) HUNT(mode) "click /Canvas/SkipButton\nwait 12\n"

// Neighbouring literals join with nothing between them, so every piece must end in a line break:
// without it "wait 1" and a following "click" would run together. For the same reason the mode
// given to HUNT must be a literal. The first field names the scene being judged, not always the
// one the script loads: the Gameplay entries load HuntingMainMenu and click their way in.
// HUNT("Sniper") "wait 4\n" thus waits 0.5, 2.1 and 4 in turn. The array takes its size from its
// entries, so a new state needs no count changed.
constexpr std::array kStates{
    LayoutState{"KorvaneConsent", "consent", "scene KorvaneConsent\nwait 0.5\n"},
    LayoutState{"KorvaneMainMenu", "main panel", MENU},
    LayoutState{"KorvaneMainMenu", "chapter",
                MENU "click /Canvas/MainPanel/PlayButton\nframes 2\n"},
    LayoutState{"KorvaneMainMenu", "shop", MENU "click /Canvas/MainPanel/ShopButton\nframes 2\n"},
    LayoutState{"KorvaneMainMenu", "skins", MENU "click /Canvas/MainPanel/SkinsButton\nframes 2\n"},
    LayoutState{"KorvaneMainMenu", "settings",
                MENU "click /Canvas/MainPanel/SettingsButton\nframes 2\n"},
    LayoutState{"KorvaneMainMenu", "exit dialog",
                MENU "click /Canvas/MainPanel/ExitButton\nframes 2\n"},
    LayoutState{"KorvaneMainMenu", "loading", MENU "show /Canvas/LoadingScreen\nframes 2\n"},
    LayoutState{"rainGame Scene", "HUD during play", MISSION},
    LayoutState{"rainGame Scene", "pause", MISSION "click /Canvas/HUD/PauseButton\nframes 2\n"},
    LayoutState{"rainGame Scene", "complete",
                MISSION "call /LevelManager:ForestLevelManagerScript LevelCompleteFunction\n"
                        "wait 3\n"},
    LayoutState{"rainGame Scene", "failed",
                MISSION "call /LevelManager:ForestLevelManagerScript LevelFailFunction\n"
                        "wait 3\n"},
    LayoutState{"desertGame Scene", "HUD during play", "scene \"desertGame Scene\"\nwait 8\n"},
    LayoutState{"snowGame Scene", "HUD during play", "scene \"snowGame Scene\"\nwait 8\n"},
    LayoutState{"Forest Game Scene", "HUD during play", "scene \"Forest Game Scene\"\nwait 8\n"},
    LayoutState{"Scifi Game Scene", "HUD during play", "scene \"Scifi Game Scene\"\nwait 8\n"},
    LayoutState{"TDM_Mode", "HUD during play", "scene TDM_Mode\nwait 8\n"},
    LayoutState{"HuntingMainMenu", "main panel", HUNTING_MENU},
    LayoutState{"HuntingMainMenu", "modes",
                HUNTING_MENU "click /Canvas/MainPanel/Play\nframes 1\n"},
    LayoutState{"HuntingMainMenu", "levels",
                HUNTING_MENU "click /Canvas/MainPanel/Play\nclick /Canvas/ModeMenu/Sniper\n"
                             "frames 1\n"},
    LayoutState{"HuntingMainMenu", "weapons",
                HUNTING_MENU "click /Canvas/MainPanel/Weapons\nframes 1\n"},
    LayoutState{"HuntingMainMenu", "upgrades",
                HUNTING_MENU "click /Canvas/MainPanel/Upgrades\nframes 1\n"},
    LayoutState{"HuntingMainMenu", "store", HUNTING_MENU "click /Canvas/Store\nframes 1\n"},
    LayoutState{"Gameplay", "briefing", HUNT("Sniper") "wait 4\n"},
    LayoutState{"Gameplay", "briefing read", HUNT("Sniper") "wait 24\n"},
    LayoutState{"Gameplay", "sniper HUD", HUNT_PLAY("Sniper")},
    LayoutState{"Gameplay", "assault HUD", HUNT_PLAY("Assault")},
    LayoutState{"Gameplay", "pause",
                HUNT_PLAY("Sniper") "click /Canvas/SniperControls/PauseButton\nframes 2\n"},
    LayoutState{"Gameplay", "results",
                HUNT_PLAY("Sniper") "call /GameManager:gameLevelManagerScript LevelFailActivator\n"
                                    "wait 3\n"},
    LayoutState{"KorvaneIntro", "intro", "scene KorvaneIntro\nwait 6\n"},
};

#undef HUNT_PLAY
#undef HUNT
#undef HUNTING_MENU
#undef MISSION
#undef MENU

}  // namespace

// The span refers to the table itself and copies nothing. It stays valid for the whole run, since
// the table has static storage, and its order is the order of the entries above.
std::span<const LayoutState> layoutStates() {
  return kStates;
}

}  // namespace app::layout
