#pragma once
// The bullet scenes' wind, kept as data.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class AS_Environment : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<AS_Environment>& t);

  glm::vec3 WindSpeed{0, 0, 0};
};
