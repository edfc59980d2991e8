#pragma once
// The game played in a desktop window: each frame the window's mouse, keys and fingers go to
// the game (engine::platform::DesktopControls), the world runs one step, its sound is queued
// and its frame drawn at the window's size, paced to real time. Ends when the window is
// closed or the game quits.
#include <iosfwd>
#include <string>

namespace app {
class Session;
}

namespace app::frontend {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

// Whether a window can be opened at all (a display is there).
bool displayPresent();

// Runs the session's loaded world in a window. False, with the reason in `error`, when no
// window could be opened (nothing has run then). `maxFrames` > 0 stops after that many
// frames (smoke tests).
bool playInWindow(Session& session, std::string& error, long long maxFrames = 0);

}  // namespace app::frontend
