#pragma once
// Static access to the current world's clock, as the game's components use it.
#include "engine/core/World.h"

namespace engine {

struct Time {
  static float time() { return static_cast<float>(World::current().time()); }
  static float deltaTime() { return static_cast<float>(World::current().deltaTime()); }
  static float unscaledTime() { return static_cast<float>(World::current().unscaledTime()); }
  static float unscaledDeltaTime() {
    return static_cast<float>(World::current().unscaledDeltaTime());
  }
  static float timeScale() { return World::current().timeScale(); }
  static void setTimeScale(float scale) { World::current().setTimeScale(scale); }
  static int frameCount() { return static_cast<int>(World::current().frameCount()); }
};

}  // namespace engine
