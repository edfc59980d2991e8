#pragma once
// What the pilot sees of a frame (read from the scene by PilotSenses) and what its thumbs do
// in reply (carried out on the touch controls by PilotHands). Plain data, so that the
// decisions can be tried without a scene.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace app::pilot {

// A living soldier.
struct SoldierSight {
  std::uintptr_t key = 0;  // the same soldier keeps the same key while it lives
  glm::vec3 feet{0, 0, 0};
  glm::vec3 chest{0, 0, 0};
  glm::vec3 head{0, 0, 0};
  // Nothing between the player's eye and the soldier's chest, its head, either of them.
  bool chestVisible = false;
  bool headVisible = false;
  bool visible = false;
};

struct PilotView {
  double time = 0;             // game time
  bool controlsLive = false;   // the touch controls are shown and the player can act
  glm::vec3 eye{0, 0, 0};      // the player's camera
  glm::vec3 forward{0, 0, 1};  // where the crosshair points
  glm::vec3 feet{0, 0, 0};     // the player's position
  // Degrees the view turns in one frame for a look axis held at 1 (yaw, pitch).
  glm::vec2 lookDegreesPerUnit{0.3f, 0.3f};
  float fieldOfView = 60;  // the camera's, vertical, degrees
  std::vector<SoldierSight> soldiers;
  std::vector<glm::vec3> orbs;
  // The soldier the crosshair ray meets first, 0 when it meets none.
  std::uintptr_t crosshairOn = 0;
  int weaponSlot = 0;      // 1 pistol, 2 assault gun, 3 grenade thrower
  int loadedRounds = 0;    // in the weapon in hand
  int spareRounds = 0;     // of its ammunition
  bool canReload = false;  // holding fire with the magazine empty would load it
  bool reloading = false;
  int grenades = 0;  // grenades left, loaded and spare
  float health = 0;  // the player's, as the health read-out shows it
  float maxHealth = 0;
};

enum class Swipe { None, Left, Right };

struct PilotAction {
  float lookX = 0, lookY = 0;  // "HorizontalTouch", "VerticalTouch"
  float moveX = 0, moveY = 0;  // "JoystickHorizontal", "JoystickVertical"
  bool fire = false;           // "ShootSniper" held
  bool grenade = false;        // "GButtonHandler" held
  Swipe swipe = Swipe::None;   // a swipe to start in the weapon zone
  std::string note;            // a gesture worth telling, empty for none
};

}  // namespace app::pilot
