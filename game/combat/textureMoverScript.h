#pragma once
// A scroll speed kept for the scenes' texture animation; it has no behaviour of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

class textureMoverScript : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<textureMoverScript>& t);

  float scrollSpeed = 3;
};
