/*
 * Registers the skin record and exposes its material list by name.
 */
#include "game/menus/CharacterSkins.h"

#include "engine/core/TypeInfo.h"

KORVANE_REGISTER(CharacterSkins)

void CharacterSkins::describe(engine::TypeInfo<CharacterSkins>& t) {
  t.field("CharacterMaterials", &CharacterSkins::CharacterMaterials);
}
