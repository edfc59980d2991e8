#pragma once
// Finds the object or component an automation command names:
//   /Canvas/Shop/BuyButton                  an object by path from the scene root
//   /Canvas/Item[1]/Label                   steps may carry the index `dump` prints
//                                           for same-named siblings (ObjectPath.h)
//   /Canvas/Shop:Korvane_WeaponMenuScript   a component of that type (or derived) on it
//   @Type, @Type#N                          the first (N-th, from 0) component of that type
//                                           in scene order, hidden objects included
#include <stdexcept>
#include <string>

namespace engine {
class World;
class SceneObject;
class Component;
}  // namespace engine

namespace app::automation {

// A command that cannot be carried out; the runner reports it with the script line.
class CommandFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Target {
  std::string written;                     // as written in the script
  engine::SceneObject* object = nullptr;   // always set
  engine::Component* component = nullptr;  // set when the target names a component
};

// Throws CommandFailure when nothing matches.
Target resolveTarget(engine::World& world, const std::string& written);

}  // namespace app::automation
