#pragma once
// The marker pair of one enemy (on every enemy template; disabled until its stage gives it
// markers). The off-screen marker keeps 10 pixels from the screen edge.
#include "game/mission/ScreenMarkerTracker.h"

class enemyNaviagtorScript : public ScreenMarkerTracker {
 public:
  static constexpr float kEdgeMargin = 10;

  static void describe(engine::TypeInfo<enemyNaviagtorScript>& t);

  float edgeMargin() const override { return kEdgeMargin; }
};
