#include "kits/ai/BodyPart.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "kits/ai/CharacterHealth.h"

namespace kits::ai {

KORVANE_REGISTER(HitRecord)
KORVANE_REGISTER(BodyPart)

BodyPart::ShotObserver& BodyPart::observer() {
  static ShotObserver shotObserver;
  return shotObserver;
}

BodyPart::ShotObserver BodyPart::setShotObserver(ShotObserver o) {
  return std::exchange(observer(), std::move(o));
}

CharacterHealth* BodyPart::targetHealth() {
  if (!Target) Target = gameObject()->getComponentInParent<CharacterHealth>();
  return Target.get();
}

void BodyPart::ApplyHit(HitRecord hit) {
  if (const ShotObserver& o = observer()) o(IsBodyShot);
  CharacterHealth* health = targetHealth();
  if (!health) return;
  hit.damage *= DamageScale;
  health->gameObject()->sendMessage(kForwardMessage, hit);
  engine::log::info("Damage Sent");
}

void BodyPart::ApplyHitDamage(float damage) {
  HitRecord hit;
  hit.damage = damage;
  ApplyHit(hit);
}

}  // namespace kits::ai
