#pragma once
// Mouse, keys and fingers of a desktop window turned into what the game reads: screen
// touches and the touch controls' named axes and buttons. Keys drive the same names the
// on-screen controls carry, never the game directly:
//
//   W A S D       "JoystickVertical" / "JoystickHorizontal" (move)
//   mouse motion  "HorizontalTouch" / "VerticalTouch" while the right button is held (look)
//   Space         "Assault Crouch" (jump)      C  "Interact" (crouch)
//   R             "ReloadSniper"               F  "ShootSniper" (fire)
//   G, 3          "GButtonHandler" (grenade)   Z  "SniperZoom"
//   1, 2          a tap on the shown "WeaponLeft" / "WeaponRight" button
//   Escape        a tap on the shown "ResumeButton", else "BackButton", "Back", "PauseButton"
//                 (back out of a panel first, else pause)
//
// A game controller drives the same names (SDL's game controller layout):
//
//   left stick    move                         right stick  look
//   right trigger "ShootSniper" (fire)         left trigger "SniperZoom"
//   A             "Assault Crouch" (jump)      B            "Interact" (crouch)
//   X             "ReloadSniper"               right shoulder "GButtonHandler" (grenade)
//   Y, left shoulder  the taps of 2 and 1 (next, previous weapon)
//   Start         the tap of Escape (pause)
//   d-pad         moves a focus between the buttons of the shown panel (nearest that way);
//                 A then clicks the focused button instead of jumping. Moving the left
//                 stick drops the focus, so that A jumps again in play.
//
// The left mouse button is finger 0; screen fingers are fingers 1 and up. Window pixels
// (origin top left) become UI pixels (origin bottom left) of the world's screen size. Every
// key also goes down as an engine key of its name in the next frame.
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
class World;
}

namespace engine::platform {

// A game controller's state as the window reads it: sticks -1..1 with y up, triggers 0..1.
struct GamepadState {
  bool connected = false;
  glm::vec2 leftStick{0, 0}, rightStick{0, 0};
  float leftTrigger = 0, rightTrigger = 0;
  bool a = false, b = false, x = false, y = false;
  bool leftShoulder = false, rightShoulder = false, start = false;
  bool up = false, down = false, left = false, right = false;  // the d-pad
};

class DesktopControls {
 public:
  // Stick deflections below this read as 0; look axis units per frame at full deflection.
  static constexpr float kStickDeadZone = 0.15f;
  static constexpr float kPadLook = 1.0f;
  static constexpr float kTriggerDown = 0.5f;
  // Look axis units per window pixel of mouse motion.
  static constexpr float kMouseLook = 0.12f;

  // The window's size in pixels (for turning its pixels into UI pixels).
  void setWindowSize(glm::vec2 size) { window_ = size; }

  void keyDown(const std::string& key);  // lower-case key names: "w", "space", "escape"
  void keyUp(const std::string& key);
  void mouseButton(int button, bool down, glm::vec2 windowPixel);  // 1 left, 3 right
  void mouseMotion(glm::vec2 windowPixel, glm::vec2 windowDelta);
  // A screen finger: `normalised` is 0..1 of the window, origin top left.
  void finger(long long id, TouchPhase phase, glm::vec2 normalised);
  // This frame's game controller (a disconnected one holds nothing).
  void gamepad(const GamepadState& pad) { pad_ = pad; }
  // Lets go of everything (the window lost focus).
  void releaseAll();

  // Hands this frame's touches, keys and held names to the world's input; call once before
  // each frame.
  void apply(World& world);

 private:
  glm::vec2 toScreen(World& world, glm::vec2 windowPixel) const;
  glm::vec2 fromScreen(World& world, glm::vec2 screenPixel) const;
  struct PendingTouch {
    int finger;
    TouchPhase phase;
    glm::vec2 windowPixel;
  };
  glm::vec2 window_{1, 1};
  std::set<std::string> held_;
  std::vector<std::string> pressed_;
  std::vector<PendingTouch> touches_;
  std::map<long long, int> fingers_;
  bool leftDown_ = false, rightDown_ = false;
  glm::vec2 look_{0, 0};
  std::set<std::string> lastButtons_;
  GamepadState pad_, lastPad_;
  bool aClicksHeld_ = false;  // A went down on a focused button and is still held
};

}  // namespace engine::platform
