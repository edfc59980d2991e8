/*
 * Gathers what the action camera needs to judge whether a round will kill. It finds the health
 * through the body part that was met or, failing that, up the hierarchy, and then asks the stage
 * how many enemies it still needs.
 */
#include "game/combat/KillShotOutlook.h"

#include "engine/core/SceneObject.h"
#include "game/combat/EnemyHealthAnalyzerScript.h"
#include "game/mission/levelTriggerObjectScript.h"
#include "kits/ai/BodyPart.h"
#include "kits/ai/CharacterHealth.h"

namespace kill_shot_outlook {

std::optional<kits::bullet::AS_ActionCamera::TargetOutlook> read(
    const engine::SceneObject& target) {
  kits::bullet::AS_ActionCamera::TargetOutlook outlook;
  const kits::ai::CharacterHealth* health = nullptr;
  if (auto* part = target.getComponent<kits::ai::BodyPart>()) {
    health = part->targetHealth();
    outlook.damageScale = part->DamageScale;
  } else {
    // Without a body part the damage scale keeps its default.
    health = target.getComponentInParent<kits::ai::CharacterHealth>();
  }
  // The multiplier must be positive because the health is divided by it below: 50 health at a
  // multiplier of 2 is worth 25 of the round's damage.
  if (!health || !health->isAlive() || !health->IsTakingDamage || health->DamageMultiplier <= 0)
    return std::nullopt;
  outlook.character = health->sceneObject();
  // In the round's own damage: the health takes each hit times its multiplier.
  outlook.health = health->health() / health->DamageMultiplier;
  if (const auto* analyzer = health->getComponent<EnemyHealthAnalyzerScript>();
      analyzer && analyzer->LTOS) {
    const levelTriggerObjectScript& stage = *analyzer->LTOS;
    // With 5 entries and a count of 4, one is still needed and this soldier is the last.
    const int needed = static_cast<int>(stage.CoverAgentSetupObj.size()) - stage.levelEnemyCount;
    outlook.last = needed <= 1;
  }
  return outlook;
}

}  // namespace kill_shot_outlook
