/*
 * Rebuilds the local rotation each frame from a stepped Z angle, so X and Y turns are dropped.
 */
#include "game/combat/roateAlongZScript.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

void roateAlongZScript::describe(engine::TypeInfo<roateAlongZScript>& t) {
  t.field("rotateSpeedz", &roateAlongZScript::rotateSpeedz);
}

KORVANE_REGISTER(roateAlongZScript)

void roateAlongZScript::update() {
  engine::Transform& t = *transform();
  // At 90 degrees per second, a frame of 0.02 s adds 1.8 degrees.
  const float z = t.eulerAngles().z + rotateSpeedz * static_cast<float>(world().deltaTime());
  t.setLocalRotation(engine::math::fromEuler({0, 0, z}));
}
