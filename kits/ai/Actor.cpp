/*
 * Registers Actor with the engine and exposes its team number as "Side".
 */
#include "kits/ai/Actor.h"

#include "engine/core/TypeInfo.h"

namespace kits::ai {

void Actor::describe(engine::TypeInfo<Actor>& t) {
  t.field("Side", &Actor::Side);
}

KORVANE_REGISTER(Actor)

}  // namespace kits::ai
