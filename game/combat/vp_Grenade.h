#pragma once
// A thrown grenade: pushed forward when it is enabled, explodes after its lifetime, shows
// the explosion effect, pushes and damages every enemy collider in reach and removes itself.
// The explosion effect's copy is removed once the effect has played (`ExplosionSeconds`).
// Drawn five times larger except in the city, sci-fi and team-deathmatch chapters.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoFwd.h"
#include "engine/physics/Rigidbody.h"
#include "kits/fp/vp_Timer.h"

class vp_Grenade : public engine::Behaviour {
 public:
  static constexpr float kBlastRadius = 10;
  static constexpr float kBlastPush = 15;
  static constexpr int kMinDamage = 500;
  static constexpr int kMaxDamageExcluded = 1000;
  static constexpr const char* kEnemyTag = "Enemy";

  static void describe(engine::TypeInfo<vp_Grenade>& t);

  float LifeTime = 3;         // seconds from being enabled to exploding
  float RigidbodyForce = 10;  // impulse along the forward direction when enabled
  float RigidbodySpin = 0;    // scale of a random spin when enabled
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<engine::SceneObject> m_Source;          // the grenade itself
  engine::Ref<engine::SceneObject> m_OriginalSource;  // who threw it
  engine::Ref<engine::SceneObject> ObjectSpawn;       // explosion effect template
  float ExplosionSeconds = 2;  // game seconds the explosion effect plays before it goes
  // Sent upwards from each enemy collider in reach, with a hit record; the AI soldiers'
  // body parts take hits under this name.
  std::string DamageMethodName;
  // Sent upwards from the grenade per enemy collider hit.
  std::string DoHitMethodName = "DoHit";

  vp_Grenade();

  // Called by the thrower right after the grenade is created.
  void SetSource(engine::SceneObject* source);
  // The blast (normally run by the lifetime timer).
  void Explode();

  // The drawn scale in a chapter ("w").
  static float scaleInChapter(int chapter);

 protected:
  void created() override;
  void enabled() override;
  void update() override;

 private:
  kits::fp::vp_Timer::Handle timer_;
  bool exploded_ = false;
};
