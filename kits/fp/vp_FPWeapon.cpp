/*
 * Publishes the weapon's item name to the engine's type description and registers the type.
 */
#include "kits/fp/vp_FPWeapon.h"

#include "engine/core/TypeInfo.h"

namespace kits::fp {

void vp_FPWeapon::describe(engine::TypeInfo<vp_FPWeapon>& t) {
  t.field("ItemName", &vp_FPWeapon::ItemName);
}

KORVANE_REGISTER(vp_FPWeapon)

}  // namespace kits::fp
