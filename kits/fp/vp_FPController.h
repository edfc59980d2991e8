#pragma once
// The player's motor (on the player's root object, beside a CharacterController and the
// event hub): walks the controller over the scene's ground by the hub's move wish, relative
// to where the player faces; runs faster while the run activity is on and slower while
// crouching; jumps when the jump activity starts on the ground; falls under gravity; and
// shrinks the controller to CrouchHeight while crouching (feet stay where they are). A dead
// player does not walk or jump.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
template <class T>
class TypeInfo;
class CharacterController;
}  // namespace engine

namespace kits::fp {

class vp_FPPlayerEventHandler;

class vp_FPController : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPController>& t);

  float MotorSpeed = 4;                // units per second at a full move wish
  float RunSpeedMultiplier = 2;        // while running
  float CrouchSpeedMultiplier = 0.5f;  // while crouching
  float MotorJumpForce = 5;            // upward speed at take-off, units per second
  float PhysicsGravityModifier = 1;    // times the physics gravity
  float CrouchHeight = 1;              // controller height while crouching
  glm::vec3 Velocity{0, 0, 0};         // the motor's own velocity (state)
  bool Grounded = false;               // whether the last move ended on ground (state)

  vp_FPPlayerEventHandler* Player() const;

 protected:
  void created() override;
  void enabled() override;
  void disabled() override;
  void update() override;

 private:
  void setCrouched(bool crouched);

  engine::Ref<engine::CharacterController> controller_;
  engine::Ref<vp_FPPlayerEventHandler> hub_;
  float standHeight_ = 0;
  glm::vec3 standCenter_{0, 0, 0};
  bool crouched_ = false;
  bool jumpWanted_ = false;
};

}  // namespace kits::fp
