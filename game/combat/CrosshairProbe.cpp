/*
 * Casts one ray from the main camera to learn whether an enemy is under the crosshair, and turns
 * the answer into a look speed factor. Nothing is kept between calls.
 */
#include "game/combat/CrosshairProbe.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RayHit.h"
#include "engine/render/Camera.h"
#include "game/combat/ControlOptions.h"
#include "kits/ai/SightLine.h"
#include "kits/touch/TouchControls.h"

namespace crosshair_probe {

bool enemyAhead(engine::World&, const engine::SceneObject& player, float range) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Transform& eye = *camera->transform();
  engine::RayHit hit;
  if (!kits::ai::sight_line::firstHit(eye.position(), eye.forward(), range, player, hit))
    return false;
  return hit.sceneObject && hit.sceneObject->tag == "Enemy";
}

float aimAssistFactor(engine::World& world, const engine::SceneObject& player) {
  const float strength = ControlOptions::aimAssist();
  if (strength <= 0) return 1;
  const bool finger = kits::touch::TouchControls::fingerOn(world, "HorizontalTouch");
  if (!finger && !ControlOptions::aimAssistOnAxes()) return 1;
  // The ray comes last, so it is cast only when assist is on and the look input qualifies.
  if (!enemyAhead(world, player, kAssistRange)) return 1;
  // At strength 0.5 this is 1 - 0.6 x 0.5 = 0.7.
  return 1 - ControlOptions::kMostAimSlowdown * strength;
}

}  // namespace crosshair_probe
