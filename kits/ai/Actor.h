#pragma once
// The side (team number) a character fights for. Characters of equal sides are friends.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::ai {

class Actor : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Actor>& t);

  int Side = 0;
};

}  // namespace kits::ai
