#pragma once
// What a player would see of a 3D object: a primitive shape or a built-in model (Models.h)
// with a size, a colour and a surface ("grass", "rock", ... see Surfaces.h; empty: plain).
// Nothing is drawn headless; a front end draws scenes from this data.
#include <glm/mat4x4.hpp>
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
  std::string shape = "box";  // box, sphere, capsule, plane, cylinder, cone, quad, or a model
  glm::vec3 size{1, 1, 1};
  Color color = Color::white();
  std::string material;
  float spin = 0;  // degrees a second the shape turns about its up axis (a showcase)
  // Moves the shape within its object (a weapon's kick); set by animators just before a
  // frame is drawn, not saved.
  glm::mat4 pose{1};
};

}  // namespace engine
