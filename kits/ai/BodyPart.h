#pragma once
// A hit collider of a character (head, chest, limb). It takes a HitRecord under "ApplyHit"
// (or a bare amount under "ApplyHitDamage"), reports the shot to the shot observer (head or
// body), scales the damage and passes the hit to its character's object under "OnHit", where
// the motor hands it to the health.
//
// Put body parts on child colliders only: a sender that sends upwards from a child collider
// would otherwise reach two body parts.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/HitRecord.h"

namespace kits::ai {

class BodyPart : public engine::Behaviour {
 public:
  static constexpr const char* kHitMessage = "ApplyHit";
  static constexpr const char* kDamageMessage = "ApplyHitDamage";
  static constexpr const char* kForwardMessage = "OnHit";

  static void describe(engine::TypeInfo<BodyPart>& t);

  // Told about every hit that arrives at any body part, before it is passed on: true for a
  // body shot, false for a head shot. The game counts its tallies here.
  using ShotObserver = std::function<void(bool bodyShot)>;
  // Returns the observer it replaces.
  static ShotObserver setShotObserver(ShotObserver observer);

  engine::Ref<CharacterHealth> Target;  // set in the scene, else found on this object or above
  float DamageScale = 1;
  bool IsBodyShot = true;  // false marks the head

  void ApplyHit(HitRecord hit);
  void ApplyHitDamage(float damage);
  // The health this part passes hits to (searched once, then remembered).
  CharacterHealth* targetHealth();
  // The game time of the last hit that reached this part; negative before the first.
  double lastHitTime() const { return lastHit_; }

 private:
  static ShotObserver& observer();
  double lastHit_ = -1;
};

}  // namespace kits::ai
