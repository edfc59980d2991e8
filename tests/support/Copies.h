#pragma once
// Template copies in a test world: a copy keeps its template's name, so a test tells copies
// from their template by the object itself.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace korvane_test {

// The live objects called `name`, in scene order, other than the objects in `templates`.
inline std::vector<engine::SceneObject*> copiesNamed(
    const engine::World& world, const std::string& name,
    const std::vector<const engine::SceneObject*>& templates = {}) {
  std::vector<engine::SceneObject*> out;
  for (engine::SceneObject* g : world.objectsInOrder(true)) {
    if (g->name != name || g->destroyPending()) continue;
    bool isTemplate = false;
    for (const engine::SceneObject* t : templates) isTemplate = isTemplate || t == g;
    if (!isTemplate) out.push_back(g);
  }
  return out;
}

// The first such copy, or nullptr.
inline engine::SceneObject* firstCopyNamed(
    const engine::World& world, const std::string& name,
    const std::vector<const engine::SceneObject*>& templates = {}) {
  std::vector<engine::SceneObject*> copies = copiesNamed(world, name, templates);
  return copies.empty() ? nullptr : copies.front();
}

}  // namespace korvane_test
