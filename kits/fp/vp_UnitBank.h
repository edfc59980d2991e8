#pragma once
// Inventory records: a unit bank is a weapon's magazine (the rounds loaded, up to its
// capacity, of one unit type such as "Bullet"); a unit store holds the spare units of one
// unit type that the player carries.
#include <string>

#include "engine/core/TypeInfoFwd.h"

namespace kits::fp {

struct vp_UnitBank {
  static constexpr int kUnlimited = -1;

  static void describe(engine::TypeInfo<vp_UnitBank>& t);

  std::string Item;      // the weapon item this magazine belongs to
  std::string UnitType;  // the ammunition it holds
  int Capacity = 10;     // kUnlimited: no limit
  bool Reloadable = true;
  int Count = 0;  // units loaded
};

struct vp_UnitStore {
  static void describe(engine::TypeInfo<vp_UnitStore>& t);

  std::string UnitType;
  int Capacity = vp_UnitBank::kUnlimited;
  int Count = 0;
};

}  // namespace kits::fp
