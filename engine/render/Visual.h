#pragma once
// What a player would see of a 3D object: a primitive shape with a size and a colour.
// Nothing is drawn headless; a front end draws scenes from this data.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
template <class T>
class TypeInfo;

class Visual : public Behaviour {
 public:
  static void describe(TypeInfo<Visual>& t);
  std::string shape = "box";  // box, sphere, capsule, plane, cylinder, quad
  glm::vec3 size{1, 1, 1};
  Color color = Color::white();
};

}  // namespace engine
