/*
 * Runs a wander loop once per update: a countdown picks a random goal and a state, the ground
 * probe refreshes isGrounded, and the damage flags may cancel walking before the step goes to the
 * character controller. moveDirection and fallvelocity persist between updates, so walking eases
 * in and a fall speeds up. started() looks up the components first; the loop skips the controller
 * or damage manager if it is absent.
 */
#include "game/hunting/Enemy.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/DamageManager.h"

KORVANE_REGISTER(Enemy)

void Enemy::describe(engine::TypeInfo<Enemy>& t) {
  t.field("GravityMult", &Enemy::GravityMult)
      .field("Slip", &Enemy::Slip)
      .field("fallvelocity", &Enemy::fallvelocity)
      .field("moveDirection", &Enemy::moveDirection)
      .field("Myself", &Enemy::Myself)
      .field("Speed", &Enemy::Speed)
      .field("footstepSound", &Enemy::footstepSound)
      .field("targetPosition", &Enemy::targetPosition)
      .field("timethink", &Enemy::timethink)
      .field("RunPose", &Enemy::RunPose)
      .field("IdlePose", &Enemy::IdlePose)
      .field("state", &Enemy::state)
      .field("characterController", &Enemy::characterController)
      .field("DistanceToGround", &Enemy::DistanceToGround)
      .field("isGrounded", &Enemy::isGrounded);
}

void Enemy::started() {
  if (!Myself) Myself = sceneObject();
  characterController = getComponent<engine::CharacterController>();
  damage_ = getComponent<DamageManager>();
  if (auto* animation = Myself->getComponent<engine::Animation>()) animation->play(IdlePose);
}

void Enemy::fade(const std::string& clip) {
  if (!Myself) return;
  if (auto* animation = Myself->getComponent<engine::Animation>())
    animation->crossFade(clip, kFadeSeconds);
}

bool Enemy::GroundCheck() const {
  const auto* collider = getComponent<engine::Collider>();
  if (!collider) return false;
  if (characterController && characterController->isGrounded()) return true;
  // The ray is cast only when the controller reports no contact; with the default fields it
  // reaches 0.2 below the collider's centre.
  return engine::Physics::raycast(collider->bounds().center, {0, -1, 0},
                                  DistanceToGround + kGroundMargin);
}

void Enemy::update() {
  engine::Random& random = world().random();
  if (timethink <= 0) {
    targetPosition = {static_cast<float>(random.range(kGoalMin, kGoalMaxExcluded)), 0,
                      static_cast<float>(random.range(kGoalMin, kGoalMaxExcluded))};
    // Counts updates, not seconds: a draw of 100 is decremented on the next 100 updates, and the
    // one after picks again.
    timethink = random.range(kThinkMin, kThinkMaxExcluded);
    state = random.range(0, 2);
  } else {
    --timethink;
  }
  isGrounded = GroundCheck();
  engine::Transform& self = *transform();
  const float dt = engine::Time::deltaTime();
  // Levelling the goal with the creature keeps the direction horizontal, so it never tilts when
  // turning.
  targetPosition.y = self.position().y;
  glm::vec3 toGoal = targetPosition - self.position();
  // Normalizing a zero vector would give NaN and spoil the rotation and the position.
  const bool atGoal = glm::length(toGoal) < 1e-5f;
  toGoal = atGoal ? glm::vec3(0) : glm::normalize(toGoal);
  const bool dead = damage_ && damage_->isDead;
  const bool hit = damage_ && damage_->isHit;
  if (!dead && !atGoal)
    self.setRotation(
        engine::math::slerp(self.rotation(), engine::math::lookRotation(toGoal), dt * kTurnRate));
  if (dead || hit) {
    moveDirection = glm::vec3(0);
  } else if (state == 0) {
    fade(RunPose);
    // Closes a share of the gap each update: with Slip 10 and dt 0.02 that is 20%. The cap of 1
    // stops a frame longer than 0.1 s from overshooting.
    moveDirection = moveDirection + (toGoal - moveDirection) * std::min(1.0f, dt * Slip);
  } else {
    fade(IdlePose);
    moveDirection = glm::vec3(0);
  }
  glm::vec3 step = moveDirection;
  // Height comes from the fall alone, and Speed scales it along with the walk.
  step.y = fallvelocity;
  step *= Speed * dt;
  if (characterController) characterController->move(step);
  if (!isGrounded) fallvelocity += GravityMult * kFall * dt;
}
