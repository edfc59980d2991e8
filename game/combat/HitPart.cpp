/*
 * Carries a bullet hit from a collider to the target's DamageManager. OnHit first lets the
 * subclass mark the part and play its clip, then passes on the damage, and last runs the base
 * receiver. The mark goes to the nearest manager up the hierarchy, the damage to damageManage.
 */
#include "game/combat/HitPart.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "game/combat/DamageManager.h"
#include "game/sound/GameClips.h"
#include "game/sound/PlayerSounds.h"
#include "kits/bullet/AS_Bullet.h"

void HitPart::describe(engine::TypeInfo<HitPart>& t) {
  t.field("Suffix", &HitPart::Suffix)
      .field("DamageMult", &HitPart::DamageMult)
      .field("damageManage", &HitPart::damageManage)
      .field("Ass", &HitPart::Ass)
      .base<kits::bullet::AS_HitReceiver>();
}

void HitPart::started() {
  // A manager assigned beforehand wins over the one on the root object.
  if (!damageManage && RootObject) damageManage = RootObject->getComponent<DamageManager>();
}

DamageManager* HitPart::nearestManager() const {
  return sceneObject()->getComponentInParent<DamageManager>();
}

void HitPart::playOnce(const std::string& clip) const {
  if (Ass && !clip.empty()) Ass->playOneShot(clip);
}

void HitPart::OnHit(const engine::RayHit& hit, kits::bullet::AS_Bullet& bullet) {
  // Must come before ApplyDamage, so that the part is already marked when the damage arrives.
  markAndSound();
  game::sound::playForPlayer(game::sound::kHitConfirm);
  const float distance = glm::distance(bullet.ShotFrom, hit.point);
  if (damageManage) {
    // The fraction is cut off, not rounded: 25 damage at a multiplier of 1.5 is 37.5 and arrives
    // as 37.
    const int damage = static_cast<int>(DamageMult * static_cast<float>(bullet.Damage));
    damageManage->ApplyDamage(damage, bullet.forward() * static_cast<float>(bullet.HitForce),
                              distance, Suffix);
  }
  AS_HitReceiver::OnHit(hit, bullet);
}
