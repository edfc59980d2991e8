#pragma once
// Reading and setting a component's registered fields as JSON text, for the automation
// commands (inspect, set) and tools. Values use the scene file forms (docs/scene-format.md);
// references are written and read as object paths ("/Level/Enemy", or "/Level/Enemy:Type"
// for a component). A transform offers "position", "rotation" and "scale" (local values).
#include <functional>
#include <string>

namespace engine {

class Component;
class SceneObject;

// Finds the object a reference's path names; the default is World::find.
using ObjectFinder = std::function<SceneObject*(const std::string& path)>;

// Every registered field of the component as a JSON object, in registration order.
std::string fieldsJson(const Component& component, int indent = -1);

// One field's value as JSON text; false when the component has no such field.
bool fieldJson(const Component& component, const std::string& field, std::string& json);

// Sets one field from JSON text. Also accepts "enabled" (true/false) for any component. On a
// bad value nothing changes and `error` says why ("speed: expected Float, got \"fast\"").
bool setFieldFromJson(Component& component, const std::string& field, const std::string& json,
                      std::string& error, const ObjectFinder& find = {});

}  // namespace engine
