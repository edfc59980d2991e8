#pragma once
// How a positioned sound of the hovercraft fades with distance: full volume up to
// `minDistance`. Sits next to the sound source; kept as data for an audio front end.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::hovercraft {

class SoundRolloff : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<SoundRolloff>& t);

  float minDistance = 1;
};

}  // namespace kits::hovercraft
