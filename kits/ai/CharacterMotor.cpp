/*
 * Drives a character's walking, turning and death. Orders such as a destination or a point to face
 * are only stored; the per-frame update carries them out, moving first and turning afterwards from
 * the new position. Death clears both orders, ends further updates and takes the character off the
 * shared living list, which otherwise follows the motor being enabled and disabled.
 */
#include "kits/ai/CharacterMotor.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/LivingCharacters.h"

namespace kits::ai {

void CharacterMotor::describe(engine::TypeInfo<CharacterMotor>& t) {
  t.field("Speed", &CharacterMotor::Speed)
      .field("TurnSpeed", &CharacterMotor::TurnSpeed)
      .field("DeathClip", &CharacterMotor::DeathClip)
      .field("DeathParameter", &CharacterMotor::DeathParameter)
      .field("IsDead", &CharacterMotor::IsDead)
      .operation("OnHit", &CharacterMotor::OnHit)
      .operation("Die", &CharacterMotor::die);
}

KORVANE_REGISTER(CharacterMotor)

namespace {
// Dropping the height makes distances and angles count in the XZ plane only, so slopes and tall
// targets do not affect them.
glm::vec3 flat(const glm::vec3& v) {
  return {v.x, 0, v.z};
}
}  // namespace

void CharacterMotor::moveTo(const glm::vec3& point) {
  if (IsDead) return;
  destination_ = point;
  moving_ = true;
}

void CharacterMotor::stopMoving() {
  moving_ = false;
}

float CharacterMotor::remainingDistance() const {
  if (!moving_) return 0;
  return glm::length(flat(destination_ - transform()->position()));
}

void CharacterMotor::faceTowards(const glm::vec3& point) {
  facePoint_ = point;
  facing_ = true;
}

bool CharacterMotor::isFacing(const glm::vec3& point, float degrees) const {
  const glm::vec3 to = flat(point - transform()->position());
  // A point straight above or below gives no heading to compare, so it counts as faced.
  if (glm::length(to) < 1e-4f) return true;
  return engine::math::angle(flat(transform()->forward()), to) <= degrees;
}

void CharacterMotor::OnHit(HitRecord hit) {
  if (auto* health = getComponent<CharacterHealth>()) health->takeDamage(hit.damage);
}

void CharacterMotor::die() {
  // Death can come from the health or from the "Die" operation; this keeps the first death time
  // and plays the death once.
  if (IsDead) return;
  IsDead = true;
  diedAt_ = world().time();
  moving_ = false;
  facing_ = false;
  LivingCharacters::remove(*this);
  // The clip and the animator parameter are independent: a character with both components gets
  // both.
  if (auto* animation = getComponent<engine::Animation>())
    if (animation->findClip(DeathClip)) animation->play(DeathClip);
  if (auto* animator = getComponent<engine::Animator>()) animator->setBool(DeathParameter, true);
}

void CharacterMotor::enabled() {
  const auto* health = getComponent<CharacterHealth>();
  // A body shown again must not rejoin the living, so both the motor's flag and the health are
  // asked. A motor without health counts as alive.
  if (!IsDead && (!health || health->isAlive())) LivingCharacters::add(*this);
}

void CharacterMotor::disabled() {
  LivingCharacters::remove(*this);
}

void CharacterMotor::destroyed() {
  LivingCharacters::remove(*this);
}

void CharacterMotor::update() {
  if (IsDead) return;
  const float dt = static_cast<float>(world().deltaTime());
  engine::Transform& t = *transform();
  glm::vec3 motion{0, 0, 0};
  if (moving_) {
    const glm::vec3 to = flat(destination_ - t.position());
    const float distance = glm::length(to);
    const float step = Speed * dt;
    // Snapping to the destination within one step prevents overshooting. At Speed 2 and a 0.05 s
    // frame the step is 0.1, so a remaining 0.08 ends the walk here. The tiny-distance test also
    // guards the division below. The character keeps its own height.
    if (distance <= step || distance < 1e-5f) {
      t.setPosition({destination_.x, t.position().y, destination_.z});
      moving_ = false;
    } else {
      motion = to / distance;
      t.setPosition(t.position() + motion * step);
    }
  }
  if (facing_)
    turnToward(flat(facePoint_ - t.position()), dt);
  else if (glm::length(motion) > 0)
    turnToward(motion, dt);
}

void CharacterMotor::turnToward(const glm::vec3& direction, float deltaTime) {
  // A zero vector cannot be normalized, so the rotation stays as it is.
  if (glm::length(direction) < 1e-5f) return;
  engine::Transform& t = *transform();
  const glm::quat goal = engine::math::lookRotation(glm::normalize(direction));
  // The turn allowance grows with frame time: 360 degrees per second over 0.05 s gives 18 degrees.
  t.setRotation(engine::math::rotateTowards(t.rotation(), goal, TurnSpeed * deltaTime));
}

}  // namespace kits::ai
