#pragma once
// One hit on a character: what the player's bullets and grenades send to a body part, and
// what a body part passes on to its character under "OnHit".
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::ai {

struct HitRecord {
  static void describe(engine::TypeInfo<HitRecord>& t);

  float damage = 0;
  glm::vec3 point{0, 0, 0};      // where the hit landed
  glm::vec3 normal{0, 0, 0};     // surface normal at the point
  glm::vec3 direction{0, 0, 0};  // direction the hit travelled
  engine::Ref<engine::SceneObject> attacker;
  engine::Ref<engine::SceneObject> target;
  int type = 0;             // kind of weapon, free for the sender
  float reactionDelay = 0;  // seconds before the character reacts
};

}  // namespace kits::ai
