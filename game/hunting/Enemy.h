#pragma once
// A free-roaming creature placed in a hunting scene: every so often it picks a random goal
// on the ground (x, z from -200 to 199) and either walks toward it or idles; it falls when
// not grounded. Once hit it stops walking for good; once dead it no longer turns.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class CharacterController;
}
class DamageManager;

class Enemy : public engine::Behaviour {
 public:
  static constexpr int kGoalMin = -200, kGoalMaxExcluded = 200;
  static constexpr int kThinkMin = 100, kThinkMaxExcluded = 500;
  static constexpr float kTurnRate = 5;
  static constexpr float kFall = -90;
  static constexpr float kGroundMargin = 0.1f;
  static constexpr float kFadeSeconds = 0.3f;

  static void describe(engine::TypeInfo<Enemy>& t);

  float GravityMult = 1;
  float Slip = 10;
  float fallvelocity = 0;
  glm::vec3 moveDirection{0, 0, 0};
  engine::Ref<engine::SceneObject> Myself;
  float Speed = 3;
  std::vector<std::string> footstepSound;
  glm::vec3 targetPosition{0, 0, 0};
  int timethink = 0;
  std::string RunPose = "Run";
  std::string IdlePose = "Idle";
  int state = 0;  // 0 walking, 1 idling
  engine::Ref<engine::CharacterController> characterController;
  float DistanceToGround = 0.1f;
  bool isGrounded = false;

  bool GroundCheck() const;

 protected:
  void started() override;
  void update() override;

 private:
  void fade(const std::string& clip);
  engine::Ref<DamageManager> damage_;
};
