/*
 * Rebuilds the world rotation each frame from a stepped Y angle, so tilt about X and Z is lost.
 */
#include "game/combat/rotatealongYScript.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

void rotatealongYScript::describe(engine::TypeInfo<rotatealongYScript>& t) {
  t.field("rotateSpeedz", &rotatealongYScript::rotateSpeedz);
}

KORVANE_REGISTER(rotatealongYScript)

void rotatealongYScript::update() {
  engine::Transform& t = *transform();
  // At 60 degrees per second, a frame of 0.05 s adds 3 degrees.
  const float y = t.eulerAngles().y + rotateSpeedz * static_cast<float>(world().deltaTime());
  t.setRotation(engine::math::fromEuler({0, y, 0}));
}
