/*
 * Checks the weighted draw, the shuffle and the two value smoothers. PickByRoll is tested with
 * fixed rolls, which makes its answers exact, while GenerateIdReward and Shuffle draw from a
 * seeded generator. The smoothers are driven one UpdateValue call at a time after Init and
 * SetNewValue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/core/RandomUtility.h"
#include "game/core/SmoothFloatChanger.h"
#include "game/core/SmoothInt64Changer.h"

using game::RandomUtility;

namespace {

// Ids follow the argument order from 0, so an expected id is also the index of its weight.
std::vector<RandomUtility::RandomInfo> Weights(std::initializer_list<float> weights) {
  std::vector<RandomUtility::RandomInfo> candidates;
  int id = 0;
  for (float weight : weights) candidates.emplace_back(id++, weight, 0);
  return candidates;
}

TEST(RandomUtilityTest, WeightedDrawTurnsWeightsIntoSharesAndPicksTheFirstTotalReachingTheRoll) {
  struct Case {
    float roll;
    int expected;
  };
  // Weights 1, 1, 2 become shares of 25, 25 and 50 with running totals 25, 50 and 100. A roll of
  // 25 still reaches the first total, 25.01 needs the second, and 60 needs the third.
  for (const Case& c : {Case{0, 0}, Case{25, 0}, Case{25.01f, 1}, Case{60, 2}, Case{100, 2}}) {
    // Built anew for each roll, as the draw writes shares and totals into the candidates.
    auto candidates = Weights({1, 1, 2});
    EXPECT_EQ(RandomUtility::PickByRoll(candidates, c.roll), c.expected) << "roll " << c.roll;
    EXPECT_FLOAT_EQ(candidates[0].OriginalChance(), 25);
    EXPECT_FLOAT_EQ(candidates[2].OriginalChance(), 50);
    EXPECT_FLOAT_EQ(candidates[1].ChanceOffset(), 50);
    EXPECT_FLOAT_EQ(candidates[2].ChanceOffset(), 100);
  }
}

TEST(RandomUtilityTest, DegenerateDrawsAnswerWithoutDividingByZero) {
  std::vector<RandomUtility::RandomInfo> none;
  EXPECT_EQ(RandomUtility::GenerateIdReward(none), -1);
  auto zeros = Weights({0, 0});
  EXPECT_EQ(RandomUtility::PickByRoll(zeros, 75), 1);
  auto rounding = Weights({1, 1, 1});
  EXPECT_EQ(RandomUtility::PickByRoll(rounding, 100.0001f), 2) << "a roll past the last total takes the last";
}

TEST(RandomUtilityTest, DrawsFollowTheWeightsAndShuffleKeepsEveryElement) {
  engine::Random::Seed(7);
  int thirds = 0;
  for (int i = 0; i < 4000; ++i) {
    auto candidates = Weights({1, 1, 2});
    thirds += RandomUtility::GenerateIdReward(candidates) == 2;
  }
  // Id 2 holds half of the weight. Over 4000 draws the share strays by about 0.008 (one standard
  // deviation), so 0.03 leaves ample room.
  EXPECT_NEAR(thirds / 4000.0, 0.5, 0.03);

  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  RandomUtility::Shuffle(items);
  EXPECT_FALSE(std::is_sorted(items.begin(), items.end()));
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items.front(), 0);
  EXPECT_EQ(items.back(), 19);
  // Twenty sorted integers from 0 to 19 without equal neighbours can only be the original set.
  EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
}

TEST(SmoothersTest, FloatCoversAFifteenthOfTheRemainingDistancePerCall) {
  game::SmoothFloatChanger smoother;
  smoother.Init(0);
  EXPECT_FALSE(smoother.UpdateValue());
  smoother.SetNewValue(1);
  EXPECT_TRUE(smoother.UpdateValue());
  EXPECT_FLOAT_EQ(smoother.CurValue(), 1.0f / 15);
  EXPECT_TRUE(smoother.UpdateValue());
  // The second call starts at 1/15 with 14/15 left: 15/225 + 14/225 = 29/225.
  EXPECT_FLOAT_EQ(smoother.CurValue(), 29.0f / 225);
}

TEST(SmoothersTest, IntegerStepsAFifthAtLeastOneAndSnapsWhenClose) {
  struct Case {
    int64_t from, to;
    std::vector<int64_t> shown;
  };
  // From 0 to 3, a fifth rounds down to 0, so the step is 1; the 2 left are then covered at once.
  // From 0 to 100 the steps are 20, 16, 12 and 10, each a fifth of the rest rounded down.
  // Downwards, 10 loses 2 and then 1.
  for (const Case& c : {Case{0, 3, {1, 3}}, Case{0, 100, {20, 36, 48, 58}}, Case{10, 0, {8, 7}}, Case{5, 6, {6}}}) {
    game::SmoothInt64Changer smoother;
    smoother.Init(c.from);
    smoother.SetNewValue(c.to);
    for (int64_t expected : c.shown) {
      EXPECT_TRUE(smoother.UpdateValue());
      EXPECT_EQ(smoother.CurValue(), expected) << c.from << " -> " << c.to;
    }
  }
}

}  // namespace
