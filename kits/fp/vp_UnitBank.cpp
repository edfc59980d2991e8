/*
 * Describes the magazine and spare-unit records to the type system, each field under its member
 * name. Both carry a unit type, the text by which the inventory matches a magazine to its spare
 * units.
 */
#include "kits/fp/vp_UnitBank.h"

#include "engine/core/TypeInfo.h"

namespace kits::fp {

void vp_UnitBank::describe(engine::TypeInfo<vp_UnitBank>& t) {
  t.field("Item", &vp_UnitBank::Item)
      .field("UnitType", &vp_UnitBank::UnitType)
      .field("Capacity", &vp_UnitBank::Capacity)
      .field("Reloadable", &vp_UnitBank::Reloadable)
      .field("Count", &vp_UnitBank::Count);
}

KORVANE_REGISTER(vp_UnitBank)

void vp_UnitStore::describe(engine::TypeInfo<vp_UnitStore>& t) {
  t.field("UnitType", &vp_UnitStore::UnitType)
      .field("Capacity", &vp_UnitStore::Capacity)
      .field("Count", &vp_UnitStore::Count);
}

KORVANE_REGISTER(vp_UnitStore)

}  // namespace kits::fp
