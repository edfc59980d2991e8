/*
 * Colours a character's parts by list position, copying the colours when the model is created and
 * when setMaterials() swaps the list.
 */
#include "engine/render/CharacterModel.h"

#include "engine/core/TypeInfo.h"

namespace engine {

KORVANE_REGISTER(Material)
KORVANE_REGISTER(CharacterModel)

void Material::describe(TypeInfo<Material>& t) {
  t.field("name", &Material::name).field("color", &Material::color);
}

void CharacterModel::describe(TypeInfo<CharacterModel>& t) {
  t.field("materials", &CharacterModel::materials).field("parts", &CharacterModel::parts);
}

void CharacterModel::setMaterials(const std::vector<Material>& replacement) {
  materials = replacement;
  applyMaterials();
}

void CharacterModel::applyMaterials() {
  // Stops at the shorter list; a null part is skipped but still uses up its material.
  for (std::size_t i = 0; i < parts.size() && i < materials.size(); ++i)
    if (Visual* part = parts[i].get()) part->color = materials[i].color;
}

}  // namespace engine
