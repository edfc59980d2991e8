// The seeded random generator: repeatable sequences and the bounds of its ranges.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

// Mixes whole, unit and float draws, 60 values in all, so two sequences match only if each kind of
// draw moves the generator on in the same way. Whole numbers below 1000 convert to float exactly.
std::vector<float> draw(engine::Random& r) {
  std::vector<float> out;
  for (int i = 0; i < 20; ++i) {
    out.push_back(static_cast<float>(r.range(0, 1000)));
    out.push_back(r.value());
    out.push_back(r.range(-5.0f, 5.0f));
  }
  return out;
}

TEST(CoreRandom, SameSeedGivesTheSameSequence) {
  engine::Random a(42), b(42), c(43);
  std::vector<float> first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));
  // By now this generator has already given 60 values, so seeding must reset its whole state and
  // not just affect later draws.
  a.seed(42);
  EXPECT_EQ(draw(a), first);
  // Every world starts from the same seed.
  std::vector<float> one, two;
  {
    engine::World w;
    one = draw(w.random());
  }
  {
    engine::World w;
    two = draw(w.random());
  }
  EXPECT_EQ(one, two);
}

struct RangeCase {
  int min, max;
  std::set<int> values;  // every value the range yields
};

class CoreRandomRange : public ::testing::TestWithParam<RangeCase> {};

// Comparing sets checks both sides at once: no value outside the range and none missing. The fixed
// seed makes the outcome repeatable.
TEST_P(CoreRandomRange, WholeRangeExcludesItsUpperBoundAndHitsEveryValue) {
  engine::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(r.range(GetParam().min, GetParam().max));
  EXPECT_EQ(seen, GetParam().values);
}

// An empty range (5, 5) and a reversed one (7, 3) both yield their lower argument.
INSTANTIATE_TEST_SUITE_P(Core, CoreRandomRange,
                         ::testing::Values(RangeCase{5, 10, {5, 6, 7, 8, 9}},
                                           RangeCase{-3, -1, {-3, -2}}, RangeCase{0, 1, {0}},
                                           RangeCase{0, 2, {0, 1}}, RangeCase{5, 5, {5}},
                                           RangeCase{7, 3, {7}}));

TEST(CoreRandom, FloatRangesStayWithinTheirBounds) {
  engine::Random r(3);
  // Start at the wrong ends, so the first draw replaces them.
  float lo = 1, hi = 0;
  for (int i = 0; i < 2000; ++i) {
    float v = r.value();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float x = r.range(2.0f, 3.0f);
    ASSERT_GE(x, 2.0f);
    ASSERT_LE(x, 3.0f);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  // Values spread evenly over 0 to 1 come this close to both ends within 2000 draws almost surely.
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
}

}  // namespace
