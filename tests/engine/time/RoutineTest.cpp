/*
 * Checks how coroutines started on a component are resumed, stopped and reported. A test hands a
 * Routine to the runner, which runs it up to its first co_await; stepping the app then resumes it
 * once the awaited frame, time or condition arrives. The routines report through pointers to
 * locals or through the runner's `steps`, and the engine's routine count shows whether a stopped
 * one is really gone. Invoke, the named delayed call on a component, is tested at the end.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/support/TestApp.h"

using engine::Routine;

namespace {

// A component whose routines write what they reached into `steps`.
struct Runner : engine::Component {
  std::vector<std::string> steps;
  void Update() override { steps.push_back("update"); }
  void LateUpdate() override { steps.push_back("late"); }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("s", [this](engine::Scene& scene) { runner = scene.CreateObject("runner")->AddComponent<Runner>(); });
    app.Step();  // Start has run
    // The setup frame already logged "update" and "late", so the log is emptied to let tests
    // compare it from the start.
    runner->steps.clear();
  }
  test::TestApp app;
  Runner* runner = nullptr;
};

// Leaves a mark on both sides of each wait, so its place among Update and LateUpdate can be read
// from the order of `steps`.
Routine FrameSteps(Runner* r) {
  r->steps.push_back("begin");
  co_await engine::NextFrame();
  r->steps.push_back("next frame");
  co_await engine::EndOfFrame();
  r->steps.push_back("end of frame");
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesAfterUpdate) {
  runner->StartRoutine(FrameSteps(runner));
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
  app.Step();
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "update", "next frame", "late", "end of frame"}));
}

Routine WaitGameSeconds(float seconds, bool* done) {
  co_await engine::Seconds(seconds);
  *done = true;
}

Routine WaitRealSeconds(float seconds, bool* done) {
  co_await engine::SecondsRealtime(seconds);
  *done = true;
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
  bool gameDone = false, realDone = false;
  runner->StartRoutine(WaitGameSeconds(1, &gameDone));
  runner->StartRoutine(WaitRealSeconds(1, &realDone));
  // The scale changes after both waits have begun, so a running wait must follow the current
  // scale. Two real seconds then add no game time.
  engine::Time::SetTimeScale(0);
  app.RunFor(2);
  EXPECT_FALSE(gameDone);
  EXPECT_TRUE(realDone);
  engine::Time::SetTimeScale(1);
  app.RunFor(0.9f);
  EXPECT_FALSE(gameDone);
  // Game time restarts from zero progress: 0.9 s is short of the 1 s wait, 0.9 + 0.15 = 1.05 s is
  // past it.
  app.RunFor(0.15f);
  EXPECT_TRUE(gameDone);
}

// Stays suspended until the test sets the flag, which makes `resumed` a count of routines that
// were still alive at that moment.
Routine WaitFlag(const bool* flag, int* resumed) {
  co_await engine::Until([flag] { return *flag; });
  ++*resumed;
}

TEST_F(RoutineTest, StopsByHandleByDeactivationAndByDestruction) {
  bool flag = false;
  int resumed = 0;
  auto byHandle = runner->StartRoutine(WaitFlag(&flag, &resumed));
  EXPECT_TRUE(runner->IsRoutineRunning(byHandle));
  runner->StopRoutine(byHandle);
  EXPECT_FALSE(runner->IsRoutineRunning(byHandle));

  runner->StartRoutine(WaitFlag(&flag, &resumed));
  runner->GetGameObject().SetActive(false);
  // Reactivating before the count is read shows that the routine was stopped for good, not paused.
  runner->GetGameObject().SetActive(true);
  EXPECT_EQ(app.GetEngine().Routines().Count(), 0u) << "deactivation stops the object's routines";

  runner->StartRoutine(WaitFlag(&flag, &resumed));
  engine::Destroy(&runner->GetGameObject());
  app.Step();
  EXPECT_EQ(app.GetEngine().Routines().Count(), 0u);
  // The flag turns true after all three stops, so a routine that survived one of them would resume
  // here and raise `resumed`.
  flag = true;
  app.Step(3);
  EXPECT_EQ(resumed, 0);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
  bool flag = false;
  int resumed = 0;
  runner->StartRoutine(WaitFlag(&flag, &resumed));
  runner->SetEnabled(false);
  flag = true;
  app.Step();
  EXPECT_EQ(resumed, 1);
}

Routine StopsItsOwnObject(Runner* r, int* after) {
  co_await engine::NextFrame();
  r->GetGameObject().SetActive(false);  // stops this very routine
  // The routine still runs on to this wait after its object is inactive; it is then not resumed,
  // so `after` stays 0.
  co_await engine::NextFrame();
  ++*after;
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsObjectEndsSafely) {
  int after = 0;
  runner->StartRoutine(StopsItsOwnObject(runner, &after));
  app.Step(3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(app.GetEngine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject) {
  runner->GetGameObject().SetActive(false);
  engine::LogCapture log;
  bool flag = false;
  int resumed = 0;
  // The refused start returns a handle that tests false, and the reason goes to the log.
  EXPECT_FALSE(runner->StartRoutine(WaitFlag(&flag, &resumed)));
  EXPECT_TRUE(log.Contains("inactive"));
}

Routine Throws() {
  co_await engine::NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineWithALogLine) {
  engine::LogCapture log;
  runner->StartRoutine(Throws());
  app.Step();
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(app.GetEngine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, InvokeRunsOnGameTimeAndCancelsByName) {
  int saves = 0, other = 0;
  runner->Invoke("Save", 1.0f, [&] { ++saves; });
  runner->Invoke("Other", 1.0f, [&] { ++other; });
  EXPECT_TRUE(runner->IsInvoking("Save"));
  runner->CancelInvoke("Other");
  // With the clock stopped, three real seconds pass without "Save" coming due; the 1.05 s at
  // normal scale then cover its 1 s delay.
  engine::Time::SetTimeScale(0);
  app.RunFor(3);
  EXPECT_EQ(saves, 0) << "game time stands still";
  engine::Time::SetTimeScale(1);
  app.RunFor(1.05f);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(other, 0);
  EXPECT_FALSE(runner->IsInvoking("Save"));
}

}  // namespace
