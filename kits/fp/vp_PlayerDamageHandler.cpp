/*
 * Keeps the player's health and turns hits into HUD flashes and the hub's dead state. Both Damage
 * forms end in the record overload, which lowers health, notes when and from where the hit came,
 * tells the hub and calls Die once health has run out. Reset refills health and then asks the dead
 * state to stop.
 */
#include "kits/fp/vp_PlayerDamageHandler.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Haptics.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"

namespace kits::fp {

void vp_PlayerDamageHandler::describe(engine::TypeInfo<vp_PlayerDamageHandler>& t) {
  using H = vp_PlayerDamageHandler;
  t.field("MaxHealth", &H::MaxHealth)
      .field("CurrentHealth", &H::CurrentHealth)
      .field("m_Colliders", &H::m_Colliders)
      .operation("Damage", static_cast<void (H::*)(float)>(&H::Damage))
      .operation("Die", &H::Die)
      .operation("Reset", &H::Reset);
}

KORVANE_REGISTER(vp_PlayerDamageHandler)

void vp_PlayerDamageHandler::created() {
  CurrentHealth = MaxHealth;
  m_Colliders.clear();
  for (engine::Collider* c : sceneObject()->getComponentsInChildren<engine::Collider>(true))
    if (!dynamic_cast<engine::CharacterController*>(c)) m_Colliders.emplace_back(c);
}

vp_FPPlayerEventHandler* vp_PlayerDamageHandler::Player() const {
  return getComponent<vp_FPPlayerEventHandler>();
}

void vp_PlayerDamageHandler::Damage(float damage) {
  Damage(vp_DamageInfo(damage, nullptr));
}

void vp_PlayerDamageHandler::Damage(const vp_DamageInfo& damageInfo) {
  if (!isActiveAndEnabled() || CurrentHealth <= 0) return;
  // Just the top is capped: a damage of -20 at 90 health gives 100 with MaxHealth 100, while a big
  // hit can leave health below 0.
  CurrentHealth = std::min(CurrentHealth - damageInfo.Damage, MaxHealth);
  lastDamage_ = world().time();
  const engine::SceneObject* from =
      damageInfo.OriginalSource ? damageInfo.OriginalSource.get() : damageInfo.Source.get();
  lastDamageFrom_ = from ? from->transform().position() : transform()->position();
  engine::haptics::hitTaken(damageInfo.Damage);
  // Damage(float) passes a temporary record, so a listener must not keep this pointer after the
  // call.
  if (vp_FPPlayerEventHandler* hub = Player()) hub->HUDDamageFlash.Send(&damageInfo);
  // Health is already 0 or less here, so a further hit dealt while Die runs stops at the check
  // above.
  if (CurrentHealth <= 0) Die();
}

void vp_PlayerDamageHandler::Die() {
  if (vp_FPPlayerEventHandler* hub = Player()) hub->Dead.TryStart();
}

void vp_PlayerDamageHandler::Reset() {
  CurrentHealth = MaxHealth;
  if (vp_FPPlayerEventHandler* hub = Player()) hub->Dead.TryStop();
}

}  // namespace kits::fp
