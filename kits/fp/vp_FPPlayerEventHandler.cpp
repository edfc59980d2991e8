/*
 * Holds the player's shared state and answers questions about weapons, ammunition and health by
 * looking up the components that own them. Weapons() gathers the weapons under the player and
 * keeps the list until the world's structure changes; the current weapon is stored as a slot
 * number and looked up in that list on each call. Ammunition counts go from the current weapon's
 * item name to the inventory's unit bank.
 */
#include "kits/fp/vp_FPPlayerEventHandler.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_PlayerDamageHandler.h"
#include "kits/fp/vp_PlayerInventory.h"

namespace kits::fp {

void vp_FPPlayerEventHandler::describe(engine::TypeInfo<vp_FPPlayerEventHandler>& t) {
  t.field("Pause", &vp_FPPlayerEventHandler::Pause)
      .field("AllowGameplayInput", &vp_FPPlayerEventHandler::AllowGameplayInput)
      .field("InputMoveVector", &vp_FPPlayerEventHandler::InputMoveVector)
      .field("InputSmoothLook", &vp_FPPlayerEventHandler::InputSmoothLook)
      .operation("SetWeapon", &vp_FPPlayerEventHandler::SetWeapon);
}

KORVANE_REGISTER(vp_FPPlayerEventHandler)

void vp_FPPlayerEventHandler::Unregister(const void* owner) {
  registered_.erase(owner);
  // Holds every activity of the hub; a new one must be added here, or its listeners would outlive
  // their owner's Unregister().
  for (vp_Activity* a : {&Dead, &Run, &Jump, &Crouch, &Zoom, &Attack, &Reload, &Interact})
    a->RemoveListeners(owner);
  HeadImpact.Remove(owner);
  HUDDamageFlash.Remove(owner);
  CameraToggle3rdPerson.Remove(owner);
}

float vp_FPPlayerEventHandler::Health() const {
  const vp_PlayerDamageHandler* handler = getComponent<vp_PlayerDamageHandler>();
  return handler ? handler->CurrentHealth : 0.0f;
}

const std::vector<vp_FPWeapon*>& vp_FPPlayerEventHandler::Weapons() const {
  // The list follows the hierarchy alone (hidden weapons count), so the world's structure
  // version tells when it must be gathered again.
  const std::uint64_t version = world().structureVersion();
  if (!weaponsKnown_ || version != weaponsVersion_) {
    weapons_ = sceneObject()->getComponentsInChildren<vp_FPWeapon>(true);
    // Weapons about to be destroyed must not take up a slot.
    std::erase_if(weapons_, [](vp_FPWeapon* w) { return w->sceneObject()->destroyPending(); });
    weaponsVersion_ = version;
    weaponsKnown_ = true;
  }
  return weapons_;
}

vp_FPWeapon* vp_FPPlayerEventHandler::CurrentWeapon() const {
  const std::vector<vp_FPWeapon*>& weapons = Weapons();
  // The list may have become shorter since the slot was chosen, so the stored number is checked on
  // each call.
  if (currentWeapon_ < 1 || currentWeapon_ > static_cast<int>(weapons.size())) return nullptr;
  return weapons[static_cast<std::size_t>(currentWeapon_ - 1)];
}

bool vp_FPPlayerEventHandler::SetWeapon(int slot) {
  // A copy, because switching objects on and off can lead to another Weapons() call that refills
  // the kept list during the loop.
  const std::vector<vp_FPWeapon*> weapons = Weapons();
  if (slot < 0 || slot > static_cast<int>(weapons.size())) return false;
  for (std::size_t i = 0; i < weapons.size(); ++i)
    weapons[i]->sceneObject()->setActive(static_cast<int>(i) + 1 == slot);
  // Set after the loop, so code that runs while objects are switched still gets the old slot from
  // CurrentWeapon(). Slot 0 matches no weapon and hides them all.
  currentWeapon_ = slot;
  return true;
}

vp_PlayerInventory* vp_FPPlayerEventHandler::Inventory() const {
  return sceneObject()->getComponentInChildren<vp_PlayerInventory>(true);
}

int vp_FPPlayerEventHandler::CurrentWeaponAmmoCount() const {
  vp_FPWeapon* weapon = CurrentWeapon();
  vp_PlayerInventory* inventory = Inventory();
  if (!weapon || !inventory) return 0;
  const vp_UnitBank* bank = inventory->UnitBankOfItem(weapon->ItemName);
  // The bank's own count is what is loaded; CurrentWeaponClipCount() instead asks the inventory
  // for loose units of the bank's type.
  return bank ? bank->Count : 0;
}

int vp_FPPlayerEventHandler::CurrentWeaponClipCount() const {
  vp_FPWeapon* weapon = CurrentWeapon();
  vp_PlayerInventory* inventory = Inventory();
  if (!weapon || !inventory) return 0;
  const vp_UnitBank* bank = inventory->UnitBankOfItem(weapon->ItemName);
  return bank ? inventory->GetUnitCount(bank->UnitType) : 0;
}

}  // namespace kits::fp
