/*
 * Registers the component and describes WindSpeed as its one named field.
 */
#include "game/combat/AS_Environment.h"

#include "engine/core/TypeInfo.h"

void AS_Environment::describe(engine::TypeInfo<AS_Environment>& t) {
  t.field("WindSpeed", &AS_Environment::WindSpeed);
}

KORVANE_REGISTER(AS_Environment)
