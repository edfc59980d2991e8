#pragma once
// A character's health. Hits pass a gate that stays closed for 0.1 s after each accepted
// hit, so a burst landing at once counts as one. Every accepted hit is relayed, before it is
// subtracted, to the component on the same object that answers "HealthTextShow" (the game's
// hit display), by name, so that the kit does not depend on it. At zero the motor dies.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::ai {

class CharacterHealth : public engine::Behaviour {
 public:
  static constexpr double kHitGateSeconds = 0.1;
  static constexpr const char* kRelayOperation = "HealthTextShow";

  static void describe(engine::TypeInfo<CharacterHealth>& t);

  float Health = 100;
  float MaxHealth = 100;
  float DamageMultiplier = 1;
  bool IsTakingDamage = true;
  float Regeneration = 0;  // health per second while alive
  bool HitGateOpen = true;

  float health() const { return Health; }
  bool isAlive() const { return Health > 0; }
  // Takes a hit of `amount` (before the multiplier). False when the hit was dropped: gate
  // closed, already dead or not taking damage.
  bool takeDamage(float amount);

 protected:
  void created() override;
  void enabled() override;
  void update() override;

 private:
  engine::Sequence reopenGate();
  engine::Behaviour* relay();

  engine::Ref<engine::Behaviour> relay_;
  engine::SequenceHandle gate_;
};

}  // namespace kits::ai
