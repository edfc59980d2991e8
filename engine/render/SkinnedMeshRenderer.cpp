/*
 * Registers two types with the engine's type information and copies material colours onto a
 * model's visual parts, pairing the two lists by index.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/TypeInfo.h"

namespace engine {

KORVANE_REGISTER(Material)
KORVANE_REGISTER(SkinnedMeshRenderer)

void Material::describe(TypeInfo<Material>& t) {
  t.field("name", &Material::name).field("color", &Material::color);
}

void SkinnedMeshRenderer::describe(TypeInfo<SkinnedMeshRenderer>& t) {
  t.field("materials", &SkinnedMeshRenderer::materials).field("parts", &SkinnedMeshRenderer::parts);
}

void SkinnedMeshRenderer::setMaterials(const std::vector<Material>& replacement) {
  materials = replacement;
  applyMaterials();
}

void SkinnedMeshRenderer::applyMaterials() {
  // Stops at the end of the shorter list; a null part is skipped but still uses up its index.
  for (std::size_t i = 0; i < parts.size() && i < materials.size(); ++i)
    if (Visual* part = parts[i].get()) part->color = materials[i].color;
}

}  // namespace engine
