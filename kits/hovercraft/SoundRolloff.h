#pragma once
// How a positioned sound of the hovercraft fades with distance: full volume up to
// `minDistance`. Sits next to the sound source; kept as data for an audio front end.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"

namespace kits::hovercraft {

class SoundRolloff : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<SoundRolloff>& t) {
    t.field("minDistance", &SoundRolloff::minDistance);
  }

  float minDistance = 1;
};

}  // namespace kits::hovercraft
