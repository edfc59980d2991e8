#pragma once
// Checks the required references of a loaded (not yet activated) scene: every field that a
// component's description marks required must reach an object, whether the scene wrote it
// as `null` or left it out.
#include <string>
#include <vector>

namespace engine {

class World;

// Adds "FILE: /object/path: Type.Field: required reference is empty" (with "[i]" for an
// entry of a list) for each empty required reference.
void checkRequiredReferences(const World& world, const std::string& file,
                             std::vector<std::string>& problems);

}  // namespace engine
