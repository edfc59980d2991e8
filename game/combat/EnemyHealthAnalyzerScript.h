#pragma once
// Watches an enemy's health: relays every accepted hit to the enemy's hit display, and
// handles the death once (drops an orb, switches the enemy's markers off and reports the
// kill to the stage that spawned it).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
template <class T>
class TypeInfo;
}  // namespace engine
namespace kits::ai {
class CharacterHealth;
}  // namespace kits::ai

class EnemyCanvasControllerScript;
class levelTriggerObjectScript;

class EnemyHealthAnalyzerScript : public engine::Behaviour {
 public:
  static constexpr float kOrbHeight = 0.5f;
  static constexpr double kOrbLifetime = 10;

  static void describe(engine::TypeInfo<EnemyHealthAnalyzerScript>& t);

  engine::Ref<kits::ai::CharacterHealth> CharHealth;
  engine::Ref<levelTriggerObjectScript> LTOS;
  engine::Ref<EnemyCanvasControllerScript> ECCS;
  bool checker = true;
  engine::Ref<engine::SceneObject> target;
  float totalhealth = 0;
  engine::Ref<engine::SceneObject> OrbObject;

  // Called by the stage right after it creates the enemy. The target is also what the
  // enemy's soldier AI fights.
  void EnemySetter(const engine::Ref<levelTriggerObjectScript>& ltost,
                   engine::SceneObject* targetObject);
  float GetHealth();
  // Called by the health component for every accepted hit, before it is subtracted.
  void HealthTextShow(float damage);

 protected:
  void started() override;
  void update() override;

 private:
  // Finds the health component and reads the 100 % mark, once.
  kits::ai::CharacterHealth* health();
  void handleDeath();
};
