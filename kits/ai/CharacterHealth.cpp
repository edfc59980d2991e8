/*
 * Keeps a character's health between zero and its maximum, lowering it by accepted hits and
 * raising it by regeneration each frame. An accepted hit closes the gate and starts the timed
 * sequence that reopens it, then goes to the relay, and only then changes the health and perhaps
 * kills the motor.
 */
#include "kits/ai/CharacterHealth.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/ai/CharacterMotor.h"

namespace kits::ai {

void CharacterHealth::describe(engine::TypeInfo<CharacterHealth>& t) {
  t.field("Health", &CharacterHealth::Health)
      .field("MaxHealth", &CharacterHealth::MaxHealth)
      .field("DamageMultiplier", &CharacterHealth::DamageMultiplier)
      .field("IsTakingDamage", &CharacterHealth::IsTakingDamage)
      .field("Regeneration", &CharacterHealth::Regeneration)
      .field("HitGateOpen", &CharacterHealth::HitGateOpen)
      .operation("Damage", &CharacterHealth::takeDamage);
}

KORVANE_REGISTER(CharacterHealth)

namespace {
// The first component whose type description lists the operation wins; null when none does.
engine::Behaviour* findRelay(const engine::SceneObject& object) {
  for (const auto& c : object.components()) {
    const engine::TypeDescription* d = c->description();
    if (d && d->operation(CharacterHealth::kRelayOperation))
      if (auto* b = c->as<engine::Behaviour>()) return b;
  }
  return nullptr;
}
}  // namespace

void CharacterHealth::created() {
  relay_ = findRelay(*sceneObject());
}

// A hidden character's sequences stop; a gate closed just before it was hidden would never
// reopen, so it opens whenever the character comes back.
void CharacterHealth::enabled() {
  HitGateOpen = true;
}

engine::Behaviour* CharacterHealth::relay() {
  // Objects built piece by piece may add the relay after this component was created.
  if (!relay_) relay_ = findRelay(*sceneObject());
  return relay_.get();
}

bool CharacterHealth::takeDamage(float amount) {
  if (!HitGateOpen || Health <= 0) return false;
  // This test comes before the gate closes, so a hit dropped here does not block the next one.
  if (!IsTakingDamage) return false;
  HitGateOpen = false;
  stopSequence(gate_);
  gate_ = startSequence(reopenGate());
  // The relay gets the amount before the multiplier.
  if (engine::Behaviour* r = relay()) r->callOperation(kRelayOperation, amount);
  // With Health 30, amount 20 and multiplier 2, 30 - 40 = -10 is clamped to 0 and the character
  // dies. The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  Health = std::clamp(Health - amount * DamageMultiplier, 0.0f, std::max(MaxHealth, 0.0f));
  if (Health <= 0)
    if (auto* motor = getComponent<CharacterMotor>()) motor->die();
  return true;
}

engine::Sequence CharacterHealth::reopenGate() {
  co_await engine::seconds(kHitGateSeconds);
  HitGateOpen = true;
}

void CharacterHealth::update() {
  // Testing Health first keeps regeneration from reviving a dead character.
  if (Health > 0 && Regeneration > 0)
    Health = std::clamp(Health + Regeneration * static_cast<float>(world().deltaTime()), 0.0f,
                        std::max(MaxHealth, 0.0f));
}

}  // namespace kits::ai
