#pragma once
// Moves a character across the XZ plane toward a destination at a walking speed, turns it
// (toward its motion, or toward a point it was told to face) and plays its death. Hits that
// reach the character under "OnHit" are handed to its health. A dead character stays where
// it fell; its body is not removed.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/ai/HitRecord.h"

namespace kits::ai {

class CharacterMotor : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<CharacterMotor>& t);

  float Speed = 2;                        // units per second
  float TurnSpeed = 360;                  // degrees per second
  std::string DeathClip = "death";        // played on the object's Animation, if it has it
  std::string DeathParameter = "IsDead";  // set on the object's Animator, if it has one
  bool IsDead = false;

  // Walks toward `point` (its height is ignored).
  void moveTo(const glm::vec3& point);
  void stopMoving();
  bool isMoving() const { return moving_; }
  // XZ distance to the destination; 0 while not moving.
  float remainingDistance() const;
  // Turns toward `point` until clearFacing; overrides facing the motion.
  void faceTowards(const glm::vec3& point);
  void clearFacing() { facing_ = false; }
  // True when the character faces `point` within `degrees` about the vertical axis.
  bool isFacing(const glm::vec3& point, float degrees) const;

  void OnHit(HitRecord hit);
  // Stops the character for good: it leaves the living characters and plays its death.
  void die();
  bool isDead() const { return IsDead; }
  // The game time of its death; negative while alive.
  double diedAt() const { return diedAt_; }

 protected:
  void enabled() override;
  void disabled() override;
  void destroyed() override;
  void update() override;

 private:
  double diedAt_ = -1;
  void turnToward(const glm::vec3& direction, float deltaTime);

  glm::vec3 destination_{0, 0, 0};
  bool moving_ = false;
  glm::vec3 facePoint_{0, 0, 0};
  bool facing_ = false;
};

}  // namespace kits::ai
