/*
 * Registers the component with the engine; it has no fields to describe.
 */
#include "kits/fp/vp_FPInteractManager.h"

#include "engine/core/TypeInfo.h"

namespace kits::fp {

void vp_FPInteractManager::describe(engine::TypeInfo<vp_FPInteractManager>&) {}

KORVANE_REGISTER(vp_FPInteractManager)

}  // namespace kits::fp
