/*
 * Checks the easing curves as pure functions from a time to a progress value. One test sweeps the
 * whole range of curves for exact end values and clamping, the other compares chosen points and
 * the overshoot of the back and elastic curves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndLandsOnOne) {
  // The sweep relies on the enum values running without gaps from Linear to InOutBounce; a curve
  // placed outside that range would go untested.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE("curve " + std::to_string(i));
    EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(engine::Evaluate(ease, -0.5f), 0.0f) << "times before the start clamp";
    EXPECT_EQ(engine::Evaluate(ease, 2.0f), 1.0f) << "times after the end clamp";
  }
}

TEST(EaseTest, CurvesHaveTheirShapeInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // For example, InExpo at 0.5 is 2^(10 * 0.5 - 10) = 2^-5 = 0.03125, and OutExpo mirrors it as 1
  // - 0.03125.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InSine, 0.5f, 0.29289f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-4f) << "curve " << static_cast<int>(c.ease);
  }
  EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0.0f) << "back winds up before the start";
  EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.8f), 1.0f) << "back overshoots the end";
  EXPECT_GT(engine::Evaluate(Ease::OutElastic, 0.2f), 1.0f) << "elastic springs past the end";
}

}  // namespace
