#pragma once
// A scene's sky, light, fog and weather, as the 3D view shows them (see render::Atmosphere).
// The first shown one in the scene is used; without one the view has the camera's background
// behind it and a plain grey light.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {
template <class T>
class TypeInfo;

class Atmosphere : public Behaviour {
 public:
  static void describe(TypeInfo<Atmosphere>& t);

  Color skyTop{0.3f, 0.45f, 0.7f, 1};
  Color horizon{0.7f, 0.78f, 0.85f, 1};
  Color sun{1.0f, 0.95f, 0.85f, 1};
  Color groundLight{0.35f, 0.32f, 0.28f, 1};
  glm::vec3 sunDirection{-0.35f, -1.0f, 0.45f};
  float fogDensity = 0.004f;
  float clouds = 0.4f;
  float wetness = 0;
  std::string weather = "clear";  // clear, rain, snow, haze
};

}  // namespace engine
