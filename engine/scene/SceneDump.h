#pragma once
// The loaded scene as JSON for `korvane dump` and the automation commands: every object with
// its name, path, active flags, tag, layer, local transform and components with all
// registered fields. References show the path of the object they point to, or "path:Type"
// for a component.
#include <string>

#include "engine/scene/ComponentFields.h"

namespace engine {

class SceneObject;
class World;

// {"scene": NAME, "objects": [OBJECT...]} with each root object and its descendants, in
// scene order, inactive objects included.
std::string dumpObjectTree(const World& world, int indent = 2);

// One object and its descendants: {"name", "path", "active", "activeInHierarchy", "tag",
// "layer", "transform", "components": [{"type", "enabled", FIELD...}], "children"}.
std::string dumpObject(const SceneObject& object, int indent = 2);

}  // namespace engine
