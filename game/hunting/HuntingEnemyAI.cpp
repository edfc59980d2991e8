/*
 * Steps a target through chase, attack and death by comparing its distance to the player each
 * frame. The two latches deathcheck and hitcheck keep the frame-by-frame calls from repeating the
 * death work or overlapping attack sequences. Blows go through the subclass's strike(), after
 * mayStrike() has checked when the target was first seen. The level script must call SetTarget1()
 * first, because without a target the living branch does nothing.
 */
#include "game/hunting/HuntingEnemyAI.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/combat/DamageManager.h"
#include "game/hunting/EnemyHitListener.h"
#include "game/mission/ScreenMarkers.h"
#include "game/mission/enemyNaviagtorScript.h"

void HuntingEnemyAI::describe(engine::TypeInfo<HuntingEnemyAI>& t) {
  using E = HuntingEnemyAI;
  t.field("damageAmount", &E::damageAmount)
      .field("ArrivalGrace", &E::ArrivalGrace)
      .field("Anim", &E::Anim)
      .field("target", &E::target)
      .field("NMA", &E::NMA)
      .field("GDM", &E::GDM)
      .field("ENS", &E::ENS)
      .field("sLS", &E::sLS)
      .field("deathcheck", &E::deathcheck)
      .field("hitcheck", &E::hitcheck)
      .field("deathCall", &E::deathCall)
      .operation("TargetToMover", &E::TargetToMover);
}

void HuntingEnemyAI::SetTarget1(engine::SceneObject* targetT,
                                const engine::Ref<HuntingLevelScript>& level) {
  target = targetT;
  sLS = level;
}

void HuntingEnemyAI::started() {
  if (!Anim) Anim = getComponent<engine::Animation>();
  if (!NMA) NMA = getComponent<engine::NavAgent>();
  if (!GDM) GDM = getComponent<DamageManager>();
  if (!ENS) ENS = getComponent<enemyNaviagtorScript>();
  // The view is checked before the step, so the grace period is already running when an attack
  // could begin.
  watchView();
  TargetToMover();
}

void HuntingEnemyAI::update() {
  watchView();
  TargetToMover();
}

// The target's chest, a unit above its feet, projected through the main camera.
void HuntingEnemyAI::watchView() {
  // The time is stamped once; leaving the screen and returning does not renew the grace.
  if (firstInView_ >= 0 || (GDM && GDM->isDead)) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec3 p = camera->worldToScreenPoint(transform()->position() + glm::vec3(0, 1, 0));
  if (screen_markers::isOnScreen(p, world().screenSize())) firstInView_ = world().time();
}

bool HuntingEnemyAI::mayStrike() const {
  // Seen at 5.0 with a grace of 2, a blow at 6.9 is withheld and one at 7.0 lands. The tiny addend
  // absorbs rounding at that boundary.
  return firstInView_ < 0 || world().time() - firstInView_ + 1e-9 >= ArrivalGrace;
}

void HuntingEnemyAI::fade(const char* clip) {
  if (Anim) Anim->crossFade(clip);
}

void HuntingEnemyAI::TargetToMover() {
  if (GDM && GDM->isDead) {
    // Later frames still arrive here during the 2 s before removal, so the latch stops the clip
    // and the removal from being started again.
    if (deathcheck) return;
    if (NMA) NMA->setEnabled(false);
    fade(kDeathClip);
    deathcheck = true;
    if (ENS) {
      ENS->SetNaviagtiojnOff();
      ENS->setEnabled(false);
    }
    world().destroy(sceneObject(), kRemovalSeconds);
    if (deathCall) {
      deathCall = false;
      // The level type is only forward declared here, so the listener is found by a runtime cast;
      // a null result skips the report.
      if (auto* level = dynamic_cast<EnemyHitListener*>(sLS.object())) level->levelEnemyHit();
    }
    return;
  }
  if (!target) return;
  const glm::vec3 goal = target->transform().position();
  const float d = glm::distance(transform()->position(), goal);
  if (d > kChaseBeyond) {
    if (NMA && NMA->isEnabled()) {
      NMA->setDestination(goal);
      NMA->speed = kChaseSpeed;
      NMA->acceleration = kChaseAcceleration;
    }
    fade(kRunClip);
    transform()->lookAt(goal);
  } else if (d < kAttackWithin) {
    if (NMA) NMA->setEnabled(false);
    fade(kAttackClip);
    // hitcheck stays false for the whole sequence, about 1 s, so the calls made in those frames
    // cannot start a second one.
    if (hitcheck) startSequence(EnemySpawnFunction());
  }
}

engine::Sequence HuntingEnemyAI::EnemySpawnFunction() {
  hitcheck = false;
  co_await engine::seconds(kBlowPause);
  // Both conditions are tested after the pause because the player object may have gone meanwhile.
  // A withheld blow still uses up its turn.
  if (target && mayStrike()) strike(*target, damageAmount);
  co_await engine::seconds(kBlowPause);
  if (target && mayStrike()) strike(*target, damageAmount);
  hitcheck = true;
}
