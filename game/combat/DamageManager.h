#pragma once
// The hit points of a hunting target that the player shoots with the bullet camera's bullet
// (on the target's root object). Hits arrive through the target's Hit_Body and Hit_Head
// colliders. A hit that leaves hit points plays one of four hit reactions; the hit that ends
// them starts the death: with two or more dead-body templates a posed copy of one of them
// takes the target's place (the target is hidden at once and removed a second later),
// otherwise the death animation of the last part hit plays and the target is removed after
// five seconds. The kill adds to the scene's score display, five times over when the random
// index that picked the dead body is 2.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "glm/vec3.hpp"

class DamageManager : public engine::Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr int kHitAnimations = 4;
  static constexpr double kRagdollSeconds = 5;   // the dead-body copy stays this long
  static constexpr double kHiddenRemoval = 1;    // the replaced target goes after this
  static constexpr double kAnimatedRemoval = 5;  // a target that plays its death goes after this
  static constexpr int kBonusIndex = 2;          // this dead-body index scores five times over
  static constexpr int kBonusFactor = 5;

  static void describe(engine::TypeInfo<DamageManager>& t);

  std::vector<engine::Ref<engine::SceneObject>> deadbody;  // dead-body templates
  std::vector<std::string> hitsound;
  int hp = 100;
  int Score = 10;
  float distancedamage = 0;                // distance of the last hit's shot
  std::vector<std::string> deadAnimation;  // [0] body death, [1] head death
  std::vector<std::string> hitAnimation;   // at least four hit reactions
  bool isDead = false;
  bool isHit = false;
  bool deadCalled = false;
  bool isBody = false;
  bool isHead = false;

  // The hit components' entry: `velocity` and `suffix` are not used by the damage rule.
  void ApplyDamage(int damage, const glm::vec3& velocity, float distance, int suffix);
  // Lowers hp (and keeps the distance) only while hp is above 0; never starts a death.
  void ApplyDamage(int damage, const glm::vec3& velocity, float distance);
  void Dead(int index);
  void AfterDead(int index);
  // Poses `copy` like `source`: world pose, then every child of the copy that has a namesake
  // among the source's direct children, recursively.
  static void CopyTransformsRecurse(const engine::Transform& source, engine::Transform& copy);
  void isHitBodyTrue();
  void isHitHeadTrue();

 protected:
  void started() override;

 private:
  void fadeTo(const std::string& clip);
};
