#pragma once
// The behaviour of a hunted target, shared by the sniper-level and assault-level targets
// (EnemyAIScript, EnemyAiAssaultScript), which differ only in how a blow reaches the player.
// Every frame (and once when it starts) the target steps:
//   - dead (its DamageManager says so): once, the navigation agent stops, "Death Back"
//     plays, its screen marker goes off, the target is removed 2 s later and the kill is
//     reported to its level script (exactly once);
//   - farther than 10 from the player: run at the player over the navigation mesh (speed 7,
//     acceleration 1), facing it;
//   - closer than 6: the agent stops for good, "Attack Boxing" plays and, when the last
//     attack sequence has ended, a new one starts: two blows of damageAmount, each after
//     0.5 s. A sequence that has begun lands both blows;
//   - from 6 to 10: nothing new.
// A fair warning: a blow that falls within `ArrivalGrace` seconds of the target first coming
// into the player's view (on the screen of the main camera) is withheld, so that a target
// that shows up at the player's side cannot strike before it could be seen and answered. A
// target that was never in view strikes as usual: its spawn was announced (SpawnWarning).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class Animation;
class NavAgent;
}  // namespace engine
class DamageManager;
class enemyNaviagtorScript;
class HuntingLevelScript;

class HuntingEnemyAI : public engine::Behaviour {
 public:
  static constexpr float kChaseBeyond = 10;
  static constexpr float kAttackWithin = 6;
  static constexpr float kChaseSpeed = 7;
  static constexpr float kChaseAcceleration = 1;
  static constexpr double kBlowPause = 0.5;
  static constexpr double kRemovalSeconds = 2;
  static constexpr const char* kRunClip = "Run";
  static constexpr const char* kAttackClip = "Attack Boxing";
  static constexpr const char* kDeathClip = "Death Back";

  static void describe(engine::TypeInfo<HuntingEnemyAI>& t);

  float damageAmount = 10;
  float ArrivalGrace = 2;  // seconds after first coming into view without blows
  engine::Ref<engine::Animation> Anim;
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::NavAgent> NMA;
  engine::Ref<DamageManager> GDM;
  engine::Ref<enemyNaviagtorScript> ENS;
  engine::Ref<HuntingLevelScript> sLS;
  bool deathcheck = false;
  bool hitcheck = true;
  bool deathCall = true;

  // Called by the level script right after creating the target, before showing it.
  void SetTarget1(engine::SceneObject* targetT, const engine::Ref<HuntingLevelScript>& level);
  void TargetToMover();
  engine::Sequence EnemySpawnFunction();
  // Game time it first came into view; negative while it never has.
  double firstInView() const { return firstInView_; }
  // Whether a blow now reaches the player (outside the arrival grace).
  bool mayStrike() const;

 protected:
  void started() override;
  void update() override;
  // One blow to the player.
  virtual void strike(engine::SceneObject& player, float amount) = 0;

 private:
  void fade(const char* clip);
  void watchView();

  double firstInView_ = -1;
};
