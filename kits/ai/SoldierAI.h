#pragma once
// A soldier's mind: it patrols with its waypoint follower until it sees its target (within
// sight range, with a clear line from its eyes, its own colliders ignored), then holds
// position, turns to the target and fires a projectile every fire interval, each shot
// deviated by up to `Spread` degrees (from the world's seeded random). A shot goes where
// the deviated aim meets the first collider; the projectile delivers to that object, and
// where it lands is recorded for the drawn marks (kits/effects/ImpactMarks).
// Without a set target it picks the nearest living character of another side that it sees.
// While `HoldFire` is set it still watches and turns, but fires nothing; its first shot after
// that comes one fire interval after the hold ends.
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::ai {

class SoldierAI : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<SoldierAI>& t);

  engine::Ref<engine::SceneObject> Target;
  float SightRange = 30;
  float EyeHeight = 1.6f;  // above the soldier's position
  float AimHeight = 1.0f;  // above the target's position
  float FireInterval = 1;  // seconds of sight between shots; the first comes after one interval
  float Spread = 2;        // degrees, at most, in each of yaw and pitch
  float Damage = 10;       // given to each projectile
  engine::Ref<engine::SceneObject> ProjectileTemplate;  // none: a bare projectile
  engine::Ref<engine::SceneObject> Muzzle;              // where shots start; none: the eyes
  bool HoldFire = false;                                // sees and turns, but does not fire
  bool SeesTarget = false;
  int ShotsFired = 0;
  // The game time of its last shot; negative before the first.
  double lastShotTime() const { return lastShot_; }

  glm::vec3 eyePoint() const;
  glm::vec3 aimPoint(const engine::SceneObject& target) const;
  // Whether `target` is within sight range with nothing but the soldier's own colliders
  // between the eyes and its aim point. Tested once per frame and target: later questions
  // in the same frame get the same answer.
  bool canSee(const engine::SceneObject& target) const;
  // The target engaged now: the set one, else the nearest visible opponent (may be null).
  engine::SceneObject* currentTarget() const;

 protected:
  void update() override;

 private:
  double lastShot_ = -1;
  void fireAt(const engine::SceneObject& target);
  float sinceShot_ = 0;
  bool testSight(const engine::SceneObject& target) const;
  // The last sight test: its frame, target and answer.
  mutable std::uint64_t sightFrame_ = 0;
  mutable const engine::SceneObject* sightTarget_ = nullptr;
  mutable bool sightClear_ = false;
};

}  // namespace kits::ai
