/*
 * Registers the filter with the engine and describes its one field, the colour, by name.
 */
#include "kits/effects/ScreenColorFilter.h"

#include "engine/core/TypeInfo.h"

namespace kits::effects {

void ScreenColorFilter::describe(engine::TypeInfo<ScreenColorFilter>& t) {
  t.field("color", &ScreenColorFilter::color);
}

KORVANE_REGISTER(ScreenColorFilter)

}  // namespace kits::effects
