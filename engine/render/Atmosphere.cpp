/*
 * Gives TypeInfo a string name for each of Atmosphere's sky, light, fog and weather fields, paired
 * with a pointer to the member, and registers the class; no rendering happens here.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/TypeInfo.h"

namespace engine {

void Atmosphere::describe(TypeInfo<Atmosphere>& t) {
  t.field("skyTop", &Atmosphere::skyTop)
      .field("horizon", &Atmosphere::horizon)
      .field("sun", &Atmosphere::sun)
      .field("groundLight", &Atmosphere::groundLight)
      .field("sunDirection", &Atmosphere::sunDirection)
      .field("fogDensity", &Atmosphere::fogDensity)
      .field("clouds", &Atmosphere::clouds)
      .field("wetness", &Atmosphere::wetness)
      .field("weather", &Atmosphere::weather);
}

KORVANE_REGISTER(Atmosphere)

}  // namespace engine
