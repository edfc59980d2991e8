// Registers the engine's built-in component types that have no source of their own to do it.
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void Transform::describe(TypeInfo<Transform>&) {}

KORVANE_REGISTER(Transform)

}  // namespace engine
