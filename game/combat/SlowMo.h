#pragma once
// Slows the game to a tenth of its speed for 4 seconds of game time (40 real seconds) when
// its object starts, then back to full speed.
#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"
#include "engine/core/TypeInfoFwd.h"

class SlowMo : public engine::Behaviour {
 public:
  static constexpr float kScale = 0.1f;
  static constexpr double kGameSeconds = 4;

  static void describe(engine::TypeInfo<SlowMo>&);

 protected:
  void started() override;

 private:
  engine::Sequence slowDown();
};
