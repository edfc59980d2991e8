#pragma once
// One character skin, set in the scene: the materials that replace those of the character's
// mesh when the skin is worn or previewed.
#include <vector>

#include "engine/core/TypeInfoFwd.h"
#include "engine/render/CharacterModel.h"

struct CharacterSkins {
  static void describe(engine::TypeInfo<CharacterSkins>& t);
  std::vector<engine::Material> CharacterMaterials;
};
