#include "engine/platform/Haptics.h"

#include <algorithm>

namespace engine::haptics {
namespace {

Rumble& installed() {
  static Rumble rumble;
  return rumble;
}
int count = 0;

constexpr double kHitSeconds = 0.15;
constexpr float kFullHit = 25;  // health points of a hit that shakes at full strength

}  // namespace

void setRumble(Rumble rumble) {
  installed() = std::move(rumble);
}

void pulse(float strength, double seconds) {
  ++count;
  if (installed()) installed()(std::clamp(strength, 0.0f, 1.0f), seconds);
}

int pulses() {
  return count;
}

void hitTaken(float damage) {
  if (damage <= 0) return;
  pulse(0.3f + 0.7f * std::min(1.0f, damage / kFullHit), kHitSeconds);
}

}  // namespace engine::haptics
