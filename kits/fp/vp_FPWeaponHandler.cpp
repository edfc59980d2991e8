/*
 * Wraps the hub's weapon choice so that changing weapons also ends a reload in progress, and
 * clears reload activities that nothing is working on. The hub keeps the current slot; this class
 * looks it up on each call and holds no copy.
 */
#include "kits/fp/vp_FPWeaponHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "kits/fp/vp_FPPlayerEventHandler.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_FPWeaponShooter.h"

namespace kits::fp {

void vp_FPWeaponHandler::describe(engine::TypeInfo<vp_FPWeaponHandler>& t) {
  using H = vp_FPWeaponHandler;
  t.field("StartWeapon", &H::StartWeapon)
      .operation("SetWeapon", &H::SetWeapon)
      .operation("OnAttempt_AutoReload", &H::OnAttempt_AutoReload);
}

KORVANE_REGISTER(vp_FPWeaponHandler)

vp_FPPlayerEventHandler* vp_FPWeaponHandler::Player() const {
  return sceneObject()->getComponentInParent<vp_FPPlayerEventHandler>();
}

vp_FPWeaponShooter* vp_FPWeaponHandler::CurrentShooter() const {
  vp_FPPlayerEventHandler* player = Player();
  vp_FPWeapon* weapon = player ? player->CurrentWeapon() : nullptr;
  return weapon ? weapon->getComponent<vp_FPWeaponShooter>() : nullptr;
}

bool vp_FPWeaponHandler::SetWeapon(int slot) {
  vp_FPPlayerEventHandler* player = Player();
  if (!player) return false;
  if (slot == player->CurrentWeaponIndex()) return true;
  // Checked before anything is cancelled, so a bad slot leaves the running reload alone.
  if (slot < 0 || slot > static_cast<int>(player->Weapons().size())) return false;
  // Must come before the switch, because CurrentShooter() follows the hub's current slot and would
  // then find the new weapon.
  if (vp_FPWeaponShooter* shooter = CurrentShooter()) shooter->CancelReload();
  player->Reload.TryStop();
  return player->SetWeapon(slot);
}

void vp_FPWeaponHandler::started() {
  if (StartWeapon > 0) SetWeapon(StartWeapon);
}

void vp_FPWeaponHandler::update() {
  // A reload that the weapon in hand did not take up (none in hand, full, no spare units)
  // ends here, so that the next attempt can start again.
  vp_FPPlayerEventHandler* player = Player();
  if (!player || !player->Reload.Active()) return;
  vp_FPWeaponShooter* shooter = CurrentShooter();
  // Left active, the activity would stand in the way of the next reload's start message.
  if (!shooter || !shooter->Reloading()) player->Reload.TryStop();
}

}  // namespace kits::fp
