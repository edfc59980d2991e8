#pragma once
// The one seeded random generator of the world: same seed, same game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }
  // Whole number in [minInclusive, maxExclusive); returns min when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Floating number in [min, max].
  float range(float min, float max);
  // Floating number in [0, 1].
  float value();
  // A point inside the unit sphere.
  float insideUnitSphereComponent();

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
