#pragma once
// Blinks an effect from its start on, forever, in game time: `delay` seconds off, then 10
// seconds on. The effect should not be this component's own object (hiding it would stop
// the blinking).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfoFwd.h"

class ParticleOn_Off : public engine::Behaviour {
 public:
  static constexpr double kOnSeconds = 10;

  static void describe(engine::TypeInfo<ParticleOn_Off>& t);

  engine::Ref<engine::SceneObject> Particle;
  float delay = 0;  // seconds off

 protected:
  void started() override;

 private:
  engine::Sequence blink();
};
