#pragma once
// The bullet scenes' wind, kept as data.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

class AS_Environment : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AS_Environment>& t);

  glm::vec3 WindSpeed{0, 0, 0};
};
