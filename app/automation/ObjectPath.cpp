/*
 * Turns scene objects into text paths and finds objects again from such paths. Writer and reader
 * count same-named siblings in the same order and leave out objects waiting to be destroyed, so an
 * index means the same to both. One function climbs from a single object to its root, another
 * walks the whole world down with a stack, and the lookup narrows one level per step. Nothing is
 * cached, so a path holds only until objects are renamed, added, moved or removed.
 */
#include "app/automation/ObjectPath.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "app/automation/Script.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace app::automation {
namespace {

// The objects at one level: the roots, or the children of a transform.
std::vector<engine::SceneObject*> siblingsOf(const engine::World& world,
                                             const engine::SceneObject& object) {
  std::vector<engine::SceneObject*> out;
  if (engine::Transform* parent = object.transform().parent()) {
    for (engine::Transform* t : parent->children()) out.push_back(t->sceneObject());
  } else {
    // Null entries of the root list are dropped, as objectPath dereferences each sibling it is
    // given.
    for (engine::SceneObject* r : world.roots())
      if (r) out.push_back(r);
  }
  return out;
}

// The `index`-th live object called `name` among `level`; null when there is none.
engine::SceneObject* nthNamed(const std::vector<engine::SceneObject*>& level,
                              const std::string& name, long long index) {
  // `index--` is reached only after the other tests pass, so it counts matches: with index 1 and
  // siblings A, B, A, the first A lowers it to 0 and the second A is returned.
  for (engine::SceneObject* g : level)
    if (g && !g->destroyPending() && g->name == name && index-- == 0) return g;
  return nullptr;
}

std::vector<engine::SceneObject*> childrenOf(const engine::SceneObject& g) {
  std::vector<engine::SceneObject*> out;
  for (engine::Transform* t : g.transform().children()) out.push_back(t->sceneObject());
  return out;
}

}  // namespace

std::string objectPath(const engine::SceneObject& object) {
  std::string step = object.name;
  int earlier = 0;
  for (engine::SceneObject* g : siblingsOf(object.world(), object)) {
    if (g == &object) break;
    if (!g->destroyPending() && g->name == object.name) ++earlier;
  }
  if (earlier > 0) step += "[" + std::to_string(earlier) + "]";
  engine::Transform* parent = object.transform().parent();
  return (parent ? objectPath(*parent->sceneObject()) : std::string()) + "/" + step;
}

std::unordered_map<const engine::SceneObject*, std::string> objectPaths(
    const engine::World& world) {
  std::unordered_map<const engine::SceneObject*, std::string> paths;
  // Each level's objects with their parent's path; a stack, as a tree may be deep.
  std::vector<std::pair<std::vector<engine::SceneObject*>, std::string>> levels;
  std::vector<engine::SceneObject*> roots;
  for (engine::SceneObject* r : world.roots())
    if (r) roots.push_back(r);
  levels.emplace_back(std::move(roots), std::string());
  while (!levels.empty()) {
    // The entry is moved out before the pop, since the pushes below may reallocate the stack.
    auto [level, parentPath] = std::move(levels.back());
    levels.pop_back();
    // How many live objects of each name came earlier at this level.
    std::unordered_map<std::string, int> earlier;
    for (engine::SceneObject* g : level) {
      if (!g) continue;
      // The count is read before the object adds itself, so the first "A" gets no index and the
      // second gets [1]. An object being destroyed still gets a path but does not raise the count,
      // as in objectPath.
      int& count = earlier[g->name];
      std::string path = parentPath + "/" + g->name;
      if (count > 0) path += "[" + std::to_string(count) + "]";
      if (!g->destroyPending()) ++count;
      levels.emplace_back(childrenOf(*g), path);
      paths.emplace(g, std::move(path));
    }
  }
  return paths;
}

engine::SceneObject* findObject(const engine::World& world, const std::string& path) {
  std::vector<engine::SceneObject*> level;
  for (engine::SceneObject* r : world.roots())
    if (r) level.push_back(r);
  engine::SceneObject* found = nullptr;
  std::size_t at = path.find_first_not_of('/');
  if (at == std::string::npos) return nullptr;
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    std::string step = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    // A doubled or trailing slash fails the lookup: in "/A/" the last step starts at the end of
    // the text and is empty.
    if (step.empty()) return nullptr;
    found = nullptr;
    long long index = 0;
    std::size_t open = step.rfind('[');
    // Only a positive N after some text is an index, so "A[0]" and "A[+1]" are looked up as
    // literal names.
    if (open != std::string::npos && open > 0 && step.back() == ']' &&
        readWhole(step.substr(open + 1, step.size() - open - 2), index) && index > 0 &&
        step[open + 1] != '+')
      found = nthNamed(level, step.substr(0, open), index);
    if (!found) found = nthNamed(level, step, 0);
    if (!found) return nullptr;
    if (slash == std::string::npos) break;
    level = childrenOf(*found);
    at = slash + 1;
  }
  return found;
}

}  // namespace app::automation
