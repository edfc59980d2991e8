#pragma once
// The marker pair of an objective target placed in a scene; markers, tracked object and
// camera are set in the scene and may be missing (then nothing is placed). The off-screen
// marker keeps 200 pixels from the screen edge.
#include "game/mission/ScreenMarkerTracker.h"

class LevelTriggerNavigationScript : public ScreenMarkerTracker {
 public:
  static constexpr float kEdgeMargin = 200;

  static void describe(engine::TypeInfo<LevelTriggerNavigationScript>& t);

  float edgeMargin() const override { return kEdgeMargin; }
};
