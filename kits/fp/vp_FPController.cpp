/*
 * Moves the player's CharacterController once per frame from the hub's move wish and activities.
 * Jump and crouch arrive through listeners added in enabled(): a jump only sets a flag that the
 * next update() uses up, while a crouch reshapes the capsule at once. update() builds the
 * velocity, moves the controller and stores whether it stands on ground, which the following frame
 * uses to choose between walking and falling.
 */
#include "kits/fp/vp_FPController.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"

namespace kits::fp {

void vp_FPController::describe(engine::TypeInfo<vp_FPController>& t) {
  using C = vp_FPController;
  t.field("MotorSpeed", &C::MotorSpeed)
      .field("RunSpeedMultiplier", &C::RunSpeedMultiplier)
      .field("CrouchSpeedMultiplier", &C::CrouchSpeedMultiplier)
      .field("MotorJumpForce", &C::MotorJumpForce)
      .field("PhysicsGravityModifier", &C::PhysicsGravityModifier)
      .field("CrouchHeight", &C::CrouchHeight)
      .field("Velocity", &C::Velocity)
      .field("Grounded", &C::Grounded);
}

KORVANE_REGISTER(vp_FPController)

namespace {
// Downward speed that keeps a walking player pressed onto the ground (and down slopes).
constexpr float kGroundStick = 2;
}  // namespace

vp_FPPlayerEventHandler* vp_FPController::Player() const {
  return sceneObject()->getComponentInParent<vp_FPPlayerEventHandler>();
}

void vp_FPController::created() {
  controller_ = getComponent<engine::CharacterController>();
  if (controller_) {
    // The standing shape is taken once, before any crouch, because setCrouched() works out both
    // shapes from it.
    standHeight_ = controller_->height;
    standCenter_ = controller_->center;
  }
}

void vp_FPController::enabled() {
  vp_FPPlayerEventHandler* hub = Player();
  hub_ = hub;
  if (!hub) return;
  hub->Jump.Started.Add(this, [this] { jumpWanted_ = true; });
  hub->Crouch.Started.Add(this, [this] { setCrouched(true); });
  hub->Crouch.Stopped.Add(this, [this] { setCrouched(false); });
  setCrouched(hub->Crouch.Active());
}

void vp_FPController::disabled() {
  if (vp_FPPlayerEventHandler* hub = hub_.get()) hub->Unregister(this);
  hub_.reset();
  // Gives the capsule its standing shape back, and the lines after it drop the pending jump and
  // the speed, so that nothing carries over to the next enable.
  setCrouched(false);
  jumpWanted_ = false;
  Velocity = {0, 0, 0};
}

void vp_FPController::setCrouched(bool crouched) {
  if (crouched == crouched_ || !controller_) return;
  crouched_ = crouched;
  const float height = crouched ? CrouchHeight : standHeight_;
  // Keep the bottom of the capsule in place.
  const float bottom = standCenter_.y - standHeight_ * 0.5f;
  controller_->height = height;
  // A standing height of 2 centred at 1 has its bottom at 0, so a crouch height of 1 puts the
  // centre at 0.5.
  controller_->center = {standCenter_.x, bottom + height * 0.5f, standCenter_.z};
  controller_->shapeChanged();
}

void vp_FPController::update() {
  engine::CharacterController* cc = controller_.get();
  vp_FPPlayerEventHandler* hub = hub_.get();
  const float dt = static_cast<float>(world().deltaTime());
  if (!cc || !hub || dt <= 0) return;

  const bool dead = hub->Dead.Active();
  glm::vec2 wish = dead ? glm::vec2(0) : hub->InputMoveVector;
  // A diagonal wish of (1, 1) is cut to about (0.71, 0.71) so that it is no faster than straight
  // ahead; shorter wishes keep their length and walk slower.
  if (const float l = glm::length(wish); l > 1) wish /= l;
  float speed = MotorSpeed;
  if (hub->Run.Active()) speed *= RunSpeedMultiplier;
  if (crouched_) speed *= CrouchSpeedMultiplier;

  const engine::Transform& t = *transform();
  glm::vec3 forward = t.forward(), right = t.right();
  // Flattened and brought back to length one so that a tilted body does not walk slower; the
  // length checks avoid dividing by zero when an axis points straight up or down.
  forward.y = right.y = 0;
  if (glm::length(forward) > 1e-6f) forward = glm::normalize(forward);
  if (glm::length(right) > 1e-6f) right = glm::normalize(right);
  const glm::vec3 horizontal = (right * wish.x + forward * wish.y) * speed;

  const float gravity = engine::Physics::gravity().y * PhysicsGravityModifier;
  // Grounded still holds the result of the previous frame's move here.
  if (Grounded) {
    Velocity.y = jumpWanted_ && !dead ? MotorJumpForce : -kGroundStick;
  } else {
    Velocity.y += gravity * dt;
  }
  // Cleared whether or not it was used, so a jump asked for in the air is not saved up for the
  // landing.
  jumpWanted_ = false;
  Velocity.x = horizontal.x;
  Velocity.z = horizontal.z;

  const int flags = cc->move(Velocity * dt);
  Grounded = cc->isGrounded();
  // A hit on the ceiling ends the rise at once; otherwise the player would hang there until
  // gravity had used up the upward speed.
  if ((flags & engine::CharacterController::kCollidedAbove) && Velocity.y > 0) Velocity.y = 0;
  if (Grounded && Velocity.y < 0) Velocity.y = 0;
}

}  // namespace kits::fp
