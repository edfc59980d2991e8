/*
 * Turns the look wish and the activities on the player's event hub into changes of the camera's
 * transform and field of view. enabled() finds the hub, adds listeners under this object's address
 * and applies the states already running; disabled() takes those states back and removes the
 * listeners. Zoom, crouch and third person each keep a flag for what is applied now, so that each
 * change is made once and undone once. The look turn is not a message: update() polls it.
 */
#include "kits/fp/vp_FPCamera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"

namespace kits::fp {

void vp_FPCamera::describe(engine::TypeInfo<vp_FPCamera>& t) {
  using C = vp_FPCamera;
  t.field("LastHeadImpact", &C::LastHeadImpact)
      .field("RotationPitchLimit", &C::RotationPitchLimit)
      .field("ZoomedFieldOfView", &C::ZoomedFieldOfView)
      .field("CrouchEyeDrop", &C::CrouchEyeDrop)
      .field("ThirdPersonDistance", &C::ThirdPersonDistance)
      .field("IsThirdPerson", &C::IsThirdPerson);
}

KORVANE_REGISTER(vp_FPCamera)

vp_FPPlayerEventHandler* vp_FPCamera::player() const {
  return sceneObject()->getComponentInParent<vp_FPPlayerEventHandler>();
}

float vp_FPCamera::Pitch() const {
  // Folds the stored angle around zero so that it can be compared with the limits: 350 becomes
  // -10.
  return engine::math::deltaAngle(0, transform()->localEulerAngles().x);
}

void vp_FPCamera::enabled() {
  vp_FPPlayerEventHandler* hub = player();
  hub_ = hub;
  if (!hub) return;
  hub->HeadImpact.Add(this, [this](float impact) { LastHeadImpact = impact; });
  hub->Zoom.Started.Add(this, [this] { setZoomed(true); });
  hub->Zoom.Stopped.Add(this, [this] { setZoomed(false); });
  hub->Crouch.Started.Add(this, [this] { setCrouched(true); });
  hub->Crouch.Stopped.Add(this, [this] { setCrouched(false); });
  hub->CameraToggle3rdPerson.Add(this, [this] {
    IsThirdPerson = !IsThirdPerson;
    setThirdPerson(IsThirdPerson);
  });
  // An activity that began before the listeners were added sends no new start, so its present
  // state is read here.
  setZoomed(hub->Zoom.Active());
  setCrouched(hub->Crouch.Active());
  setThirdPerson(IsThirdPerson);
}

void vp_FPCamera::disabled() {
  // The view goes back to plain first person while the rig is off.
  setZoomed(false);
  setCrouched(false);
  // IsThirdPerson itself is left alone, so enabled() can bring the chosen view back.
  setThirdPerson(false);
  if (vp_FPPlayerEventHandler* hub = hub_.get()) hub->Unregister(this);
  hub_.reset();
}

void vp_FPCamera::update() {
  if (vp_FPPlayerEventHandler* hub = hub_.get())
    if (hub->InputSmoothLook != glm::vec2(0, 0)) applyLook(hub->InputSmoothLook);
}

void vp_FPCamera::applyLook(const glm::vec2& look) {
  engine::Transform& body = hub_->sceneObject()->transform();
  engine::Transform& view = *transform();
  // The limits may be given in either order; std::clamp needs the lower one first.
  const float lo = std::min(RotationPitchLimit.x, RotationPitchLimit.y);
  const float hi = std::max(RotationPitchLimit.x, RotationPitchLimit.y);
  // At pitch 75 a look.y of -10 asks for 85 and gets 80 with the default limits.
  const float pitch = std::clamp(Pitch() - look.y, lo, hi);
  // With camera and hub on one object, two separate writes would overwrite each other, so yaw and
  // pitch are set together.
  if (&body == &view) {
    const glm::vec3 e = view.localEulerAngles();
    view.setLocalEulerAngles({pitch, e.y + look.x, 0});
    return;
  }
  body.rotate({0, look.x, 0}, false);
  view.setLocalEulerAngles({pitch, 0, 0});
}

void vp_FPCamera::setZoomed(bool zoomed) {
  // A repeated zoom would otherwise save the narrowed field of view as the normal one.
  if (zoomed == zoomed_) return;
  engine::Camera* camera = getComponent<engine::Camera>();
  if (!camera) return;
  zoomed_ = zoomed;
  if (zoomed) {
    unzoomedFieldOfView_ = camera->fieldOfView;
    camera->fieldOfView = ZoomedFieldOfView;
  } else {
    camera->fieldOfView = unzoomedFieldOfView_;
  }
}

void vp_FPCamera::setCrouched(bool crouched) {
  if (crouched == crouched_) return;
  crouched_ = crouched;
  // The move is relative, so going down and coming up must use the same CrouchEyeDrop for the view
  // to return to its height.
  const float drop = crouched ? -CrouchEyeDrop : CrouchEyeDrop;
  transform()->setLocalPosition(transform()->localPosition() + glm::vec3(0, drop, 0));
}

void vp_FPCamera::setThirdPerson(bool on) {
  if (on == thirdPersonApplied_) return;
  thirdPersonApplied_ = on;
  const float back = on ? -ThirdPersonDistance : ThirdPersonDistance;
  transform()->setLocalPosition(transform()->localPosition() + glm::vec3(0, 0, back));
}

}  // namespace kits::fp
