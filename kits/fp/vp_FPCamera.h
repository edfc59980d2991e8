#pragma once
// The player's first-person camera rig (on the camera object under the player). Its
// transform gives the view position and direction. Every frame it turns by the look wish on
// the player's event hub: the player's root object turns about the world's up axis (yaw),
// the camera about its own right axis (pitch, kept within RotationPitchLimit; negative
// pitch looks up). While the player zooms, the camera on the same object narrows to
// ZoomedFieldOfView; while crouching the view drops by CrouchEyeDrop; the third-person toggle
// moves it ThirdPersonDistance back. The head kicks that hits send through the hub are kept
// for the view to show.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::fp {

class vp_FPPlayerEventHandler;

class vp_FPCamera : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPCamera>& t);

  // The last head kick received (its sign gives the side).
  float LastHeadImpact = 0;
  glm::vec2 RotationPitchLimit{-80, 80};  // lowest and highest pitch, degrees
  float ZoomedFieldOfView = 40;
  float CrouchEyeDrop = 0.6f;
  float ThirdPersonDistance = 3;
  bool IsThirdPerson = false;

  // The camera's pitch now, degrees (-180..180).
  float Pitch() const;

 protected:
  void enabled() override;
  void disabled() override;
  void update() override;

 private:
  vp_FPPlayerEventHandler* player() const;
  void applyLook(const glm::vec2& look);
  void setZoomed(bool zoomed);
  void setCrouched(bool crouched);
  void setThirdPerson(bool on);

  engine::Ref<vp_FPPlayerEventHandler> hub_;
  bool zoomed_ = false;
  float unzoomedFieldOfView_ = 0;
  bool crouched_ = false;
  bool thirdPersonApplied_ = false;
};

}  // namespace kits::fp
