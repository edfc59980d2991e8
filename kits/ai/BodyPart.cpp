/*
 * Takes a hit on one body part and turns it into a message to the whole character. The bare-amount
 * entry wraps its number in a HitRecord and joins the full-record path, so timing, observer and
 * scaling are handled in one place. The observer is one slot shared by all body parts.
 */
#include "kits/ai/BodyPart.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/ai/CharacterHealth.h"

namespace kits::ai {

void HitRecord::describe(engine::TypeInfo<HitRecord>& t) {
  t.field("damage", &HitRecord::damage)
      .field("point", &HitRecord::point)
      .field("normal", &HitRecord::normal)
      .field("direction", &HitRecord::direction)
      .field("attacker", &HitRecord::attacker)
      .field("target", &HitRecord::target)
      .field("type", &HitRecord::type)
      .field("reactionDelay", &HitRecord::reactionDelay);
}

KORVANE_REGISTER(HitRecord)

void BodyPart::describe(engine::TypeInfo<BodyPart>& t) {
  t.field("Target", &BodyPart::Target)
      .field("DamageScale", &BodyPart::DamageScale)
      .field("IsBodyShot", &BodyPart::IsBodyShot)
      .operation(kHitMessage, &BodyPart::ApplyHit)
      .operation(kDamageMessage, &BodyPart::ApplyHitDamage);
}

KORVANE_REGISTER(BodyPart)

BodyPart::ShotObserver& BodyPart::observer() {
  // A function-local static is built on first use, so setting an observer during static
  // initialization works too.
  static ShotObserver shotObserver;
  return shotObserver;
}

BodyPart::ShotObserver BodyPart::setShotObserver(ShotObserver o) {
  return std::exchange(observer(), std::move(o));
}

CharacterHealth* BodyPart::targetHealth() {
  if (!Target) Target = sceneObject()->getComponentInParent<CharacterHealth>();
  return Target.get();
}

void BodyPart::ApplyHit(HitRecord hit) {
  lastHit_ = world().time();
  // The observer runs before the target search, so a hit on a part without a character's health is
  // still reported.
  if (const ShotObserver& o = observer()) o(IsBodyShot);
  CharacterHealth* health = targetHealth();
  if (!health) return;
  // The record is this method's own copy; with damage 10 and DamageScale 2.5 the character
  // receives 25.
  hit.damage *= DamageScale;
  health->sceneObject()->sendByName(kForwardMessage, hit);
  engine::log::info("Damage Sent");
}

void BodyPart::ApplyHitDamage(float damage) {
  HitRecord hit;
  hit.damage = damage;
  ApplyHit(hit);
}

}  // namespace kits::ai
