#pragma once
// Weapon switching by a horizontal swipe inside a screen zone (or by two on-screen buttons),
// with the pictures that show which gun is in play. The zone's corner sits at x 1300,
// y 810 (pixels, origin bottom left; WeaponSwipeZone.h) and spans half the screen each way,
// so on screens narrower than 1301 pixels it lies beyond the right edge and only the buttons
// switch.
//
// A single finger's touch that comes down and lifts inside the zone is judged when it lifts:
// within dragDistance (screen height / 100) on both axes it is a tap; otherwise a mostly
// horizontal movement switches to the right or left; a mostly vertical one (or a diagonal
// with equal sides) does nothing. Frames with more than one finger are ignored. In the
// left-handed layout the zone is mirrored left to right, as the weapon buttons are.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "game/combat/WeaponSwipeZone.h"

// A screen rectangle in pixels (origin bottom left); contains points with
// x in [x, x + width) and y in [y, y + height).
struct SwipeZone {
  static void describe(engine::TypeInfo<SwipeZone>& t);
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(const glm::vec2& p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
};

class GunSwipeTouchScript : public engine::Behaviour {
 public:
  static constexpr float kZoneX = weapon_swipe_zone::kCornerX;
  static constexpr float kZoneY = weapon_swipe_zone::kCornerY;

  static void describe(engine::TypeInfo<GunSwipeTouchScript>& t);

  glm::vec3 fp{0, 0, 0};                                 // where the touch came down (z = 0)
  glm::vec3 lp{0, 0, 0};                                 // where it is now / lifted
  engine::Ref<engine::SceneObject> player;               // carries vp_FPInput
  engine::Ref<engine::SceneObject> pos1;                 // picture of the equipped pistol
  engine::Ref<engine::SceneObject> pos2;                 // picture of the equipped assault gun
  std::vector<engine::Ref<engine::SceneObject>> pistal;  // by pistol index
  std::vector<engine::Ref<engine::SceneObject>> riffle;  // by assault gun index
  SwipeZone topLeft;                                     // the zone of the right-handed layout
  float dragDistance = 0;
  int counter = 0;  // 0: pistol in play, 1: assault gun in play

  // The two buttons: the same switches as a left and a right swipe.
  void LeftWeaponChange();
  void RightWeaponChange();
  // The zone touches are judged in now: `topLeft`, mirrored in the left-handed layout.
  SwipeZone zone() const;

 protected:
  void created() override;
  void enabled() override;
  void started() override;
  void update() override;

 private:
  void setPistol();
  void setAssault();
  static void show(const engine::Ref<engine::SceneObject>& picture, bool shown);

  int finger_ = -1;  // the finger whose touch came down inside the zone
};
