#pragma once
// The player's health (on the player's root object, beside the event hub): takes damage,
// starts the hub's dead state when health runs out and restores full health on reset. It
// also knows the player's own colliders, which the player's character controller must not
// collide with.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/physics/Collider.h"
#include "kits/fp/vp_DamageInfo.h"

namespace kits::fp {

class vp_FPPlayerEventHandler;

class vp_PlayerDamageHandler : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_PlayerDamageHandler>& t);

  float MaxHealth = 100;
  // Set to MaxHealth when the handler is created.
  float CurrentHealth = 100;
  // The colliders of the player's own hierarchy (character controllers excluded), gathered
  // when the handler is created.
  std::vector<engine::Ref<engine::Collider>> m_Colliders;

  // An amount from any source: wrapped in a record without source and passed on.
  virtual void Damage(float damage);
  // Subtracts the amount (health never rises above MaxHealth), flashes the damage on the HUD
  // and dies when health reaches 0. Does nothing while the handler is disabled or its object
  // inactive, or once the player is dead.
  virtual void Damage(const vp_DamageInfo& damageInfo);
  // Starts the hub's dead state.
  virtual void Die();
  // Full health again; the dead state ends.
  virtual void Reset();

  // When the player was last hurt (game time; negative before) and where the one who hurt
  // him stood then (the source's original sender, else the source; the player himself for
  // damage without a source).
  double LastDamageTime() const { return lastDamage_; }
  glm::vec3 LastDamageFrom() const { return lastDamageFrom_; }

  // The event hub on the same object (nullptr without one).
  vp_FPPlayerEventHandler* Player() const;

 private:
  double lastDamage_ = -1;
  glm::vec3 lastDamageFrom_{0, 0, 0};

 protected:
  void created() override;
};

}  // namespace kits::fp
