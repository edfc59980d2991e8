/*
 * Links an enemy's health component to its hit display and to the stage that spawned it. Each
 * entry point gets the component through health(), which looks it up on first need. Hits are
 * pushed in through HealthTextShow, while death is noticed by polling in update, with checker as
 * the latch that lets handleDeath run once.
 */
#include "game/combat/EnemyHealthAnalyzerScript.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/combat/EnemyCanvasControllerScript.h"
#include "game/combat/EnemyKillListener.h"
#include "game/mission/enemyNaviagtorScript.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/SoldierAI.h"

void EnemyHealthAnalyzerScript::describe(engine::TypeInfo<EnemyHealthAnalyzerScript>& t) {
  t.field("CharHealth", &EnemyHealthAnalyzerScript::CharHealth)
      .field("LTOS", &EnemyHealthAnalyzerScript::LTOS)
      .field("ECCS", &EnemyHealthAnalyzerScript::ECCS)
      .field("checker", &EnemyHealthAnalyzerScript::checker)
      .field("target", &EnemyHealthAnalyzerScript::target)
      .field("totalhealth", &EnemyHealthAnalyzerScript::totalhealth)
      .field("OrbObject", &EnemyHealthAnalyzerScript::OrbObject)
      .operation("GetHealth", &EnemyHealthAnalyzerScript::GetHealth)
      .operation("HealthTextShow", &EnemyHealthAnalyzerScript::HealthTextShow);
}

KORVANE_REGISTER(EnemyHealthAnalyzerScript)

void EnemyHealthAnalyzerScript::EnemySetter(const engine::Ref<levelTriggerObjectScript>& ltost,
                                            engine::SceneObject* targetObject) {
  target = targetObject;
  LTOS = ltost;
  if (auto* soldier = getComponent<kits::ai::SoldierAI>()) soldier->Target = targetObject;
}

kits::ai::CharacterHealth* EnemyHealthAnalyzerScript::health() {
  // Looked up again on each call until found. The full mark is read only at that moment, so a
  // CharHealth assigned beforehand keeps the totalhealth stored with it.
  if (!CharHealth) {
    CharHealth = getComponent<kits::ai::CharacterHealth>();
    if (CharHealth) totalhealth = CharHealth->health();
  }
  return CharHealth.get();
}

void EnemyHealthAnalyzerScript::started() {
  health();
}

float EnemyHealthAnalyzerScript::GetHealth() {
  const kits::ai::CharacterHealth* h = health();
  return h ? h->health() : 0;
}

void EnemyHealthAnalyzerScript::HealthTextShow(float damage) {
  const kits::ai::CharacterHealth* h = health();
  if (!ECCS || !h) return;
  // At 75 of 100 the bar shows 0.75, whatever the damage of this hit; a total of 0 gives an empty
  // bar instead of a division by zero.
  const float fraction = totalhealth > 0 ? h->health() / totalhealth : 0;
  ECCS->LaunchText(damage, target.get(), fraction);
}

void EnemyHealthAnalyzerScript::update() {
  const kits::ai::CharacterHealth* h = health();
  if (!h || h->health() > 0 || !checker) return;
  handleDeath();
}

void EnemyHealthAnalyzerScript::handleDeath() {
  if (OrbObject) {
    const glm::vec3 at = transform()->position() + glm::vec3(0, kOrbHeight, 0);
    engine::SceneObject* orb =
        world().instantiate(*OrbObject, at, OrbObject->transform().rotation());
    orb->setActive(true);
    // The orb is a separate object with its own ten-second limit, so it does not depend on the
    // enemy staying in the scene.
    world().destroy(orb, kOrbLifetime);
  }
  // From here on update returns early, although health stays at or below 0.
  checker = false;
  if (auto* markers = getComponent<enemyNaviagtorScript>(); markers && markers->isEnabled())
    markers->DeActivateIndicators();
  // A stage that is absent or does not implement EnemyKillListener gives null and is not told.
  if (auto* stage = dynamic_cast<EnemyKillListener*>(LTOS.object()))
    stage->TriggerObjectEnemyKilled();
}
