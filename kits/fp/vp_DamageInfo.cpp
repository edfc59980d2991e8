/*
 * Registers the damage record with the engine and describes its amount, both sources and kind as
 * named fields.
 */
#include "kits/fp/vp_DamageInfo.h"

#include "engine/core/TypeInfo.h"

namespace kits::fp {

void vp_DamageInfo::describe(engine::TypeInfo<vp_DamageInfo>& t) {
  t.field("Damage", &vp_DamageInfo::Damage)
      .field("Source", &vp_DamageInfo::Source)
      .field("OriginalSource", &vp_DamageInfo::OriginalSource)
      .field("Type", &vp_DamageInfo::Type);
}

KORVANE_REGISTER(vp_DamageInfo)

}  // namespace kits::fp
