#pragma once
// Null-safe helpers for the object references a scene sets on a component. A reference the
// scene left empty (a broken scene; the validator reports it where the component's
// description marks the field required) does nothing here instead of crashing the game.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Shows or hides the object; nothing when the reference is empty.
inline void show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

// The list's object at index; nullptr when the index is outside the list or the entry empty.
inline SceneObject* entry(const std::vector<Ref<SceneObject>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

}  // namespace engine
