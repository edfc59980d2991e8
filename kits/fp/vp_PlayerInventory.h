#pragma once
// What the player carries: the weapons' unit banks (loaded rounds) and the spare units of
// each unit type. Unit types and weapon items are known by name.
//
// Pointers to unit banks stay valid while the UnitBanks list keeps its size; giving spare
// units never changes it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"
#include "kits/fp/vp_UnitBank.h"

namespace kits::fp {

class vp_PlayerInventory : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<vp_PlayerInventory>& t);

  std::vector<vp_UnitBank> UnitBanks;
  std::vector<vp_UnitStore> Units;

  // The unit bank of a weapon item (nullptr when the inventory has none).
  vp_UnitBank* UnitBankOfItem(const std::string& item);
  // Every unit bank whose unit type has this name, in list order.
  std::vector<vp_UnitBank*> UnitBanksOfType(const std::string& unitType);

  // Spare units of a unit type.
  int GetUnitCount(const std::string& unitType) const;
  // Adds spare units of a unit type, as far as its store's capacity allows; returns how many
  // were added (none for an amount of 0 or less).
  int TryGiveUnits(const std::string& unitType, int amount);
  // Adds spare units of the ammunition that a unit bank holds.
  int TryGiveUnits(const vp_UnitBank& bank, int amount) {
    return TryGiveUnits(bank.UnitType, amount);
  }
  // Takes spare units away; false (and nothing taken) when there are not that many.
  bool TryRemoveUnits(const std::string& unitType, int amount);
  // Moves spare units into a reloadable bank up to its capacity; returns how many moved.
  int TryReload(vp_UnitBank& bank);

 private:
  vp_UnitStore* store(const std::string& unitType);
  const vp_UnitStore* store(const std::string& unitType) const;
};

}  // namespace kits::fp
