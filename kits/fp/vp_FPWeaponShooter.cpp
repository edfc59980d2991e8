#include "kits/fp/vp_FPWeaponShooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kits/fp/vp_FPWeapon.h"
#include "kits/fp/vp_PlayerInventory.h"

namespace kits::fp {

KORVANE_REGISTER(vp_FPWeaponShooter)

vp_PlayerInventory* vp_FPWeaponShooter::inventory() const {
  return transform()->root()->gameObject()->getComponentInChildren<vp_PlayerInventory>(true);
}

vp_UnitBank* vp_FPWeaponShooter::magazine() const {
  const vp_FPWeapon* weapon = getComponent<vp_FPWeapon>();
  vp_PlayerInventory* inv = inventory();
  return weapon && inv ? inv->UnitBankOfItem(weapon->ItemName) : nullptr;
}

int vp_FPWeaponShooter::LoadedRounds() const {
  const vp_UnitBank* bank = magazine();
  return bank ? bank->Count : 0;
}

int vp_FPWeaponShooter::SpareRounds() const {
  const vp_UnitBank* bank = magazine();
  const vp_PlayerInventory* inv = inventory();
  return bank && inv ? inv->GetUnitCount(bank->UnitType) : 0;
}

}  // namespace kits::fp
