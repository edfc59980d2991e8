#pragma once
// What Hit_Body and Hit_Head share: a hit collider of a hunting target that passes the
// bullet's damage, scaled by the part's multiplier and truncated to a whole number, with the
// shot's distance to the target's DamageManager. The two differ only in the mark they leave
// (body or head, for the death animation) and the clip they play.
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "kits/bullet/AS_HitReceiver.h"

namespace engine {
class AudioSource;
}
class DamageManager;

class HitPart : public kits::bullet::AS_HitReceiver {
 public:
  static void describe(engine::TypeInfo<HitPart>& t);

  int Suffix = 0;
  float DamageMult = 1;
  // The receiver of the damage; none: the one on the root object, found when this starts.
  engine::Ref<DamageManager> damageManage;
  engine::Ref<engine::AudioSource> Ass;

  void OnHit(const engine::RayHit& hit, kits::bullet::AS_Bullet& bullet) override;

 protected:
  void started() override;
  // Marks the nearest DamageManager on this object or its parents and plays the part's clip.
  virtual void markAndSound() = 0;
  DamageManager* nearestManager() const;
  void playOnce(const std::string& clip) const;
};
