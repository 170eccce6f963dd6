/*
 * Checks the clocks behind the frame loop: game time scaled by the time scale, unscaled real time,
 * the fixed step and the frame count. A component counts its FixedUpdate calls while the app runs
 * for a set time.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "tests/support/TestApp.h"

namespace {

struct StepCounter : engine::Component {
  int fixedSteps = 0;
  float fixedDelta = 0;
  void FixedUpdate() override {
    ++fixedSteps;
    // Inside FixedUpdate, DeltaTime gives the fixed step of 0.02 s rather than the frame's delta.
    fixedDelta = engine::Time::DeltaTime();
  }
};

TEST(TimeTest, FixedStepsFollowGameTimeAtTheFixedRate) {
  test::TestApp app;
  StepCounter* counter = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) { counter = scene.CreateObject("c")->AddComponent<StepCounter>(); });
  app.RunFor(1);
  // 1 s / 0.02 s = 50 steps, give or take one at the boundary; at half scale the same second
  // yields 25.
  EXPECT_NEAR(counter->fixedSteps, 50, 1);
  EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
  EXPECT_NEAR(engine::Time::GameTime(), 1.0f, 1e-3);

  engine::Time::SetTimeScale(0.5f);
  const int before = counter->fixedSteps;
  app.RunFor(1);
  EXPECT_NEAR(counter->fixedSteps - before, 25, 1);
  EXPECT_NEAR(engine::Time::DeltaTime(), 0.5f / 60, 1e-6);
  EXPECT_NEAR(engine::Time::RealDeltaTime(), 1.0f / 60, 1e-6);

  engine::Time::SetTimeScale(0);
  app.Step(10);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0);
}

TEST(TimeTest, TheVirtualClockAdvancesOneFrameAtTheTargetRate) {
  test::TestApp app;
  app.LoadScene("s", [](engine::Scene&) {});
  engine::Time::SetTargetFrameRate(30);
  const uint64_t frames = engine::Time::FrameCount();
  app.RunFor(1);
  EXPECT_EQ(engine::Time::FrameCount() - frames, 30u);
}

}  // namespace
