/*
 * Takes damage off a target's hit points and runs its death once. The ApplyDamage with four
 * arguments either plays a hit reaction or calls Dead, which swaps in a posed dead body or fades
 * to a death clip, schedules the removal and passes its index on to AfterDead for the score. The
 * body and head flags must be set before the fatal hit, because Dead reads them at once.
 */
#include "game/combat/DamageManager.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/combat/ScoreDisplay.h"

KORVANE_REGISTER(DamageManager)

void DamageManager::describe(engine::TypeInfo<DamageManager>& t) {
  using D = DamageManager;
  t.field("deadbody", &D::deadbody)
      .field("hitsound", &D::hitsound)
      .namesClip()
      .field("hp", &D::hp)
      .field("Score", &D::Score)
      .field("distancedamage", &D::distancedamage)
      .field("deadAnimation", &D::deadAnimation)
      .field("hitAnimation", &D::hitAnimation)
      .field("isDead", &D::isDead)
      .field("isHit", &D::isHit)
      .field("deadCalled", &D::deadCalled)
      .field("isBody", &D::isBody)
      .field("isHead", &D::isHead)
      .operation("Dead", &D::Dead)
      .operation("AfterDead", &D::AfterDead)
      .operation("isHitBodyTrue", &D::isHitBodyTrue)
      .operation("isHitHeadTrue", &D::isHitHeadTrue);
}

void DamageManager::started() {
  deadCalled = false;
  isDead = false;
}

void DamageManager::fadeTo(const std::string& clip) {
  if (auto* animation = getComponent<engine::Animation>()) animation->crossFade(clip, kFadeSeconds);
}

void DamageManager::ApplyDamage(int damage, const glm::vec3&, float distance, int) {
  distancedamage = distance;
  hp -= damage;
  // Hits that arrive after the death also end here: deadCalled keeps Dead from running twice, and
  // isDead keeps a hit reaction from replacing the death clip.
  if (hp > 0 || deadCalled) {
    isHit = true;
    engine::log::info("Hit Animation Played");
    if (!isDead && !hitAnimation.empty()) {
      const int pick = world().random().range(0, kHitAnimations);
      // The modulo keeps the pick inside a list shorter than four: with three clips, pick 3 plays
      // clip 0.
      fadeTo(hitAnimation[static_cast<std::size_t>(pick) % hitAnimation.size()]);
    }
    return;
  }
  Dead(world().random().range(0, static_cast<int>(deadbody.size())));
  deadCalled = true;
}

void DamageManager::ApplyDamage(int damage, const glm::vec3&, float distance) {
  if (hp <= 0) return;
  hp -= damage;
  distancedamage = distance;
}

void DamageManager::Dead(int index) {
  isDead = true;
  engine::SceneObject& self = *sceneObject();
  const bool ragdoll =
      deadbody.size() >= 2 && index >= 0 && index < static_cast<int>(deadbody.size());
  const engine::SceneObject* body =
      ragdoll ? deadbody[static_cast<std::size_t>(index)].get() : nullptr;
  // A single template, or an empty slot at the chosen index, leaves body null and leads to the
  // animated death.
  if (body) {
    const engine::Transform& pose = self.transform();
    engine::SceneObject* copy = world().instantiate(*body, pose.position(), pose.rotation());
    CopyTransformsRecurse(pose, copy->transform());
    // Switched on only after posing, so a template kept inactive first shows in the target's pose.
    copy->setActive(true);
    world().destroy(copy, kRagdollSeconds);
    world().destroy(&self, kHiddenRemoval);
    self.setActive(false);
  } else {
    if (isBody && !deadAnimation.empty()) {
      fadeTo(deadAnimation[0]);
      engine::log::info("Body Animation Played: " + deadAnimation[0]);
    } else if (isHead && deadAnimation.size() > 1) {
      fadeTo(deadAnimation[1]);
      engine::log::info("Head Animation Played: " + deadAnimation[1]);
    }
    // Runs even when no clip matched the flags, so the target is still removed.
    world().destroy(&self, kAnimatedRemoval);
  }
  AfterDead(index);
}

void DamageManager::AfterDead(int index) {
  auto* display = world().findObjectOfType<ScoreDisplay>();
  if (!display) return;
  // With Score 10, index 2 adds 50 and other indices add 10.
  display->AddScore(index == kBonusIndex ? Score * kBonusFactor : Score, distancedamage);
}

void DamageManager::CopyTransformsRecurse(const engine::Transform& source,
                                          engine::Transform& copy) {
  // The parent is posed before its children, because moving it afterwards would carry them along.
  // A child without a namesake keeps its local pose.
  copy.setPositionAndRotation(source.position(), source.rotation());
  for (engine::Transform* child : copy.children()) {
    for (engine::Transform* namesake : source.children()) {
      if (namesake->sceneObject()->name == child->sceneObject()->name) {
        CopyTransformsRecurse(*namesake, *child);
        break;
      }
    }
  }
}

void DamageManager::isHitBodyTrue() {
  isBody = true;
  isHead = false;
}

void DamageManager::isHitHeadTrue() {
  isHead = true;
  isBody = false;
}
