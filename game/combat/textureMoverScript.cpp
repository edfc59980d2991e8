/*
 * Registers the component and exposes its one field by name.
 */
#include "game/combat/textureMoverScript.h"

#include "engine/core/TypeInfo.h"

void textureMoverScript::describe(engine::TypeInfo<textureMoverScript>& t) {
  t.field("scrollSpeed", &textureMoverScript::scrollSpeed);
}

KORVANE_REGISTER(textureMoverScript)
