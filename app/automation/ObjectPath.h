#pragma once
// Paths that name one object even where siblings share a name. Each step is the object's
// name, followed by "[N]" when it is the N-th (from 1) later sibling of that name:
// "/A[1]/Label" is the Label under the second root called "A" (a copy keeps its template's name).
// Objects being destroyed are not counted. `dump`, `inspect` and the error messages print these
// paths, and targets are read with them.
#include <string>
#include <unordered_map>

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace app::automation {

// The object's path with an index on every step that needs one.
std::string objectPath(const engine::SceneObject& object);
// The paths of every object of the world at once, in time linear in the number of objects
// (objectPath() of each would count its siblings again for every one).
std::unordered_map<const engine::SceneObject*, std::string> objectPaths(const engine::World& world);

// The object a path names (with or without indices); null when none does. A step written
// "Name[N]" matches a sibling literally named "Name[N]" when there is no N-th "Name".
engine::SceneObject* findObject(const engine::World& world, const std::string& path);

}  // namespace app::automation
