/*
 * Turns touch controls into start and stop requests on the player's activities, and handles weapon
 * slots, zoom and the grenade button. The per-frame overrides receive the player's event hub,
 * while weapon switches are also registered as named operations. Registration with the hub waits
 * for the start-up sequence, and destruction undoes it. Weapon switches and zoom share
 * check_change and the model's position, so SetPistol, SetAssault and toggleZoom have to be
 * changed together.
 */
#include "game/combat/vp_FPInput.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/combat/ControlOptions.h"
#include "game/combat/CrosshairProbe.h"
#include "game/combat/PlayerBulletAddScript.h"
#include "game/mission/ForestLevelManagerScript.h"
#include "game/state/Korvane_GameConstants.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/touch/TouchControls.h"

KORVANE_REGISTER(vp_FPInput)

using kits::fp::vp_FPPlayerEventHandler;
using kits::touch::TouchControls;

namespace {
// Called with the control's present state, so while a control is idle the activity is asked to
// stop again on each call.
void setActive(kits::fp::vp_Activity& activity, bool on) {
  if (on)
    activity.TryStart();
  else
    activity.TryStop();
}
}  // namespace

void vp_FPInput::describe(engine::TypeInfo<vp_FPInput>& t) {
  t.base<kits::fp::vp_FPInputReader>()
      .field("crouchCheck", &vp_FPInput::crouchCheck)
      .field("zoomCheck", &vp_FPInput::zoomCheck)
      .field("a", &vp_FPInput::a)
      .field("check_change", &vp_FPInput::check_change)
      .field("sensitivity", &vp_FPInput::sensitivity)
      .operation("SetPistol", &vp_FPInput::SetPistol)
      .operation("SetAssault", &vp_FPInput::SetAssault)
      .operation("SetVeaponSelectedByPlayer", &vp_FPInput::SetVeaponSelectedByPlayer)
      .operation("UpdatePause", &vp_FPInput::UpdatePause)
      .operation("Looper", &vp_FPInput::Looper);
}

// Overwrites sensitivity on every enable, so a value set in the scene or during play does not
// outlast a disable and enable.
void vp_FPInput::enabled() {
  sensitivity = kDefaultSensitivity;
}

void vp_FPInput::started() {
  SetVeaponSelectedByPlayer();
}

// Uses the hub remembered by the start-up sequence. If the object goes before that delay has
// passed, the reference is still empty and there is nothing to unregister.
void vp_FPInput::destroyed() {
  if (vp_FPPlayerEventHandler* hub = registeredWith_.get()) hub->Unregister(this);
}

engine::Transform* vp_FPInput::WeaponModel() const {
  const engine::Transform* self = transform();
  if (self->childCount() == 0) return nullptr;
  const engine::Transform* first = self->child(0);
  return first->childCount() > 0 ? first->child(0) : nullptr;
}

// A player without the expected child objects keeps working; the move is simply skipped.
void vp_FPInput::placeModel(const glm::vec3& localPosition) {
  if (engine::Transform* model = WeaponModel()) model->setLocalPosition(localPosition);
}

// ---------------------------------------------------------------- start-up and switching

void vp_FPInput::SetVeaponSelectedByPlayer() {
  startSequence(startUpSequence());
}

engine::Sequence vp_FPInput::startUpSequence() {
  co_await engine::seconds(kStartUpDelay);
  vp_FPPlayerEventHandler* hub = FPPlayer();
  if (hub) {
    hub->Register(this);
    registeredWith_ = hub;
  }
  // Goes straight to TakeWeapon, so this first pistol is not counted in `a` and does not move the
  // model.
  TakeWeapon(kPistolSlot);
  if (hub) hub->Run.TryStart();
}

void vp_FPInput::SetPistol() {
  TakeWeapon(kPistolSlot);
  ++a;
  // The first counted switch leaves the model where the scene put it: `a` goes from 0 to 1. The
  // second makes it 2, and from then on each pistol switch places the model.
  if (a >= 2) placeModel(kPistolModelPosition);
}

void vp_FPInput::SetAssault() {
  TakeWeapon(kAssaultSlot);
  ++a;
  if (a >= 2) {
    check_change = true;
    // Only assault gun 0 has its own model position here; for other guns the model stays put,
    // though check_change is still set.
    if (Korvane_GameConstants::getGunAssault() == 0) placeModel(kAssaultModelPosition);
  }
}

// ---------------------------------------------------------------- the grenade button

void vp_FPInput::takeGrenade() {
  TakeWeapon(kGrenadeSlot);
  world().setTimeScale(1);
  // Hunting mode's assault levels use the same player without a mission.
  if (ForestLevelManagerScript* manager = ForestLevelManagerScript::_instance.get())
    manager->ResetEnemy();
}

// Runs on every frame the button is held, so each of those frames takes the grenade slot and calls
// Looper.
void vp_FPInput::UpdatePause() {
  if (!TouchControls::button(world(), "GButtonHandler")) return;
  takeGrenade();
  Looper();
}

void vp_FPInput::Looper() {
  startSequence(looperSequence());
}

engine::Sequence vp_FPInput::looperSequence() {
  // Waits in real time, so the game's time scale does not stretch the delay. The last held frame's
  // repeat comes 0.2 seconds after it, and selects the grenade slot again.
  co_await engine::realSeconds(kLooperDelay);
  takeGrenade();
}

// ---------------------------------------------------------------- per-frame steps

void vp_FPInput::InputInteract(vp_FPPlayerEventHandler& player) {
  setActive(player.Interact, GetButtonDown("Interact"));
}

void vp_FPInput::InputMove(vp_FPPlayerEventHandler& player) {
  engine::World& w = world();
  player.InputMoveVector = {TouchControls::axis(w, "JoystickHorizontal") * kMoveScale,
                            TouchControls::axis(w, "JoystickVertical") * kMoveScale};
}

void vp_FPInput::InputRun(vp_FPPlayerEventHandler& player) {
  // Compares the raw axis, before kMoveScale: a stick at 0.9 runs although the move vector gets
  // only 0.45, while exactly 0.8 does not run.
  setActive(player.Run, TouchControls::axis(world(), "JoystickVertical") > kRunThreshold);
}

void vp_FPInput::InputJump(vp_FPPlayerEventHandler& player) {
  setActive(player.Jump, TouchControls::buttonDown(world(), "Assault Crouch"));
}

void vp_FPInput::InputCrouch(vp_FPPlayerEventHandler& player) {
  if (!GetButtonDown("Interact")) return;
  // The flag flips on each press whatever the activity answers, so it follows the presses and not
  // the actual stance.
  if (crouchCheck) {
    player.Crouch.TryStart();
    crouchCheck = false;
  } else {
    player.Crouch.TryStop();
    crouchCheck = true;
  }
}

void vp_FPInput::InputAttack(vp_FPPlayerEventHandler& player) {
  // The crosshair probe runs only when the auto-fire option is on, because the option is tested
  // first.
  const bool autoFire =
      ControlOptions::autoFire() &&
      crosshair_probe::enemyAhead(world(), *sceneObject(), crosshair_probe::kAutoFireRange);
  setActive(player.Attack, TouchControls::button(world(), "ShootSniper") || autoFire);
}

void vp_FPInput::InputReload(vp_FPPlayerEventHandler& player) {
  // Looks at the held button alone; auto-fire does not lead to a reload through this step.
  if (!TouchControls::button(world(), "ShootSniper")) return;
  // Without a weapon in hand nothing could carry the reload out.
  if (!player.CurrentWeapon()) return;
  if (player.CurrentWeaponAmmoCount() == 0 &&
      player.CurrentWeaponClipCount() != PlayerBulletAddScript::kSpareCountedAsNone)
    player.Reload.TryStart();
}

void vp_FPInput::InputCamera(vp_FPPlayerEventHandler& player) {
  if (TouchControls::buttonDown(world(), "SniperZoom")) toggleZoom(player);
  if (GetButtonDown("Toggle3rdPerson")) player.CameraToggle3rdPerson.Send();
}

void vp_FPInput::toggleZoom(vp_FPPlayerEventHandler& player) {
  const bool standardAssault = Korvane_GameConstants::getGunAssault() == 0;
  // The first zoom toggle after a counted assault switch moves the model from x -0.12 to 0.
  // Clearing check_change makes this happen once per switch.
  if (standardAssault && check_change) {
    placeModel(kAssaultCenteredModelPosition);
    check_change = false;
  }
  if (zoomCheck) {
    zoomCheck = false;
    player.Zoom.TryStop();
    if (standardAssault)
      placeModel(check_change ? kAssaultCenteredModelPosition : kAssaultModelPosition);
  } else {
    player.Zoom.TryStart();
    zoomCheck = true;
  }
}

void vp_FPInput::InputCustom(vp_FPPlayerEventHandler&) {
  UpdatePause();
}

glm::vec2 vp_FPInput::GetRawLook() {
  engine::World& w = world();
  // The time scale slows the view along with the game. With look scale and aim assist both 1, an
  // axis value of 10 gives 10 x 0.057 = 0.57 at normal speed and 0.285 at half speed.
  const float scale = sensitivity * w.timeScale() * ControlOptions::lookScale() *
                      crosshair_probe::aimAssistFactor(w, *sceneObject());
  return {TouchControls::axis(w, "HorizontalTouch") * scale,
          TouchControls::axis(w, "VerticalTouch") * scale};
}
