/*
 * Replays a seeded sequence to show that it repeats exactly, then draws many ranged numbers to
 * check both overloads against their bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, TheSameSeedGivesTheSameNumbersAndRangesHoldTheirBounds) {
  engine::Random::Seed(42);
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Value());
  engine::Random::Seed(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Value(), first[i]);

  bool sawLow = false, sawHigh = false;
  // With three possible values, 2000 draws practically cannot miss 2 or 4, so both ends prove
  // reachable.
  for (int i = 0; i < 2000; ++i) {
    const int n = engine::Random::Range(2, 5);
    EXPECT_GE(n, 2);
    EXPECT_LT(n, 5);
    sawLow |= n == 2;
    sawHigh |= n == 4;
    const float f = engine::Random::Range(-1.5f, 1.5f);
    EXPECT_GE(f, -1.5f);
    EXPECT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(engine::Random::Range(3, 3), 3) << "an empty range gives its start";
}

}  // namespace
