/*
 * Names scene objects by paths such as /Canvas/Button[1] and finds them again. objectPath climbs
 * from an object to its root; findObject descends from the roots, one name per level. Both number
 * same-named siblings from 0 and skip those awaiting destruction, so the two must keep counting
 * alike for a path to lead back to its object.
 */
#include "app/automation/ObjectPath.h"

#include <vector>

#include "app/automation/Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace app::automation {
namespace {

// The objects at one level: the roots, or the children of a transform.
std::vector<engine::GameObject*> siblingsOf(const engine::World& world,
                                            const engine::GameObject& object) {
  std::vector<engine::GameObject*> out;
  if (engine::Transform* parent = object.transform().parent()) {
    for (engine::Transform* t : parent->children()) out.push_back(t->gameObject());
  } else {
    for (engine::GameObject* r : world.roots())
      if (r) out.push_back(r);
  }
  return out;
}

// The `index`-th live object called `name` among `level`; null when there is none.
engine::GameObject* nthNamed(const std::vector<engine::GameObject*>& level, const std::string& name,
                             long long index) {
  // The index is lowered only when the name matches, because it stands last in the condition.
  for (engine::GameObject* g : level)
    if (g && !g->destroyPending() && g->name == name && index-- == 0) return g;
  return nullptr;
}

std::vector<engine::GameObject*> childrenOf(const engine::GameObject& g) {
  std::vector<engine::GameObject*> out;
  for (engine::Transform* t : g.transform().children()) out.push_back(t->gameObject());
  return out;
}

}  // namespace

std::string objectPath(const engine::GameObject& object) {
  std::string step = object.name;
  int earlier = 0;
  for (engine::GameObject* g : siblingsOf(object.world(), object)) {
    if (g == &object) break;
    if (!g->destroyPending() && g->name == object.name) ++earlier;
  }
  // The first of its name gets no suffix; the third Door becomes "Door[2]".
  if (earlier > 0) step += "[" + std::to_string(earlier) + "]";
  engine::Transform* parent = object.transform().parent();
  return (parent ? objectPath(*parent->gameObject()) : std::string()) + "/" + step;
}

engine::GameObject* findObject(const engine::World& world, const std::string& path) {
  std::vector<engine::GameObject*> level;
  for (engine::GameObject* r : world.roots())
    if (r) level.push_back(r);
  engine::GameObject* found = nullptr;
  std::size_t at = path.find_first_not_of('/');
  if (at == std::string::npos) return nullptr;
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    std::string step = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    // Refuses a doubled or trailing slash; leading ones were skipped above.
    if (step.empty()) return nullptr;
    found = nullptr;
    long long index = 0;
    // For "Door[2]", the name is "Door" and the index 2. An index of 0 or a leading '+' is not
    // read as a suffix, since objectPath writes neither.
    std::size_t open = step.rfind('[');
    if (open != std::string::npos && open > 0 && step.back() == ']' &&
        readWhole(step.substr(open + 1, step.size() - open - 2), index) && index > 0 &&
        step[open + 1] != '+')
      found = nthNamed(level, step.substr(0, open), index);
    // The whole step is tried as a plain name, so an object really called "Door[2]" can be found
    // when there is no third Door.
    if (!found) found = nthNamed(level, step, 0);
    if (!found) return nullptr;
    if (slash == std::string::npos) break;
    level = childrenOf(*found);
    at = slash + 1;
  }
  return found;
}

}  // namespace app::automation
