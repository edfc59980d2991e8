#pragma once
// The side (team number) a character fights for. Characters of equal sides are friends.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"

namespace kits::ai {

class Actor : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<Actor>& t) { t.field("Side", &Actor::Side); }

  int Side = 0;
};

}  // namespace kits::ai
