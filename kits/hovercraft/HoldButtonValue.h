#pragma once
// A press-and-hold button value as the hovercraft controls read it: `input` climbs towards 1
// while the button is held and falls back towards 0 when it is not, by `sensitivity` per
// second of game time. The button classes of the touch UIs derive from it and set `pressing`
// from their pointer events.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfoFwd.h"

namespace kits::hovercraft {

class HoldButtonValue : public engine::Behaviour {
 public:
  static void describe(engine::TypeInfo<HoldButtonValue>& t);

  float input = 0;        // the button's current value, 0..1
  float sensitivity = 3;  // change per second
  bool pressing = false;

  // `input` after `deltaTime` seconds, held or not.
  static float ramp(float input, bool pressing, float sensitivity, float deltaTime);

 protected:
  void update() override;
};

}  // namespace kits::hovercraft
