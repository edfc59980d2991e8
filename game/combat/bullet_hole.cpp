/*
 * Replaces a projectile with a decal on striking a tagged surface.
 */
#include "game/combat/bullet_hole.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "kits/bullet/ImpactPose.h"

void bullet_hole::describe(engine::TypeInfo<bullet_hole>& t) {
  t.field("sp", &bullet_hole::sp);
}

KORVANE_REGISTER(bullet_hole)

void bullet_hole::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.sceneObject || !collision.sceneObject->compareTag(kStoneTag)) return;
  // Without a template no mark is left, but the projectile is still removed. The copy is activated
  // explicitly, so the template itself can stay inactive in the scene.
  if (sp)
    world()
        .instantiate(*sp, collision.point, kits::bullet::upAlong(collision.normal))
        ->setActive(true);
  world().destroy(sceneObject());
  engine::log::info("wall_fire");
}
