#pragma once
// What the hunting pilot sees of a frame and what its thumbs do in reply: plain data, so
// that its decisions can be tried without a scene.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "app/pilot/PilotView.h"

namespace app::pilot {

enum class HuntKind { Sniper, Assault };

// A living hunted target.
struct TargetSight {
  std::uintptr_t key = 0;  // the same target keeps its key while it lives
  glm::vec3 chest{0, 0, 0};
  glm::vec3 head{0, 0, 0};
  float distance = 0;    // from the player's eye
  bool visible = false;  // nothing between the eye and its chest
  // Out of sight, but where it is is known from its off-screen marker (set only by a
  // person's limits: the expert pilot sees every target it has a clear line to).
  bool marked = false;
};

struct HuntView {
  double time = 0;
  bool controlsLive = false;  // the level's touch controls are shown and its outcome is open
  HuntKind kind = HuntKind::Sniper;
  glm::vec3 eye{0, 0, 0};
  glm::vec3 forward{0, 0, 1};
  glm::vec2 lookDegreesPerUnit{1.5f, 1.5f};
  float fieldOfView = 60;  // the camera's, vertical, degrees (narrower through the scope)
  float health = 0;        // the player's
  std::vector<TargetSight> targets;
  std::uintptr_t crosshairOn = 0;  // the living target the crosshair ray meets first
  // Sniper: the gun in hand; assault: the weapon slot (1 pistol, 2 rifle).
  int loadedRounds = 0;
  int spareRounds = 0;
  bool reloading = false;
  int weaponSlot = 0;
};

struct HuntAction {
  PilotAction thumbs;   // look axes, fire, a weapon swipe
  bool reload = false;  // "ReloadSniper" held
  int zoom = 0;         // the sniper's zoom slider (0: not zoomed)
};

}  // namespace app::pilot
