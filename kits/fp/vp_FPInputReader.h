#pragma once
// The framework's input reader, on the player: every frame it turns input into the player's
// wishes on its event hub (move vector, look turn, activities, weapon choice). Nothing is
// read while the player is paused or gameplay input is not allowed; the move and look
// wishes are then zero, and they are cleared when the reader is switched off.
//
// Each step is a virtual operation reading the framework's own input names from the engine
// input (axes "Horizontal", "Vertical", "Mouse X", "Mouse Y"; buttons "Interact", "Run",
// "Jump", "Crouch", "Attack", "Reload", "Zoom", "Toggle3rdPerson"; keys 1-9 for the weapon
// slots); a game's reader overrides the steps it reads differently.
//
// Look: the raw look delta of the frame is smoothed over the last MouseLookSmoothSteps
// frames (each older frame weighs MouseLookSmoothWeight times the next newer one, the
// weights summing to one over the window, so the smoothed turns add up to the raw ones) and
// then multiplied by MouseLookSensitivity.
#include <deque>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::fp {

class vp_FPPlayerEventHandler;

class vp_FPInputReader : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_FPInputReader>& t);

  glm::vec2 MouseLookSensitivity{5, 5};
  int MouseLookSmoothSteps = 3;        // 1 or less: no smoothing
  float MouseLookSmoothWeight = 0.5f;  // 0..1

  // The player's event hub: on this object or the nearest ancestor that has one.
  vp_FPPlayerEventHandler* FPPlayer() const;
  // Takes the weapon of a slot (0 = none) through the player's weapon handler, or straight
  // through the hub when the player has no handler. False for a slot the player lacks.
  bool TakeWeapon(int slot);

 protected:
  void update() override;
  void disabled() override;

  virtual void InputInteract(vp_FPPlayerEventHandler& player);
  virtual void InputMove(vp_FPPlayerEventHandler& player);
  virtual void InputRun(vp_FPPlayerEventHandler& player);
  virtual void InputJump(vp_FPPlayerEventHandler& player);
  virtual void InputCrouch(vp_FPPlayerEventHandler& player);
  virtual void InputAttack(vp_FPPlayerEventHandler& player);
  virtual void InputReload(vp_FPPlayerEventHandler& player);
  virtual void InputSetWeapon(vp_FPPlayerEventHandler& player);
  virtual void InputCamera(vp_FPPlayerEventHandler& player);
  // A game's own controls, read last.
  virtual void InputCustom(vp_FPPlayerEventHandler& /*player*/) {}
  // This frame's look delta before smoothing and sensitivity.
  virtual glm::vec2 GetRawLook();

  // The engine input's named values.
  bool GetButton(const std::string& name) const;
  bool GetButtonDown(const std::string& name) const;
  float GetAxis(const std::string& name) const;

 private:
  glm::vec2 smoothLook(glm::vec2 raw);
  void clearWishes();

  std::deque<glm::vec2> lookHistory_;
};

}  // namespace kits::fp
