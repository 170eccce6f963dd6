// The game scene's code-built screens, pressed through the UI like a player would.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/content/GameSceneBuilder.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/ScreenExtraLife.h"
#include "game/ui/ScreenFail.h"
#include "game/ui/ScreenGame.h"
#include "game/ui/ScreenMenu.h"
#include "game/ui/ScreenWin.h"
#include "tests/support/TestApp.h"

namespace {

// The game scene at its menu, in a window of the reference size.
class GameScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.GetEngine().GetInput().SetScreenSize({1080, 1920});
    app.GetEngine().Scenes().Register("loading", [](engine::Scene&) {});
    app.LoadScene("game_universal", game::BuildGameScene);
    gui = &game::GUIController::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return gui->FoundScreen<game::ScreenMenu>()->IsShowed(); }, 600));
    app.RunFor(0.5f);  // the loading screen is gone and the menu has faded in
  }

  engine::UiSystem& Ui() { return app.GetEngine().System<engine::UiSystem>(); }
  bool Press(const char* buttonName) {
    engine::Button* button = Ui().FindButton(buttonName);
    return button && Ui().Click(*button);
  }
  void ShowAndSettle(game::GUIScreen* screen) {
    gui->ShowScreen(screen, false);
    app.RunFor(0.3f);
  }

  test::TestApp app;
  game::GUIController* gui = nullptr;
};

TEST_F(GameScreensTest, PlayStartsTheRoundAndLeavesTheHudInPlaceOfTheMenu) {
  ASSERT_TRUE(Press("ButtonPlay"));
  EXPECT_EQ(game::GameManager::Instance().CurrentStateGame(), game::StateGameEnum::Game);
  EXPECT_TRUE(gui->FoundScreen<game::ScreenGame>()->IsShowed());
  EXPECT_FALSE(gui->FoundScreen<game::ScreenMenu>()->IsShowed());
  app.RunFor(0.3f);
  EXPECT_EQ(Ui().FindButton("ButtonPlay"), nullptr) << "the menu has faded out";
}

TEST_F(GameScreensTest, TheWinScreenShowsTheRewardItWasGiven) {
  auto* win = gui->FoundScreen<game::ScreenWin>();
  win->Init(75);
  ShowAndSettle(win);
  EXPECT_EQ(engine::FindGameObject("Reward")->GetComponent<engine::Text>()->GetText(), "+75");
}

struct ResultCase {
  const char* button;
  bool win;
};
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.button; }

class ResultScreensTest : public GameScreensTest, public ::testing::WithParamInterface<ResultCase> {};

INSTANTIATE_TEST_SUITE_P(Buttons, ResultScreensTest,
                         ::testing::Values(ResultCase{"ButtonNext", true}, ResultCase{"ButtonRestart", false}));

TEST_P(ResultScreensTest, LeadsThroughTheLoadingScene) {
  game::GUIScreen* screen = GetParam().win ? static_cast<game::GUIScreen*>(gui->FoundScreen<game::ScreenWin>())
                                           : gui->FoundScreen<game::ScreenFail>();
  ShowAndSettle(screen);
  ASSERT_TRUE(Press(GetParam().button));
  app.Step();
  EXPECT_EQ(app.ActiveScene().Name(), "loading");
}

class ExtraLifeScreenTest : public GameScreensTest {
 protected:
  void SetUp() override {
    GameScreensTest::SetUp();
    offer = gui->FoundScreen<game::ScreenExtraLife>();
    offer->OnFail = [this] { ++fails; };
    offer->OnSuccessWatch = [this] { ++watches; };
    ShowAndSettle(offer);
  }

  game::ScreenExtraLife* offer = nullptr;
  int fails = 0;
  int watches = 0;
};

TEST_F(ExtraLifeScreenTest, NoThanksGivesUpAndShowsTheFailScreen) {
  ASSERT_TRUE(Press("ButtonNoThanks"));
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(watches, 0);
  EXPECT_FALSE(offer->IsShowed());
  EXPECT_TRUE(gui->FoundScreen<game::ScreenFail>()->IsShowed());
}

TEST_F(ExtraLifeScreenTest, WatchingRevivesOnceAfterTheVideo) {
  ASSERT_TRUE(Press("ButtonWatch"));
  ASSERT_TRUE(Press("ButtonWatch"));
  EXPECT_EQ(watches, 0) << "the video plays first";
  app.RunFor(game::ScreenExtraLife::PlaceholderVideoSeconds + 0.05f);
  EXPECT_EQ(watches, 1);
  EXPECT_EQ(fails, 0);
  EXPECT_FALSE(offer->IsShowed());
  EXPECT_FALSE(gui->FoundScreen<game::ScreenFail>()->IsShowed());
}

}  // namespace
