#pragma once
// The bullet of the bullet camera. Once fired it flies straight along its forward axis at
// `Speed` units per second of game time (slow motion slows it too) and removes itself after
// `LifeTime` game seconds or at its last hit.
//
// Every frame, before it moves:
// - it looks `DetectRange` ahead for the first collider on its path; when that is a target
//   (an object tagged with one of `TargetTags` or carrying a hit receiver), the action camera
//   hears "first detected" once per shot and, once the target is within `ConfirmRange` or
//   this frame's travel, "target detected" once per shot;
// - it casts a ray over this frame's travel and registers the colliders it meets, nearest
//   first, up to `MaxHits` per bullet. Triggers, the bullet itself and the `Owner`'s
//   colliders are passed through.
//
// A registered hit: it is recorded for the drawn marks (kits/effects/ImpactMarks); the hit
// receivers on the collider's object get OnHit; the body the collider moves with gets an
// impulse of `HitForce` along the flight; a target's hit goes to the action camera; then the
// hit observer (the game's damage and marks) runs.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayHit.h"

namespace kits::bullet {

class AS_ActionCamera;

class AS_Bullet : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AS_Bullet>& t);

  int Damage = 20;     // what hit receivers take from the bullet
  int HitForce = 50;   // impulse given to a hit body, along the flight
  float Speed = 150;   // units per game second
  float LifeTime = 5;  // game seconds before an unspent bullet removes itself
  int MaxHits = 1;     // colliders registered before the bullet stops
  int HitMask = -1;    // layers it can hit, one bit per layer (-1: all)
  float DetectRange = 300;
  float ConfirmRange = 15;
  std::vector<std::string> TargetTags{"Enemy"};
  // Message names the game's hit handling sends; scenes set them to the names the hit
  // objects answer.
  std::string DamageMethodName = "ApplyDamage";
  std::string DoHitMethodName = "DoHit";
  engine::Ref<engine::SceneObject> BloodEffect;  // template for hits on characters
  engine::Ref<engine::SceneObject> BulletHole;   // template for hits on scenery
  engine::Ref<engine::SceneObject> Owner;        // the shooter; its colliders are not hit
  // The camera told about the shot; none: the first action camera in the scene.
  engine::Ref<AS_ActionCamera> ActionCamera;
  glm::vec3 ShotFrom{0, 0, 0};  // where it was fired from (set when it flies off)
  int HitCount = 0;             // hits registered so far

  // Told about every registered hit after the kit's own reaction. Returns the observer it
  // replaces.
  using HitObserver = std::function<void(AS_Bullet& bullet, const engine::RayHit& hit)>;
  static HitObserver setHitObserver(HitObserver observer);

  // Fires a copy of `bulletTemplate` from `position` along `rotation`'s forward axis, shot by
  // `owner`: the copy is shown and the camera hears of the shot at once.
  static AS_Bullet* Fire(const engine::SceneObject& bulletTemplate, const glm::vec3& position,
                         const glm::quat& rotation, engine::SceneObject* owner);

  // Starts the flight (done when the bullet starts, if not before); once per bullet.
  void launch();
  bool flying() const { return flying_; }
  glm::vec3 forward() const;
  // Whether the bullet's camera treats `object` as a target.
  bool isTarget(const engine::SceneObject& object) const;

 protected:
  void started() override;
  void update() override;

 private:
  static HitObserver& observer();
  AS_ActionCamera* camera() const;
  bool passesThrough(const engine::Collider& collider) const;
  void lookAhead(float travel);
  // Returns false once the bullet is spent.
  bool registerHit(const engine::RayHit& hit);
  void stop();

  bool launched_ = false;
  bool flying_ = false;
  bool firstDetected_ = false;
  bool confirmed_ = false;
  double age_ = 0;
  engine::Ref<AS_ActionCamera> camera_;
  std::vector<engine::Ref<engine::Collider>> hit_;
};

}  // namespace kits::bullet
