/*
 * Turns touch controls, desktop keys and the zoom slider into calls on the sniper character and
 * gun handler looked up on the same object. The frame update writes the look input first and then
 * drives the gun, so a missing gun handler does not stop the player from looking around. The
 * slider reaches the gun by its own path, SliderToZoom. The two paths share prviousval, which a
 * reload clears.
 */
#include "game/combat/FPSInputController.h"

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "game/combat/ControlOptions.h"
#include "game/combat/CrosshairProbe.h"
#include "kits/sniper/MouseLock.h"
#include "kits/touch/TouchControls.h"

void FPSInputController::describe(engine::TypeInfo<FPSInputController>& t) {
  using S = FPSInputController;
  t.field("gunHandler", &S::gunHandler)
      .field("characterController", &S::characterController)
      .field("sensitivity", &S::sensitivity)
      .field("mainSlider", &S::mainSlider)
      .field("check", &S::check)
      .field("prviousval", &S::prviousval)
      .operation("SliderToZoom", &S::SliderToZoom);
}

KORVANE_REGISTER(FPSInputController)

using kits::touch::TouchControls;

void FPSInputController::created() {
  gunHandler = getComponent<kits::sniper::SniperGunHandler>();
  characterController = getComponent<kits::sniper::SniperCharacter>();
}

void FPSInputController::started() {
  // The frame rate is the engine's fixed step headless; there is nothing to set here.
  kits::sniper::MouseLock::setEnabled(false);
  // Replaces any value the field was given before the start.
  sensitivity = kSensitivity;
}

void FPSInputController::update() {
  engine::World& w = world();
  const engine::Input& input = w.input();
  if (kits::sniper::SniperCharacter* character = characterController.get()) {
    // Three factors multiply: with sensitivity 0.15, a look scale of 2 and an assist factor of
    // 0.5, a full axis of 1 gives 0.15.
    const float look = sensitivity * ControlOptions::lookScale() *
                       crosshair_probe::aimAssistFactor(w, *sceneObject());
    character->LookInput = {TouchControls::axis(w, "HorizontalTouch") * look,
                            TouchControls::axis(w, "VerticalTouch") * look};
    if (input.keyDown("shift")) character->BoostMultiplier = kBoost;
  }
  kits::sniper::SniperGunHandler* gun = gunHandler.get();
  if (!gun) return;
  gun->HoldBreathTarget = 0;
  // The option is tested first, so the probe for an enemy runs only while auto fire is on.
  const bool autoFire =
      ControlOptions::autoFire() &&
      crosshair_probe::enemyAhead(w, *sceneObject(), crosshair_probe::kAssistRange);
  if (TouchControls::button(w, "ShootSniper") || autoFire) gun->Shoot();
  if (TouchControls::button(w, "ReloadSniper")) {
    gun->Reload();
    // Cleared before the slider moves, so that if the move reports 0 to SliderToZoom, it finds no
    // fall and makes no zoom step.
    prviousval = 0;
    if (engine::ui::Slider* slider = mainSlider.get()) slider->setValue(0);
  }
  if (input.keyDown("q")) gun->SwitchGun();
  if (input.keyDown("z")) gun->OffsetAdjust({0, -1});
  if (input.keyDown("x")) gun->OffsetAdjust({0, 1});
  if (input.keyDown("c")) gun->OffsetAdjust({-1, 0});
  if (input.keyDown("v")) gun->OffsetAdjust({1, 0});
}

void FPSInputController::SliderToZoom(float ss) {
  // NaN would fail the comparisons below and has no defined conversion to int at the end.
  if (std::isnan(ss)) return;
  kits::sniper::SniperGunHandler* gun = gunHandler.get();
  // The flag lets one slide toggle the zoom once: 0 to 1 toggles, 1 to 2 does not, and the return
  // to 0 toggles back and arms the flag again.
  if (ss > 0 && check) {
    if (gun) gun->ToggleZoom();
    check = false;
  } else if (ss == 0) {
    if (gun) gun->ToggleZoom();
    check = true;
  }
  if (gun) {
    // Only the direction counts, not the distance: 2 to 5 is one step in, 5 to 4 one step out.
    if (ss > static_cast<float>(prviousval)) gun->ZoomAdjust(1);
    if (ss < static_cast<float>(prviousval)) gun->ZoomAdjust(-1);
  }
  prviousval = static_cast<int>(ss);
}
