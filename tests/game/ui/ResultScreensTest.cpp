// The round's result screens of the game scene: the win screen's payout, the extra life's
// countdown and the fail screen.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/progression/DataManager.h"
#include "game/ui/screens/ScreenExtraLife.h"
#include "game/ui/screens/ScreenFail.h"
#include "game/ui/screens/ScreenWin.h"
#include "tests/game/ui/GameSceneScreens.h"

namespace {

using test::GameSceneScreensTest;

// Gives the scene a rewarded-video service (the stand-in pays every video at once).
// The placeholder video's own buttons: watched to the end, or failed to play (shown to callers
// that can be told of a failure).
constexpr const char* FinishVideo = "CloseButton";
constexpr const char* FailVideo = "CancelButton";

// The second argument lets the lookup find inactive objects too; without it a hidden button would
// come back as null and be dereferenced.
float GroupAlpha(const char* objectName) {
  return engine::FindGameObject(objectName, true)->GetComponent<engine::CanvasGroup>()->Alpha();
}

class WinScreenTest : public GameSceneScreensTest {
 protected:
  // With 10 coins at the start, the plain reward leaves 85 and the tripled one 235, so the balance
  // tells which was paid.
  static constexpr int Reward = 75;

  void SetUp() override {
    GameSceneScreensTest::SetUp();
    data = &game::DataManager::Instance();
    data->SetMoney(10);
    win = Screen<game::ScreenWin>();
    // Init comes before the screen is shown, and the labels already carry the rewards at that
    // point.
    win->Init(Reward);
  }
  // The buttons appear with a delay, so a press needs this wait after the show.
  void ShowAndWaitForTheButtons() {
    gui->ShowScreen(win, false);
    app.RunFor(3.5f);
  }

  game::DataManager* data = nullptr;
  game::ScreenWin* win = nullptr;
};

TEST_F(WinScreenTest, ShowingItAdvancesTheSavedLevelOnceWithoutAPress) {
  const int level = data->LastLevel();
  gui->ShowScreen(win, false);
  app.Step(2);
  EXPECT_EQ(data->LastLevel(), level + 1);
  // Stays on the screen long enough for the buttons to have come, to catch a second advance of the
  // level.
  app.RunFor(4.0f);
  EXPECT_EQ(data->LastLevel(), level + 1);
  EXPECT_EQ(data->Money(), 10) << "nothing is paid before a button";
}

TEST_F(WinScreenTest, TheLabelsShowThePlainAndTheMultipliedReward) {
  EXPECT_EQ(TextOf("Reward"), "75");
  EXPECT_EQ(TextOf("BonusReward"), "225");
  EXPECT_EQ(TextOf("ButtonMultiply"), "GET X3") << "the dictionary's caption with the multiplier";
}

// Two presses in a row and the payout they must add up to: the first one decides, and the second
// adds nothing.
struct PayCase {
  const char* first;
  const char* second;
  int paid;
};
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.first << " then " << c.second; }

// WithParamInterface adds the parameter to a fixture that is not parameterized itself, so the
// set-up of WinScreenTest is reused.
class WinScreenPayoutTest : public WinScreenTest, public ::testing::WithParamInterface<PayCase> {};

INSTANTIATE_TEST_SUITE_P(Buttons, WinScreenPayoutTest,
                         ::testing::Values(PayCase{"ButtonNext", "ButtonMultiply", 75},
                                           PayCase{"ButtonMultiply", "ButtonNext", 225},
                                           PayCase{"ButtonNext", "ButtonNext", 75}));

TEST_P(WinScreenPayoutTest, PaysOnceAndLeavesForTheNextLevel) {
  ShowAndWaitForTheButtons();
  ASSERT_TRUE(Press(GetParam().first));
  // The multiplied reward is paid after its video, so the video has to be finished before the
  // balance is checked.
  if (std::string(GetParam().first) == "ButtonMultiply") {
    ASSERT_TRUE(Press(FinishVideo));
  }
  // The result is ignored on purpose: the button may take the press or refuse it, as long as no
  // more coins arrive.
  Press(GetParam().second);  // in the same frame, before the scene goes
  EXPECT_EQ(data->Money(), 10 + GetParam().paid);
  app.Step();
  EXPECT_EQ(app.ActiveScene().Name(), "loading");
}

TEST_F(WinScreenTest, AVideoThatNeverEndsPaysNothingAndKeepsTheScreen) {
  ShowAndWaitForTheButtons();
  ASSERT_TRUE(Press("ButtonMultiply"));
  AbandonVideo();
  app.Step();
  EXPECT_EQ(data->Money(), 10);
  EXPECT_TRUE(win->IsShowed());
  EXPECT_EQ(app.ActiveScene().Name(), "game_universal");
}

TEST_F(WinScreenTest, WithAdsSwitchedOffOnlyTheNextButtonComesAndComesEarly) {
  game::RuntimeConsoleConfig noAds;
  noAds.DisableAds = true;
  // The switch is set before the show, because the buttons' timing runs from the show.
  game::GameManager::Instance().Init(true, false, game::StateGameEnum::Game, nullptr, 0, &noAds);
  gui->ShowScreen(win, false);
  app.RunFor(0.7f);
  EXPECT_EQ(GroupAlpha("ButtonNext"), 0.0f);
  // Together with the wait above this is 1.3 s, well short of the 3.5 s the other tests allow for
  // the buttons.
  app.RunFor(0.6f);
  EXPECT_EQ(GroupAlpha("ButtonNext"), 1.0f) << "right after the decoration";
  app.RunFor(3.0f);
  EXPECT_EQ(GroupAlpha("ButtonMultiply"), 0.0f);
  EXPECT_FALSE(Press("ButtonMultiply")) << "an invisible offer takes no press";
}

// The offer is shown at the end of SetUp, after its callbacks are set, so the times in the tests
// count from there.
class ExtraLifeScreenTest : public GameSceneScreensTest {
 protected:
  void SetUp() override {
    GameSceneScreensTest::SetUp();
    offer = Screen<game::ScreenExtraLife>();
    offer->OnFail = [this] { ++fails; };
    offer->OnSuccessWatch = [this] { ++watches; };
    gui->ShowScreen(offer, false);
  }
  // The lookup without the second argument passes over inactive objects, so a null result means
  // the button is still hidden.
  bool NoButtonShown() { return engine::FindGameObject("ButtonNoThanks") != nullptr; }

  game::ScreenExtraLife* offer = nullptr;
  int fails = 0;
  int watches = 0;
};

TEST_F(ExtraLifeScreenTest, TheNoButtonWaitsTwoSecondsEveryTimeTheOfferShows) {
  // The second round proves that the two seconds start over with a new showing and are not left
  // over from the first.
  for (int showing = 0; showing < 2; ++showing) {
    app.RunFor(1.9f);
    EXPECT_FALSE(NoButtonShown()) << "showing " << showing;
    app.RunFor(0.2f);
    EXPECT_TRUE(NoButtonShown()) << "showing " << showing;
    gui->HideScreen(offer);
    app.RunFor(0.3f);
    gui->ShowScreen(offer, false);
  }
}

TEST_F(ExtraLifeScreenTest, TheCountdownEndsInTheFailScreenOnce) {
  app.RunFor(2.5f);
  EXPECT_EQ(TextOf("Timer"), "3");
  // At 2.5 s the label reads 3, and by 5.3 s the countdown has run out.
  app.RunFor(2.8f);
  EXPECT_EQ(TextOf("Timer"), "0");
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(Screen<game::ScreenFail>()->IsShowed());
  EXPECT_FALSE(offer->IsShowed());
  // The press may land or not while the screen fades; either way the fail count must stay at 1.
  Press("ButtonNoThanks");  // still fading out
  app.RunFor(3.0f);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(watches, 0);
}

TEST_F(ExtraLifeScreenTest, NoThanksGivesUpAndShowsTheFailScreen) {
  app.RunFor(2.1f);
  ASSERT_TRUE(Press("ButtonNoThanks"));
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(offer->IsShowed());
  EXPECT_TRUE(Screen<game::ScreenFail>()->IsShowed());
}

TEST_F(ExtraLifeScreenTest, AWatchedVideoRevivesAndTheCountdownNeverEndsItLater) {
  app.RunFor(0.3f);
  ASSERT_TRUE(Press("ButtonWatch"));
  ASSERT_TRUE(Press(FinishVideo));
  EXPECT_EQ(watches, 1);
  EXPECT_FALSE(offer->IsShowed());
  // Six seconds is longer than the whole countdown, so one that was still running would have
  // reported a fail by now.
  app.RunFor(6.0f);
  EXPECT_EQ(fails, 0);
  EXPECT_FALSE(Screen<game::ScreenFail>()->IsShowed());
}

TEST_F(ExtraLifeScreenTest, AVideoThatFailsEndsItLikeNoThanks) {
  app.RunFor(0.3f);
  ASSERT_TRUE(Press("ButtonWatch"));
  // The failed video is reported through OnFail, the same way as the No button, and leads to the
  // same fail screen.
  ASSERT_TRUE(Press(FailVideo));
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(watches, 0);
  EXPECT_TRUE(Screen<game::ScreenFail>()->IsShowed());
}

TEST_F(GameSceneScreensTest, TheFailScreenShowsTheCoinsAndRestartsTheLevel) {
  game::DataManager::Instance().SetMoney(1500);
  const int level = game::DataManager::Instance().LastLevel();
  ShowAndSettle(Screen<game::ScreenFail>());
  app.RunFor(1.0f);
  // The label uses the three-digit format, so 1500 coins read 1.50K.
  EXPECT_EQ(TextOf("FailMoney"), "1.50K");
  ASSERT_TRUE(Press("ButtonRestart"));
  app.Step();
  EXPECT_EQ(app.ActiveScene().Name(), "loading");
  // Restarting goes through the loading scene as a win does, but the saved level stays where it
  // was.
  EXPECT_EQ(game::DataManager::Instance().LastLevel(), level);
}

}  // namespace
