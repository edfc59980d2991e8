#pragma once
// The Mission player's input reader: the framework's reader with every action taken from the
// named touch controls, the game's weapon slots (1 pistol, 2 assault gun, 3 grenade
// thrower), a zoom toggle that shifts the weapon holder's model, and the grenade button.
//
// Per frame, unless the player is paused or gameplay input is not allowed:
//   "Interact" (framework input) pressed: interact, and toggle crouching through crouchCheck;
//   move = ("JoystickHorizontal", "JoystickVertical") x 0.5; run while "JoystickVertical" > 0.8;
//   jump on "Assault Crouch" pressed; attack while "ShootSniper" is held, and with an empty
//   magazine also reload unless the spare count is exactly 25 (which counts as none);
//   zoom toggle on "SniperZoom" pressed; "Toggle3rdPerson" (framework input) pressed: the
//   third-person toggle; while "GButtonHandler" is held: the grenade button (UpdatePause).
// Look: ("HorizontalTouch", "VerticalTouch") x sensitivity x game time scale, then the
// framework's smoothing and look sensitivity. The framework's weapon keys are not read.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/fp/vp_FPInputReader.h"

namespace kits::fp {
class vp_FPPlayerEventHandler;
}  // namespace kits::fp

class vp_FPInput : public kits::fp::vp_FPInputReader {
 public:
  static constexpr int kPistolSlot = 1;
  static constexpr int kAssaultSlot = 2;
  static constexpr int kGrenadeSlot = 3;
  static constexpr float kDefaultSensitivity = 0.057f;
  static constexpr float kMoveScale = 0.5f;
  static constexpr float kRunThreshold = 0.8f;
  static constexpr double kStartUpDelay = 0.5;  // game seconds
  static constexpr double kLooperDelay = 0.2;   // real seconds
  // Local positions of the weapon holder's model.
  static constexpr glm::vec3 kPistolModelPosition{0.015f, 0.06f, 0.02f};
  static constexpr glm::vec3 kAssaultModelPosition{-0.12f, 0.08f, 0.08f};
  static constexpr glm::vec3 kAssaultCenteredModelPosition{0, 0.08f, 0.08f};

  static void describe(engine::TypeInfo<vp_FPInput>& t);

  bool crouchCheck = false;   // true: the next "Interact" press starts crouching
  bool zoomCheck = false;     // true while zoomed
  int a = 0;                  // weapon switches made through SetPistol / SetAssault
  bool check_change = false;  // an assault switch after the first switch; used by the zoom
  float sensitivity = kDefaultSensitivity;  // look speed per unit of touch axis

  // Take the pistol (slot 1) / the assault gun (slot 2); from the second switch on, the
  // holder's model moves to the gun's place.
  void SetPistol();
  void SetAssault();
  // Starts the start-up sequence: after 0.5 s of game time, register with the player's hub,
  // take the pistol and start running.
  void SetVeaponSelectedByPlayer();
  // The grenade button, while "GButtonHandler" is held: take the grenade thrower, time scale
  // 1, reset the mission's enemies, and once more 0.2 s of real time later (Looper).
  void UpdatePause();
  void Looper();

  // The weapon holder's model: the first child of this object's first child (nullptr when
  // the player lacks it).
  engine::Transform* WeaponModel() const;

 protected:
  void enabled() override;
  void started() override;
  void destroyed() override;

  void InputInteract(kits::fp::vp_FPPlayerEventHandler& player) override;
  void InputMove(kits::fp::vp_FPPlayerEventHandler& player) override;
  void InputRun(kits::fp::vp_FPPlayerEventHandler& player) override;
  void InputJump(kits::fp::vp_FPPlayerEventHandler& player) override;
  void InputCrouch(kits::fp::vp_FPPlayerEventHandler& player) override;
  void InputAttack(kits::fp::vp_FPPlayerEventHandler& player) override;
  void InputReload(kits::fp::vp_FPPlayerEventHandler& player) override;
  void InputSetWeapon(kits::fp::vp_FPPlayerEventHandler&) override {}
  void InputCamera(kits::fp::vp_FPPlayerEventHandler& player) override;
  void InputCustom(kits::fp::vp_FPPlayerEventHandler& player) override;
  glm::vec2 GetRawLook() override;

 private:
  engine::Sequence startUpSequence();
  engine::Sequence looperSequence();
  void takeGrenade();
  void toggleZoom(kits::fp::vp_FPPlayerEventHandler& player);
  void placeModel(const glm::vec3& localPosition);

  engine::Ref<kits::fp::vp_FPPlayerEventHandler> registeredWith_;
};
