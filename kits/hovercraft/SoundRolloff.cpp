/*
 * Publishes the full-volume distance to the type description and registers the type.
 */
#include "kits/hovercraft/SoundRolloff.h"

#include "engine/core/TypeInfo.h"

namespace kits::hovercraft {

void SoundRolloff::describe(engine::TypeInfo<SoundRolloff>& t) {
  t.field("minDistance", &SoundRolloff::minDistance);
}

KORVANE_REGISTER(SoundRolloff)

}  // namespace kits::hovercraft
