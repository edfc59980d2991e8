/*
 * Casts a ray on each update and colours the crosshair by the first hit that lies ahead of the
 * origin.
 */
#include "game/combat/cursorhandlerScript.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void cursorhandlerScript::describe(engine::TypeInfo<cursorhandlerScript>& t) {
  using S = cursorhandlerScript;
  t.field("cursor", &S::cursor).field("originofraycast", &S::originofraycast).field("fwd", &S::fwd);
}

KORVANE_REGISTER(cursorhandlerScript)

void cursorhandlerScript::started() {
  // This replaces whatever was assigned to the field before the start.
  cursor = getComponent<kits::fp::vp_FPCrosshair>();
}

void cursorhandlerScript::update() {
  if (!cursor || !originofraycast) return;
  const engine::Transform& origin = originofraycast->transform();
  for (const engine::RayHit& hit :
       engine::Physics::raycastAll(origin.position(), origin.forward(), kRange)) {
    // Colliders around the ray's start (the player's own capsule) are not aimed at.
    if (hit.distance <= 0) continue;
    // The second test covers an untagged collider that belongs to a tagged body, such as a limb.
    const bool enemy = hit.sceneObject->compareTag(kEnemyTag) ||
                       (hit.transform && hit.transform->sceneObject()->compareTag(kEnemyTag));
    if (enemy)
      cursor->RedColorOfCursor();
    else
      cursor->WhiteColorOfCursor();
    // Stopping here lets one hit decide, so the loop relies on hits arriving nearest first: a wall
    // in front of an enemy gives white.
    return;
  }
}
