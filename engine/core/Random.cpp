#include "engine/core/Random.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Draw from raw bits so the sequence is the same on every standard library.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                  static_cast<std::int64_t>(minInclusive));
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(gen_() % span));
}

float Random::value() {
  return static_cast<float>(static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740991.0));
}

float Random::range(float min, float max) {
  return min + (max - min) * value();
}

float Random::insideUnitSphereComponent() {
  return range(-1.0f, 1.0f);
}

}  // namespace engine
