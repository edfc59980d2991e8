/*
 * Turns one frame's look input and movement axes into a body yaw, a view pitch and a walking step.
 * The yaw is applied before the step is computed, so walking follows the new heading in the same
 * frame. LookInput and BoostMultiplier must be written before afterUpdate() runs, because it uses
 * them and then clears them.
 */
#include "kits/sniper/SniperCharacter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "kits/sniper/MouseLock.h"

namespace kits::sniper {

void SniperCharacter::describe(engine::TypeInfo<SniperCharacter>& t) {
  using C = SniperCharacter;
  t.field("LookInput", &C::LookInput)
      .field("LookSensitivity", &C::LookSensitivity)
      .field("PitchLimit", &C::PitchLimit)
      .field("View", &C::View)
      .field("MoveSpeed", &C::MoveSpeed)
      .field("BoostMultiplier", &C::BoostMultiplier);
}

KORVANE_REGISTER(SniperCharacter)

namespace {
constexpr float kGroundStick = 2;  // downward speed keeping the walker on the ground

// A single NaN or infinite input would otherwise stay in the transform, so it counts as no input.
float finite(float v) {
  return std::isfinite(v) ? v : 0.0f;
}
}  // namespace

void SniperCharacter::created() {
  if (View) return;
  for (engine::Transform* child : transform()->children())
    if (child->sceneObject()->getComponent<engine::Camera>()) {
      View = child->sceneObject();
      return;
    }
}

void SniperCharacter::afterUpdate() {
  engine::Transform& body = *transform();
  const glm::vec2 look{finite(LookInput.x) * LookSensitivity,
                       finite(LookInput.y) * LookSensitivity};
  if (look.x != 0) body.rotate({0, look.x, 0}, false);
  // The view is tilted only when it is a separate object: on the body itself, writing {pitch, 0,
  // 0} would wipe out the yaw.
  if (look.y != 0 && View && &View->transform() != &body) {
    engine::Transform& view = View->transform();
    // std::clamp needs lo <= hi, so the limits are sorted and may be given in either order.
    const float lo = std::min(PitchLimit.x, PitchLimit.y);
    const float hi = std::max(PitchLimit.x, PitchLimit.y);
    const float pitch = engine::math::deltaAngle(0, view.localEulerAngles().x);
    // A positive look.y lowers the pitch angle. With limits -70..70, a pitch of 60 and look.y of
    // -15 give 75, which is held at 70.
    view.setLocalEulerAngles({std::clamp(pitch - look.y, lo, hi), 0, 0});
  }

  const engine::Input& input = world().input();
  const float dt = static_cast<float>(world().deltaTime());
  glm::vec2 wish{finite(input.axis("Horizontal")), finite(input.axis("Vertical"))};
  // Only lengths above 1 are scaled: a diagonal (1, 1) becomes about (0.71, 0.71), while a
  // half-pushed stick keeps its slower pace.
  if (const float l = glm::length(wish); l > 1) wish /= l;
  if (dt > 0 && wish != glm::vec2(0, 0)) {
    glm::vec3 forward = body.forward(), right = body.right();
    forward.y = right.y = 0;
    const glm::vec3 step = (right * wish.x + forward * wish.y) * MoveSpeed * BoostMultiplier * dt;
    if (auto* cc = getComponent<engine::CharacterController>())
      cc->move(step + glm::vec3(0, -kGroundStick * dt, 0));
    else
      body.setPosition(body.position() + step);
  }

  LookInput = {0, 0};
  BoostMultiplier = 1;
  if (MouseLock::isEnabled()) {
    MouseLock::setLockState(CursorLockMode::Locked);
    MouseLock::setCursorVisible(false);
  }
}

}  // namespace kits::sniper
