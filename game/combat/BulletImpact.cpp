/*
 * Turns a bullet's hit into damage messages and then into a visible mark chosen by the hit
 * object's tag. A static initializer registers `apply` as the hit observer, so no other code here
 * has to call it. The messages go out before the effects, which are skipped if the hit object is
 * gone by then.
 */
#include "game/combat/BulletImpact.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/KillShotOutlook.h"
#include "kits/ai/HitRecord.h"
#include "kits/bullet/AS_Bullet.h"
#include "kits/bullet/ImpactPose.h"

namespace bullet_impact {

float holeScaleInChapter(int chapter) {
  return chapter == 3 || chapter == 4 || chapter == 5 ? 0.02f : 0.1f;
}

void apply(kits::bullet::AS_Bullet& bullet, const engine::RayHit& hit) {
  if (!hit.sceneObject) return;
  engine::World& world = bullet.world();
  // Held as a Ref because a message handler may destroy the object; the raw pointer in `hit` could
  // not show that at the check below.
  engine::Ref<engine::SceneObject> hitObject(hit.sceneObject);

  kits::ai::HitRecord record;
  record.damage = static_cast<float>(world.random().range(kMinDamage, kMaxDamageExcluded));
  hitObject->sendByNameUpwards(bullet.DamageMethodName, record);
  bullet.sceneObject()->sendByNameUpwards(bullet.DoHitMethodName);
  if (!hitObject) return;

  if (hitObject->compareTag(kEnemyTag) && bullet.BloodEffect) {
    const glm::vec3 at = hitObject->transform().position() + glm::vec3(0, kBloodHeight, 0);
    world.instantiate(*bullet.BloodEffect, at, glm::quat(1, 0, 0, 0))->setActive(true);
  }

  if (hitObject->compareTag(kSceneryTag) && bullet.BulletHole) {
    engine::SceneObject* hole =
        world.instantiate(*bullet.BulletHole, hit.point, kits::bullet::upAlong(hit.normal));
    const float s = holeScaleInChapter(engine::Prefs::getInt("w"));
    hole->transform().setLocalScale({s, s, s});
    // As a child of the hit object, the hole moves along with it.
    hole->transform().setParent(&hitObject->transform());
    hole->setActive(true);
    world.destroy(hole, kHoleSeconds);
  }
}

namespace {
[[maybe_unused]] const bool kInstalled = [] {
  kits::bullet::AS_Bullet::setHitObserver(&apply);
  kits::bullet::AS_ActionCamera::setTargetReader(&kill_shot_outlook::read);
  return true;
}();
}  // namespace

}  // namespace bullet_impact
