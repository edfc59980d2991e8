/*
 * Finds magazines and spare-unit stores by name and moves counts between them. Single lookups take
 * the first match in list order. A reload takes from the store what it adds to the magazine, so
 * the total stays the same.
 */
#include "kits/fp/vp_PlayerInventory.h"

#include <algorithm>
#include <limits>

#include "engine/core/TypeInfo.h"

namespace kits::fp {

void vp_PlayerInventory::describe(engine::TypeInfo<vp_PlayerInventory>& t) {
  t.field("UnitBanks", &vp_PlayerInventory::UnitBanks).field("Units", &vp_PlayerInventory::Units);
}

KORVANE_REGISTER(vp_PlayerInventory)

namespace {
// Room left under a capacity (kUnlimited: as much as an int holds).
int roomUnder(int capacity, int count) {
  // Leaving out the present count keeps a later addition from overflowing the int.
  if (capacity == vp_UnitBank::kUnlimited) return std::numeric_limits<int>::max() - count;
  // A count already above its capacity gives no room, not a negative amount that would take units
  // back.
  return std::max(0, capacity - count);
}
}  // namespace

vp_UnitBank* vp_PlayerInventory::UnitBankOfItem(const std::string& item) {
  for (vp_UnitBank& bank : UnitBanks)
    if (bank.Item == item) return &bank;
  return nullptr;
}

std::vector<vp_UnitBank*> vp_PlayerInventory::UnitBanksOfType(const std::string& unitType) {
  std::vector<vp_UnitBank*> out;
  for (vp_UnitBank& bank : UnitBanks)
    if (bank.UnitType == unitType) out.push_back(&bank);
  return out;
}

vp_UnitStore* vp_PlayerInventory::store(const std::string& unitType) {
  for (vp_UnitStore& s : Units)
    if (s.UnitType == unitType) return &s;
  return nullptr;
}

const vp_UnitStore* vp_PlayerInventory::store(const std::string& unitType) const {
  for (const vp_UnitStore& s : Units)
    if (s.UnitType == unitType) return &s;
  return nullptr;
}

int vp_PlayerInventory::GetUnitCount(const std::string& unitType) const {
  const vp_UnitStore* s = store(unitType);
  return s ? s->Count : 0;
}

int vp_PlayerInventory::TryGiveUnits(const std::string& unitType, int amount) {
  // Checked before the lookup, so a useless call does not create a store.
  if (amount <= 0 || unitType.empty()) return 0;
  vp_UnitStore* s = store(unitType);
  if (!s) {
    // An unknown unit type gets an unlimited store. The push may move the other stores in memory,
    // so the pointer is taken afterwards.
    Units.push_back(vp_UnitStore{unitType, vp_UnitBank::kUnlimited, 0});
    s = &Units.back();
  }
  const int given = std::min(amount, roomUnder(s->Capacity, s->Count));
  s->Count += given;
  return given;
}

bool vp_PlayerInventory::TryRemoveUnits(const std::string& unitType, int amount) {
  if (amount < 0) return false;
  vp_UnitStore* s = store(unitType);
  const int have = s ? s->Count : 0;
  // All or nothing. Removing 0 units of an unknown type succeeds, since 0 are held.
  if (have < amount) return false;
  if (s) s->Count -= amount;
  return true;
}

int vp_PlayerInventory::TryReload(vp_UnitBank& bank) {
  if (!bank.Reloadable) return 0;
  vp_UnitStore* s = store(bank.UnitType);
  if (!s) return 0;
  // With 7 spare units and 4 of 10 loaded, the room is 6, so 6 move and 1 stays spare.
  const int moved = std::min(s->Count, roomUnder(bank.Capacity, bank.Count));
  s->Count -= moved;
  bank.Count += moved;
  return moved;
}

}  // namespace kits::fp
