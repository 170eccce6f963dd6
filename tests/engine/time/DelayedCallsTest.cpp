/*
 * Checks when a callback given to InvokeDelayed runs: on a later frame, by real time, in
 * scheduling order and while its scene is still loaded. The fixture loads an empty scene, then
 * each test schedules lambdas that append a label to `calls`, moves the TestApp clock on and
 * compares the vector. Comparing whole vectors catches a call that ran twice or out of order as
 * well as a missing one.
 */
#include "engine/time/DelayedCalls.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "tests/support/TestApp.h"

namespace {

class DelayedCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("s", [](engine::Scene&) {});
  }
  test::TestApp app;
  std::vector<std::string> calls;
};

TEST_F(DelayedCallsTest, ADelayOfZeroRunsNoEarlierThanTheNextFrame) {
  engine::InvokeDelayed([&] { calls.push_back("zero"); }, 0);
  EXPECT_TRUE(calls.empty());
  app.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"zero"}));
  app.Step(5);
  EXPECT_EQ(calls.size(), 1u) << "runs exactly once";
}

TEST_F(DelayedCallsTest, RunsOnRealTimeWhileGameTimeIsStopped) {
  engine::Time::SetTimeScale(0);
  engine::InvokeDelayed([&] { calls.push_back("result"); }, 2.5f);
  // 2.4 s stops short of the 2.5 s delay and the next 0.2 s passes it, all with the time scale at
  // 0.
  app.RunFor(2.4f);
  EXPECT_TRUE(calls.empty());
  app.RunFor(0.2f);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"result"}));
}

TEST_F(DelayedCallsTest, DueCallsRunInSchedulingOrderAndCallsTheyScheduleWaitAFrame) {
  engine::InvokeDelayed([&] { calls.push_back("first"); }, 0.05f);
  engine::InvokeDelayed(
      [&] {
        calls.push_back("second");
        engine::InvokeDelayed([&] { calls.push_back("nested"); }, 0);
      },
      0.0f);
  engine::InvokeDelayed([&] { calls.push_back("third"); }, 0.05f);
  app.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
  // "nested" was queued with delay 0 while "second" ran, so it is due one frame later, still ahead
  // of the 0.05 s calls.
  app.RunFor(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "nested", "first", "third"}));
}

TEST_F(DelayedCallsTest, PendingCallsAreDroppedWithTheirScene) {
  engine::InvokeDelayed([&] { calls.push_back("old scene"); }, 0.5f);
  app.LoadScene("next", [](engine::Scene&) {});
  engine::InvokeDelayed([&] { calls.push_back("new scene"); }, 0.5f);
  app.RunFor(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"new scene"}));
}

}  // namespace
