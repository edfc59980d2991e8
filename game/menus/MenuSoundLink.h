#pragma once
// The only place where the menu behaviours reach the scene's sound manager
// (SoundManager_Script): its music and sound switches, playing the menu clip and stopping
// the music. The manager is found by its registered type name and used through its
// registered fields ("music", "sound", "mmSound") and operations ("playMusic_Sound",
// "stopMusic_Sound"), so that the menus depend only on what the manager registers and a test
// can stand a recording manager of another type in its place (`managerTypeName`). It runs
// on a settings change, never per frame.
//
// Every call is safe without a sound manager in the scene: the switches read as off and the
// playback calls do nothing (a diagnostic line is logged).
#include <string>

namespace menu_sound {

// The registered type name looked for (tests may point it at another type).
inline std::string managerTypeName = "SoundManager_Script";

// Whether the sound manager's music switch (its `music` toggle) is on.
bool musicSwitchOn();
// Whether the sound manager's sound-effects switch (its `sound` toggle) is on.
bool soundSwitchOn();
// The sound manager plays its menu clip on its music source: playMusic_Sound(mmSound).
void playMenuMusic();
// The sound manager stops its music source: stopMusic_Sound().
void stopMusic();

}  // namespace menu_sound
