#pragma once
// Checks the widget bindings of a loaded (not yet activated) scene: every binding must reach
// an operation that exists on its target, with the argument it needs.
#include <string>
#include <vector>

namespace engine {

class World;

void checkBindings(const World& world, const std::string& file, std::vector<std::string>& problems);

}  // namespace engine
