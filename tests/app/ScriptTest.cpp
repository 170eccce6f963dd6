/*
 * Tests scripts in two stages: the parser turns text into either a script or an error with file
 * and line, and the runner then carries out the steps, acting before each frame of the app. The
 * runner asks the application to quit when the script is over, and that flag outlives a run, so it
 * is cleared before each one. A failure is reported as text with its line, and an empty text means
 * none.
 */
#include <gtest/gtest.h>

#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "engine/platform/Application.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(ScriptParseTest, BadLinesNameTheFileAndLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"wait 1\nfly away\n", "s.txt:2: unknown step 'fly'"},
      {"# comment\n\nwait soon", "s.txt:3: 'soon' is not a number 0 or more"},
      {"frames 2.5", "s.txt:1: '2.5' is not a whole number"},
      {"tap", "s.txt:1: expected 'tap NAME'"},
      {"joystick 2 0", "s.txt:1: joystick X and Y are numbers from -1 to 1"},
      {"key space", "s.txt:1: expected 'key escape'"},
      {"expect level ~ 3", "s.txt:1: '~' is not one of == != < <= > >="},
      {"expect a~x == 1", "s.txt:1: 'a~x' is not a state path (a '~' must be written ~0, a '/' ~1)"},
      {"frames 1e16", "s.txt:1: '1e16' is more frames than a run can count"},
  };
  for (const Case& c : cases) {
    auto parsed = app::ParseScript(c.text, "s.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
    EXPECT_EQ(std::get<std::string>(parsed), c.error);
  }
  auto good = app::ParseScript("wait 0.5 # settle\nplay\njoystick 0 1\nrelease\nexpect round.kills >= 1\n", "s.txt");
  // The first line's trailing comment is not a step of its own, so five lines give five steps.
  ASSERT_TRUE(std::holds_alternative<app::Script>(good));
  EXPECT_EQ(std::get<app::Script>(good).steps.size(), 5u);
}

class ScriptRunnerTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    button = Add<engine::Button>("ButtonGo", {540, 960}, {300, 120});
    button->OnClick.Subscribe([this] { ++clicks; });
    engine::Application::ClearQuitRequest();
  }
  // Plays the script to its end, one frame after another.
  app::ScriptRunner Play(const std::string& text) {
    // Throws if the text does not parse, so a typing error in a test's script cannot pass
    // unnoticed.
    app::ScriptRunner runner(std::get<app::Script>(app::ParseScript(text, "s.txt")));
    engine::Application::ClearQuitRequest();
    // The cap of 600 frames ends the loop for scripts that would run longer.
    for (int frame = 0; frame < 600 && !engine::Application::IsQuitRequested(); ++frame) {
      runner.BeforeFrame(app.GetEngine());
      app.Step();
    }
    return runner;
  }
  engine::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ScriptRunnerTest, TapsButtonsByNameAndWaitsInGameLoopTime) {
  const auto runner = Play("tap ButtonGo\nwait 0.5\ntap ButtonGo\n");
  EXPECT_FALSE(runner.Failed()) << runner.Failure();
  EXPECT_EQ(clicks, 2);
  // Only the wait should take noticeable time, so both taps have to fit within the tolerance.
  EXPECT_NEAR(app.Time().realTime, 0.5, 0.05);
}

TEST_F(ScriptRunnerTest, StepsThatCannotBeDoneFailTheRunWithTheirLine) {
  EXPECT_EQ(Play("wait 0.1\ntap ButtonStop\n").Failure(), "line 2: no button named 'ButtonStop' is on screen");
  // The button stays disabled from here on; the remaining scripts do not tap it.
  button->SetInteractable(false);
  EXPECT_EQ(Play("tap ButtonGo\n").Failure(), "line 1: the button 'ButtonGo' is covered or cannot be pressed");
  EXPECT_EQ(Play("expect state == 2\n").Failure(), "line 1: expected state == 2, but it is 0");
  EXPECT_EQ(Play("expect nothing.here == 1\n").Failure(), "line 1: the state has no 'nothing.here'");
  // The index is too large for 64 bits, and must be answered as a missing state like any other
  // unknown path.
  EXPECT_EQ(Play("expect screens.99999999999999999999 == 1\n").Failure(),
            "line 1: the state has no 'screens.99999999999999999999'");
}

TEST_F(ScriptRunnerTest, AFrameCountBeyondThirtyTwoBitsRunsThatManyFrames) {
  // Held in a signed 32-bit integer, 3000000000 would become -1294967296 and the step could end at
  // once.
  const auto runner = Play("frames 3000000000\n");
  EXPECT_FALSE(engine::Application::IsQuitRequested()) << "600 frames in, the script is still counting";
  EXPECT_FALSE(runner.Failed());
}

TEST_F(ScriptRunnerTest, TheStateListsTheButtonsATapWouldReach) {
  // The list is compared as a whole, so an extra button would fail this too.
  EXPECT_EQ(Play("expect buttons == [\"ButtonGo\"]\n").Failure(), "");
  button->SetInteractable(false);
  EXPECT_EQ(Play("expect buttons == []\n").Failure(), "");
}

TEST_F(ScriptRunnerTest, TheJoystickStepsFeedTheMovementAxes) {
  // Driven by hand instead of through Play, because the axes have to be read between frames.
  app::ScriptRunner runner(std::get<app::Script>(app::ParseScript("joystick 0.5 -1\nframes 3\nrelease\n", "s.txt")));
  runner.BeforeFrame(app.GetEngine());
  EXPECT_FLOAT_EQ(Input().GetAxis("Horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(Input().GetAxis("Vertical"), -1.0f);
  // Five more calls are enough to get past the three counted frames and reach the release, which
  // centres the stick.
  for (int frame = 0; frame < 5; ++frame) runner.BeforeFrame(app.GetEngine());
  EXPECT_FLOAT_EQ(Input().GetAxis("Vertical"), 0.0f);
}

}  // namespace
