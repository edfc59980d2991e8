/*
 * Turns a health value into the whole number shown to the player.
 */
#include "game/combat/HealthFigure.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kNoise = 0.001f;
}

std::string healthFigure(float health) {
  // Written as a negation so that NaN reads 0 too.
  if (!(health > 0)) return "0";
  // The floor of 1 covers 0.0005, which the noise allowance would take below 0.
  const float whole = std::max(1.0f, std::ceil(health - kNoise));
  return std::to_string(static_cast<long long>(whole));
}
