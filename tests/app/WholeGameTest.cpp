// The real game from its first scene, driven through the automation layer as a player would.

#include <gtest/gtest.h>

#include "app/automation/AutoPlayer.h"
#include "app/automation/ScriptRunner.h"
#include "engine/platform/Application.h"
#include "game/core/StateDump.h"
#include "tests/support/RealGame.h"

namespace {

class WholeGameTest : public ::testing::Test {
 protected:
  void Boot(uint64_t seed) {
    app.reset();  // one engine at a time
    app = std::make_unique<test::TestApp>();
    test::BootRealGame(*app, seed);
  }
  // Plays the script to its end (or its failure) and answers the failure, empty when none.
  std::string Play(const std::string& text) {
    app::ScriptRunner runner(std::get<app::Script>(app::ParseScript(text, "whole.txt")));
    engine::Application::ClearQuitRequest();
    for (int frame = 0; frame < 60 * 600 && !engine::Application::IsQuitRequested(); ++frame) {
      runner.BeforeFrame(app->GetEngine());
      app->Step();
    }
    return runner.Failure();
  }
  std::unique_ptr<test::TestApp> app;
};

TEST_F(WholeGameTest, TheSameSeedAndScriptGiveTheSameFinalState) {
  const std::string script = "wait 3.5\nplay\nfight\nwait 3\n";
  nlohmann::json first;
  for (int run = 0; run < 2; ++run) {
    Boot(11);
    ASSERT_EQ(Play(script), "");
    nlohmann::json state = game::DumpGameState();
    if (run == 0) first = state;
    else EXPECT_EQ(state, first);
  }
}

TEST_F(WholeGameTest, AMenuToRoundToResultRunKeepsTheDumpedStateInStep) {
  Boot(5);
  const std::string failure = Play(
      "wait 3.5\n"
      "expect scene == \"game_universal\"\n"
      "expect state == 0\n"
      "expect level == 0\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "play\n"
      "expect state == 2\n"
      "expect round.killsNeeded >= 1\n"
      "fight\n"
      "expect state == 1\n"
      "expect round.endGame == true\n"
      "wait 6\n");
  EXPECT_EQ(failure, "");
  // Won or lost, the round ended in a result screen: the next level's or the same level's start.
  const nlohmann::json state = game::DumpGameState();
  const auto& screens = state["screens"];
  const bool result = std::find(screens.begin(), screens.end(), "ScreenWin") != screens.end() ||
                      std::find(screens.begin(), screens.end(), "ScreenFail") != screens.end() ||
                      std::find(screens.begin(), screens.end(), "ScreenExtraLife") != screens.end();
  EXPECT_TRUE(result) << state.dump();
}

// Level 1 won and its reward tripled through the placeholder video, level 2 lost by running off
// the island, the extra life refused and the level restarted. The seed gives a first round that
// the built-in player wins.
TEST_F(WholeGameTest, AWinTakenTimesThreeThenAFallRefusedAndRestarted) {
  Boot(2);
  const std::string failure = Play(
      "wait 3.5\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "expect money == 0\n"
      "play\n"
      "fight\n"
      "expect round.kills == 2\n"
      "wait 5\n"
      "expect screens.1 == \"ScreenWin\"\n"
      "expect level == 1\n"  // the win screen advances the level as it shows
      "expect money == 2\n"  // the coins picked up in the round
      "tap ButtonMultiply\n"
      "tap CloseButton\n"    // the placeholder video watched to its end
      "wait 4\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "expect level == 1\n"
      "expect money == 152\n"  // 3 x 50, paid once
      "expect round.killsNeeded == 3\n"
      "play\n"
      "joystick -1 1\n"
      "wait 6\n"
      "release\n"
      "expect round.player.dead == true\n"
      "expect round.player.position.1 < -0.5\n"
      "expect screens.2 == \"ScreenExtraLife\"\n"
      "expect round.canExtraLife == false\n"
      "wait 2\n"  // the no button shows 2 s after the offer
      "tap ButtonNoThanks\n"
      "wait 2\n"
      "expect screens.1 == \"ScreenFail\"\n"
      "tap ButtonRestart\n"
      "wait 4\n"
      "expect screens.0 == \"ScreenMenu\"\n"
      "expect state == 0\n"
      "expect level == 1\n"
      "expect money == 152\n"
      "expect round.player.dead == false\n");
  EXPECT_EQ(failure, "");
}

}  // namespace
