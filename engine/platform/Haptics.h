#pragma once
// Vibration where the platform has it: the platform layer installs a rumble function (the
// desktop window drives an open game controller's motors); the game asks for a pulse when the
// player takes a hit. Without an installed function a pulse does nothing.
#include <functional>

namespace engine::haptics {

// strength 0..1, seconds of vibration.
using Rumble = std::function<void(float strength, double seconds)>;

void setRumble(Rumble rumble);
void pulse(float strength, double seconds);
// Pulses asked for since the start (for tests and diagnostics).
int pulses();

// The pulse of a hit of `damage` health points: stronger for bigger hits.
void hitTaken(float damage);

}  // namespace engine::haptics
