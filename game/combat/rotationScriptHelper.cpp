/*
 * Rebuilds the object's world rotation each frame from its current Y angle, so a tilt set
 * elsewhere does not last past the next update.
 */
#include "game/combat/rotationScriptHelper.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

void rotationScriptHelper::describe(engine::TypeInfo<rotationScriptHelper>& t) {
  t.field("rotateSpeedx", &rotationScriptHelper::rotateSpeedx)
      .field("rotateSpeedy", &rotationScriptHelper::rotateSpeedy)
      .field("rotateSpeedz", &rotationScriptHelper::rotateSpeedz);
}

KORVANE_REGISTER(rotationScriptHelper)

void rotationScriptHelper::update() {
  engine::Transform& t = *transform();
  // A speed of 45 adds 0.9 degrees in a frame of 0.02 s.
  const float y = t.eulerAngles().y + rotateSpeedy * static_cast<float>(world().deltaTime());
  t.setRotation(engine::math::fromEuler({0, y, -180}));
}
