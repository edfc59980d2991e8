#pragma once
// Turns the crosshair red while it points at an enemy: every frame a ray from
// originofraycast along its forward direction, at most 200 units, finds the first collider
// ahead; colliders the ray starts inside (the player's own capsule around the view) do not
// count. An object tagged "Enemy" (the collider's, or the body it moves with) turns the
// crosshair red, anything else white; when nothing is hit the colour stays.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/fp/vp_FPCrosshair.h"

class cursorhandlerScript : public engine::Behaviour {
 public:
  static constexpr float kRange = 200;
  static constexpr const char* kEnemyTag = "Enemy";

  static void describe(engine::TypeInfo<cursorhandlerScript>& t);

  engine::Ref<kits::fp::vp_FPCrosshair> cursor;  // found on this object when started
  engine::Ref<engine::SceneObject> originofraycast;
  glm::vec3 fwd{0, 0, 0};  // not used

 protected:
  void started() override;
  void update() override;
};
