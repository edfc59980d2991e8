/*
 * Keeps an ammunition text in step with the weapon in hand and passes grants on to the player's
 * inventory. The display goes through an event handler that is looked up under the root object on
 * first need and then cached; the text is rewritten on enabling and on every update. Grants take a
 * separate path: the banks found in one inventory decide how many times units go into the other.
 */
#include "game/combat/PlayerBulletAddScript.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

void PlayerBulletAddScript::describe(engine::TypeInfo<PlayerBulletAddScript>& t) {
  using S = PlayerBulletAddScript;
  t.field("m_Inventory", &S::m_Inventory)
      .field("theInventory", &S::theInventory)
      .field("AmmoAmountText", &S::AmmoAmountText)
      .field("m_FPPlayer", &S::m_FPPlayer)
      .field("value", &S::value)
      .operation("AddAmmo", &S::AddAmmo)
      .operation("AddGernade", &S::AddGernade);
}

KORVANE_REGISTER(PlayerBulletAddScript)

using kits::fp::vp_FPPlayerEventHandler;
using kits::fp::vp_PlayerInventory;

void PlayerBulletAddScript::created() {
  m_Inventory = sceneObject()->getComponentInChildren<vp_PlayerInventory>(true);
  theInventory = world().findObjectOfType<vp_PlayerInventory>();
}

vp_FPPlayerEventHandler* PlayerBulletAddScript::FPPlayer() {
  // Searches again on each call until a handler is found, so one that appears late is still picked
  // up.
  if (!m_FPPlayer)
    m_FPPlayer =
        transform()->root()->sceneObject()->getComponentInChildren<vp_FPPlayerEventHandler>(true);
  return m_FPPlayer.get();
}

// The read-out shows only while this script runs, so that it never shows counts it has not
// written: it is shown with the real counts when the script is switched on and hidden when
// it is switched off.
void PlayerBulletAddScript::enabled() {
  if (vp_FPPlayerEventHandler* hub = FPPlayer()) hub->Register(this);
  writeReadout();
  if (AmmoAmountText) AmmoAmountText->sceneObject()->setActive(true);
}

void PlayerBulletAddScript::disabled() {
  if (vp_FPPlayerEventHandler* hub = m_FPPlayer.get()) hub->Unregister(this);
  if (AmmoAmountText) AmmoAmountText->sceneObject()->setActive(false);
}

void PlayerBulletAddScript::update() {
  writeReadout();
}

void PlayerBulletAddScript::writeReadout() {
  vp_FPPlayerEventHandler* hub = FPPlayer();
  if (!hub) return;
  // The clip count supplies the spare number and the ammo count the loaded one: 12 loaded with 25
  // spare reads "12 / 0", with 24 spare "12 / 24".
  value = shownSpareCount(hub->CurrentWeaponClipCount());
  if (AmmoAmountText)
    AmmoAmountText->text =
        std::to_string(hub->CurrentWeaponAmmoCount()) + " / " + std::to_string(value);
}

void PlayerBulletAddScript::giveForBanksOfType(const char* unitType, int amount) {
  if (!theInventory || !m_Inventory) return;
  // The amount is given once per bank, so two matching banks and an amount of 30 ask for 60 units.
  for (const kits::fp::vp_UnitBank* bank : theInventory->UnitBanksOfType(unitType))
    m_Inventory->TryGiveUnits(*bank, amount);
}

void PlayerBulletAddScript::AddAmmo(int ammo) {
  giveForBanksOfType(kBulletUnitType, ammo);
}

void PlayerBulletAddScript::AddGernade(int ammo) {
  giveForBanksOfType(kGrenadeUnitType, ammo);
}
