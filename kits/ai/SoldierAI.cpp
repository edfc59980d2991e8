/*
 * Runs a soldier's fighting turn by turn: each update settles on a target, asks whether it is
 * visible, and either lets the patrol go on or stops it, turns the body and counts towards the
 * next shot. The follower and the motor are optional, and each is told only through its own calls
 * (holding, facing). A shot is settled by a ray at the moment of firing, so the projectile is
 * launched already knowing how far it flies and what it meets. The last sight answer is shared
 * between target choice and update through a small per-frame memory.
 */
#include "kits/ai/SoldierAI.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/ai/Actor.h"
#include "kits/ai/CharacterHealth.h"
#include "kits/ai/CharacterMotor.h"
#include "kits/ai/LivingCharacters.h"
#include "kits/ai/Projectile.h"
#include "kits/ai/SightLine.h"
#include "kits/ai/WaypointFollower.h"
#include "kits/effects/ImpactMarks.h"

namespace kits::ai {

void SoldierAI::describe(engine::TypeInfo<SoldierAI>& t) {
  t.field("Target", &SoldierAI::Target)
      .field("SightRange", &SoldierAI::SightRange)
      .field("EyeHeight", &SoldierAI::EyeHeight)
      .field("AimHeight", &SoldierAI::AimHeight)
      .field("FireInterval", &SoldierAI::FireInterval)
      .field("Spread", &SoldierAI::Spread)
      .field("Damage", &SoldierAI::Damage)
      .field("ProjectileTemplate", &SoldierAI::ProjectileTemplate)
      .field("Muzzle", &SoldierAI::Muzzle)
      .field("HoldFire", &SoldierAI::HoldFire)
      .field("SeesTarget", &SoldierAI::SeesTarget)
      .field("ShotsFired", &SoldierAI::ShotsFired);
}

KORVANE_REGISTER(SoldierAI)

glm::vec3 SoldierAI::eyePoint() const {
  return transform()->position() + glm::vec3(0, EyeHeight, 0);
}

glm::vec3 SoldierAI::aimPoint(const engine::SceneObject& target) const {
  return target.transform().position() + glm::vec3(0, AimHeight, 0);
}

bool SoldierAI::canSee(const engine::SceneObject& target) const {
  // The soldier asks while choosing its target and again for the chosen one.
  const std::uint64_t frame = world().frameCount();
  // The memory has one entry: asking about another target replaces it, and the next question about
  // the first one runs the full test again. Frame 0 is never answered from it, as 0 is also the
  // field's starting value.
  if (sightTarget_ == &target && sightFrame_ == frame && frame != 0) return sightClear_;
  sightClear_ = testSight(target);
  sightTarget_ = &target;
  sightFrame_ = frame;
  return sightClear_;
}

bool SoldierAI::testSight(const engine::SceneObject& target) const {
  // Cheap checks come first and the ray cast last. A target without a CharacterHealth passes as
  // alive, so plain objects can be engaged too.
  if (!target.activeInHierarchy()) return false;
  if (const auto* health = target.getComponent<CharacterHealth>(); health && !health->isAlive())
    return false;
  const glm::vec3 eye = eyePoint();
  const glm::vec3 aim = aimPoint(target);
  // Range is measured from the eyes to the aim point, not between the two positions.
  if (glm::length(aim - eye) > SightRange) return false;
  return sight_line::isClear(eye, aim, *sceneObject(), &target);
}

engine::SceneObject* SoldierAI::currentTarget() const {
  // A set target is returned even when it is out of sight or dead, so callers still have to ask
  // canSee.
  if (Target) return Target.get();
  const Actor* own = getComponent<Actor>();
  engine::SceneObject* best = nullptr;
  float bestDistance = 0;
  for (const LivingCharacter& c : LivingCharacters::all()) {
    engine::SceneObject* other = c.object.get();
    if (!other || other == sceneObject()) continue;
    // A side is compared only when both have an Actor; if either lacks one, the other counts as an
    // opponent.
    if (own && c.actor && c.actor->Side == own->Side) continue;
    if (!canSee(*other)) continue;
    const float d = glm::length(other->transform().position() - transform()->position());
    // The strict comparison keeps the first found of two equally near opponents.
    if (!best || d < bestDistance) {
      best = other;
      bestDistance = d;
    }
  }
  return best;
}

void SoldierAI::update() {
  auto* motor = getComponent<CharacterMotor>();
  auto* follower = getComponent<WaypointFollower>();
  if (motor && motor->isDead()) {
    SeesTarget = false;
    return;
  }
  engine::SceneObject* target = currentTarget();
  const bool sees = target && canSee(*target);
  if (!sees) {
    // Patrol and facing are released only in the update where sight is lost, not on every update
    // without a target.
    if (SeesTarget) {
      if (follower) follower->setHolding(false);
      if (motor) motor->clearFacing();
    }
    SeesTarget = false;
    // Losing sight discards the time gathered, so a target that reappears gets a full interval
    // before the first shot.
    sinceShot_ = 0;
    return;
  }
  SeesTarget = true;
  if (follower) follower->setHolding(true);
  if (motor) motor->faceTowards(aimPoint(*target));
  if (HoldFire) {
    sinceShot_ = 0;
    return;
  }
  sinceShot_ += static_cast<float>(world().deltaTime());
  // The small tolerance lets a sum of frame times that rounding left just short of the interval
  // count as complete.
  if (FireInterval > 0 && sinceShot_ + 1e-6f < FireInterval) return;
  // The surplus is carried over to keep the average rate: with an interval of 1 and 1.03 gathered,
  // 0.03 stays and the next shot is due 0.97 seconds later. An interval of 0 or less fires on
  // every update.
  sinceShot_ = FireInterval > 0 ? sinceShot_ - FireInterval : 0;
  fireAt(*target);
}

void SoldierAI::fireAt(const engine::SceneObject& target) {
  lastShot_ = world().time();
  // Sight was tested from the eyes, but the ray starts at the muzzle, so a shot can still meet an
  // obstacle that the eyes look past.
  const glm::vec3 origin = Muzzle ? Muzzle->transform().position() : eyePoint();
  glm::vec3 direction = aimPoint(target) - origin;
  // Normalizing a vector of almost no length would give no usable direction, so the soldier's
  // forward stands in.
  if (glm::length(direction) < 1e-6f) direction = transform()->forward();
  direction = glm::normalize(direction);
  engine::Random& random = world().random();
  // Two separate statements fix the order of the draws, which the evaluation order of call
  // arguments would not; a seeded run depends on it.
  const float yaw = random.range(-Spread, Spread);
  const float pitch = random.range(-Spread, Spread);
  direction = sight_line::deviate(direction, yaw, pitch);

  const float range = SightRange > 0 ? SightRange : 0;
  // With nothing hit, the projectile flies the whole sight range and has no object to deliver to.
  float distance = range;
  engine::SceneObject* hitObject = nullptr;
  engine::Ref<engine::SceneObject> struck;  // the collider's own object, for the marks
  engine::RayHit hit;
  if (sight_line::firstHit(origin, direction, range, *sceneObject(), hit)) {
    distance = hit.distance;
    hitObject = hit.transform ? hit.transform->sceneObject() : hit.sceneObject;
    struck = hit.sceneObject;
  }

  engine::SceneObject* shot = nullptr;
  if (ProjectileTemplate) {
    shot = world().instantiate(*ProjectileTemplate, origin, engine::math::lookRotation(direction));
  } else {
    shot = world().createObject("Projectile");
    shot->transform().setPosition(origin);
  }
  auto* projectile = shot->getComponent<Projectile>();
  if (!projectile) projectile = shot->addComponent<Projectile>();
  projectile->Damage = Damage;
  projectile->Attacker = sceneObject();
  projectile->launch(direction, distance, hitObject);
  // Activation comes last, after damage, attacker and flight are set.
  shot->setActive(true);
  if (struck) {
    // The mark appears when the round gets there.
    const double flight = projectile->Speed > 0 ? distance / projectile->Speed : 0;
    effects::ImpactMarks::record(world(), *struck, hit.point, hit.normal, direction,
                                 world().time() + flight);
  }
  ++ShotsFired;
  // The soldier's own audio source carries its gun's report.
  if (auto* sound = getComponent<engine::AudioSource>(); sound && !sound->clip.empty())
    sound->playOneShot(sound->clip);
}

}  // namespace kits::ai
