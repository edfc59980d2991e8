/*
 * Carries a bullet from launch to removal and reports its flight to the action camera. Fire or
 * started() calls launch, which opens the flight once; from then on each update looks ahead for
 * the camera, casts over the frame's travel, passes the colliders met to registerHit, then moves
 * and ages the bullet. Both casts filter through passesThrough, which knows the colliders already
 * struck, so a struck collider neither counts twice nor hides what lies behind it.
 */
#include "kits/bullet/AS_Bullet.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/bullet/AS_ActionCamera.h"
#include "kits/bullet/AS_HitReceiver.h"
#include "kits/effects/ImpactMarks.h"

namespace kits::bullet {

KORVANE_REGISTER(AS_Bullet)

void AS_Bullet::describe(engine::TypeInfo<AS_Bullet>& t) {
  using B = AS_Bullet;
  t.field("Damage", &B::Damage)
      .field("HitForce", &B::HitForce)
      .field("Speed", &B::Speed)
      .field("LifeTime", &B::LifeTime)
      .field("MaxHits", &B::MaxHits)
      .field("HitMask", &B::HitMask)
      .field("DetectRange", &B::DetectRange)
      .field("ConfirmRange", &B::ConfirmRange)
      .field("TargetTags", &B::TargetTags)
      .field("DamageMethodName", &B::DamageMethodName)
      .field("DoHitMethodName", &B::DoHitMethodName)
      .field("BloodEffect", &B::BloodEffect)
      .field("BulletHole", &B::BulletHole)
      .field("Owner", &B::Owner)
      .field("ActionCamera", &B::ActionCamera)
      .field("ShotFrom", &B::ShotFrom)
      .field("HitCount", &B::HitCount);
}

AS_Bullet::HitObserver& AS_Bullet::observer() {
  // One slot serves all bullets. As a function-local static it is built on first use, whatever the
  // order of static initialisation.
  static HitObserver hitObserver;
  return hitObserver;
}

AS_Bullet::HitObserver AS_Bullet::setHitObserver(HitObserver o) {
  return std::exchange(observer(), std::move(o));
}

AS_Bullet* AS_Bullet::Fire(const engine::SceneObject& bulletTemplate, const glm::vec3& position,
                           const glm::quat& rotation, engine::SceneObject* owner) {
  engine::SceneObject* copy =
      bulletTemplate.world().instantiate(bulletTemplate, position, rotation);
  auto* bullet = copy->getComponent<AS_Bullet>();
  // Set before activation and launch, so that code run by either already sees the shooter.
  if (bullet) bullet->Owner = owner;
  copy->setActive(true);
  // Launching here tells the camera within this call; a later started() finds launched_ set and
  // does nothing. A template without a bullet component is still copied and activated, but null is
  // returned.
  if (bullet) bullet->launch();
  return bullet;
}

glm::vec3 AS_Bullet::forward() const {
  return transform()->forward();
}

bool AS_Bullet::isTarget(const engine::SceneObject& object) const {
  // Compares the object's own tag, not a parent's: an untagged limb under a tagged character
  // counts only through a receiver of its own.
  if (std::find(TargetTags.begin(), TargetTags.end(), object.tag) != TargetTags.end()) return true;
  return object.getComponent<AS_HitReceiver>() != nullptr;
}

AS_ActionCamera* AS_Bullet::camera() const {
  return ActionCamera ? ActionCamera.get() : camera_.get();
}

void AS_Bullet::started() {
  launch();
}

void AS_Bullet::launch() {
  if (launched_) return;
  launched_ = true;
  flying_ = true;
  ShotFrom = transform()->position();
  if (!ActionCamera) camera_ = world().findObjectOfType<AS_ActionCamera>();
  if (AS_ActionCamera* cam = camera()) cam->shotFired(*this);
}

bool AS_Bullet::passesThrough(const engine::Collider& collider) const {
  const engine::Transform& t = collider.sceneObject()->transform();
  if (collider.sceneObject() == sceneObject() || t.isChildOf(*transform())) return true;
  if (Owner && (collider.sceneObject() == Owner.get() || t.isChildOf(Owner->transform())))
    return true;
  return std::any_of(hit_.begin(), hit_.end(),
                     [&](const engine::Ref<engine::Collider>& c) { return c == &collider; });
}

void AS_Bullet::lookAhead(float travel) {
  if (firstDetected_ && confirmed_) return;
  AS_ActionCamera* cam = camera();
  if (!cam) return;
  const glm::vec3 from = transform()->position();
  const auto mask = static_cast<std::uint32_t>(HitMask);
  for (const engine::RayHit& ahead :
       engine::Physics::raycastAll(from, forward(), DetectRange, mask)) {
    if (passesThrough(*ahead.collider)) continue;
    engine::Ref<engine::SceneObject> target(ahead.sceneObject);
    if (!isTarget(*target)) return;  // scenery first: nothing to show
    const glm::vec3 point = ahead.point;
    if (!firstDetected_) {
      firstDetected_ = true;
      cam->firstDetected(*this, *target, point);
    }
    // The first callback may have removed the target, so its handle is tested again. The larger of
    // the two distances lets a fast bullet confirm before it hits: at Speed 1500 and a 0.02 s
    // frame, travel is 30, so a target 25 ahead is confirmed although ConfirmRange is 15.
    if (!confirmed_ && target && ahead.distance <= std::max(ConfirmRange, travel)) {
      confirmed_ = true;
      cam->targetDetected(*this, *target, point);
    }
    return;
  }
}

bool AS_Bullet::registerHit(const engine::RayHit& hit) {
  engine::Ref<engine::SceneObject> object(hit.sceneObject);
  // The mark is recorded and the hit counted before any receiver runs, since a receiver may
  // destroy the object, and so that it reads a HitCount that includes this hit.
  effects::ImpactMarks::record(world(), *hit.sceneObject, hit.point, hit.normal, forward(),
                               world().time());
  hit_.emplace_back(hit.collider);
  ++HitCount;
  for (AS_HitReceiver* receiver : object->getComponents<AS_HitReceiver>())
    world().guarded(*receiver, "OnHit", [&] { receiver->OnHit(hit, *this); });
  if (hit.rigidbody)
    hit.rigidbody->addForce(forward() * static_cast<float>(HitForce), engine::ForceMode::Impulse);
  if (object && isTarget(*object))
    if (AS_ActionCamera* cam = camera()) cam->targetHit(*this, *object, hit.point);
  if (const HitObserver& o = observer()) o(*this, hit);
  // With MaxHits 1 the first hit gives 1 < 1 and spends the bullet; with 3 the first two let it
  // fly on.
  return HitCount < MaxHits;
}

void AS_Bullet::stop() {
  flying_ = false;
  world().destroy(sceneObject());
}

void AS_Bullet::update() {
  if (!flying_) return;
  const float travel = Speed * static_cast<float>(world().deltaTime());
  // While game time stands still travel is 0, so nothing is cast and the bullet stays put.
  if (travel > 0) {
    lookAhead(travel);
    const glm::vec3 from = transform()->position();
    const glm::vec3 direction = forward();
    const auto mask = static_cast<std::uint32_t>(HitMask);
    // Colliders may go while hits are handled; hold them by handle.
    std::vector<std::pair<engine::Ref<engine::Collider>, engine::RayHit>> met;
    for (const engine::RayHit& h : engine::Physics::raycastAll(from, direction, travel, mask))
      met.emplace_back(h.collider, h);
    for (auto& [collider, hit] : met) {
      if (!collider || !hit.sceneObject || passesThrough(*collider)) continue;
      if (!registerHit(hit)) {
        transform()->setPosition(hit.point);
        stop();
        return;
      }
    }
    // Uses the start and direction read before the hits, so a hit handler that moves or turns the
    // bullet does not alter this frame's path.
    transform()->setPosition(from + direction * travel);
  }
  age_ += world().deltaTime();
  // The small tolerance keeps rounding in the summed frame times from granting an extra frame.
  if (age_ + 1e-6 >= LifeTime) stop();
}

}  // namespace kits::bullet
