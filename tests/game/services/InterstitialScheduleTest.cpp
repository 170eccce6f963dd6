// The full-screen ads of the game scene's menu on the placeholder network: none on the very
// first menu, the start ad on the first menu of a later run, the in-game ad on later menus but
// never within the interval, and the placeholder freezing the game until it is closed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/content/GameSceneBuilder.h"
#include "game/core/GameManager.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/FakeAdsPanel.h"
#include "game/services/ads/RewardedVideoController.h"
#include "game/session/MainMenuGame.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenMenu.h"
#include "tests/support/TestApp.h"

namespace {

class InterstitialScheduleTest : public ::testing::Test {
 protected:
  // Loads the game scene (again) and waits for its menu, where the menu flow asks for an ad.
  void OpenMenu() {
    if (!_loaded) {
      app.LoadScene("game_universal", game::BuildGameScene);
      _loaded = true;
    } else {
      game::GameManager::Instance().RestoreMenu();
      app.GetEngine().Scenes().LoadScene("game_universal");
      app.Step();
    }
    ASSERT_TRUE(app.StepUntil([] { return game::GUIController::Instance().FoundScreen<game::ScreenMenu>()->IsShown(); }, 600));
  }

  static game::AdsController& Ads() { return *game::AdsController::Instance(); }
  // The placeholder's message while an ad is up, else empty.
  static std::string AdOnScreen() {
    if (!Ads().IsFakeAdShown()) return "";
    return Ads().FakeAdevert()->FakeAdevertText()->GetText();
  }
  void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(app.GetEngine().System<engine::UiSystem>().Click(*button));
  }
  void CloseAd() { Press(Ads().FakeAdevert()->CloseButton()); }

  test::TestApp app;

 private:
  bool _loaded = false;
};

TEST_F(InterstitialScheduleTest, NoAdOnTheVeryFirstMenuThenTheInGameAdButNeverWithinTheInterval) {
  OpenMenu();
  EXPECT_EQ(AdOnScreen(), "") << "the very first menu after installation";
  EXPECT_TRUE(engine::Prefs::HasKey(game::MainMenuGame::FirstMenuKey));
  EXPECT_TRUE(Ads().IsStartShow());

  OpenMenu();
  EXPECT_EQ(AdOnScreen(), "Interstitial");
  CloseAd();

  engine::LogCapture log;
  OpenMenu();
  EXPECT_EQ(AdOnScreen(), "");
  EXPECT_TRUE(log.Contains("WAITING FOR: "));

  app.RunFor(Ads().Config().timeBetweenAds);
  OpenMenu();
  EXPECT_EQ(AdOnScreen(), "Interstitial") << "the in-game unit is loaded again after each show";
}

TEST_F(InterstitialScheduleTest, ALaterRunOpensWithTheStartAdWhichFreezesAndMutesTheGameUntilClosed) {
  engine::Prefs::SetInt(game::MainMenuGame::FirstMenuKey, 1);
  OpenMenu();
  ASSERT_EQ(AdOnScreen(), "InterstitialStart");
  EXPECT_FALSE(Ads().FakeAdevert()->SkippButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Ads().FakeAdevert()->CancelButton()->GetGameObject().ActiveSelf());

  const float gameTime = engine::Time::GameTime();
  app.RunFor(1);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(engine::SoundManager::Instance().ListenerVolume(), 0.0f);
  EXPECT_EQ(engine::Time::GameTime(), gameTime) << "game time stands still under the ad";

  CloseAd();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(engine::SoundManager::Instance().ListenerVolume(), 1.0f);
  EXPECT_FALSE(Ads().AdCanvas()->ActiveSelf());
  app.Step(2);
  EXPECT_GT(engine::Time::GameTime(), gameTime);
}

// A placeholder video stands in for the network's player: the caller's callbacks only, no toast,
// and the interval between full-screen ads is not its business.
TEST_F(InterstitialScheduleTest, APlaceholderVideoOffersOnlyTheCallersAnswersAndLeavesTheAdIntervalAlone) {
  OpenMenu();
  int granted = 0;
  game::RewardedVideoController::Instance()->ShowRewardedVideo([&] { ++granted; });
  ASSERT_EQ(AdOnScreen(), "Incentivized");
  EXPECT_FALSE(Ads().FakeAdevert()->SkippButton()->GetGameObject().ActiveSelf()) << "no skip callback given";
  EXPECT_FALSE(Ads().FakeAdevert()->CancelButton()->GetGameObject().ActiveSelf()) << "no failure callback given";
  CloseAd();
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(std::isinf(Ads().LastShowingTime()));

  OpenMenu();
  EXPECT_EQ(AdOnScreen(), "Interstitial") << "the finished video held off nothing";
}

TEST_F(InterstitialScheduleTest, ThePlaceholdersSkipAndCancelButtonsSkipAndFailTheVideoWithoutAToast) {
  OpenMenu();
  std::vector<std::string> toasts;
  engine::DeviceServices::Instance().SetToastHook([&](const std::string& text) { toasts.push_back(text); });
  struct Case {
    const char* button;
    int skipped, failed;
  };
  for (const Case& c : {Case{"SkippButton", 1, 0}, Case{"CancelButton", 0, 1}}) {
    SCOPED_TRACE(c.button);
    int granted = 0, skipped = 0, failed = 0;
    game::RewardedVideoController::Instance()->ShowRewardedVideo([&] { ++granted; }, [&] { ++failed; }, [&] { ++skipped; });
    ASSERT_EQ(AdOnScreen(), "Incentivized");
    Press(app.GetEngine().System<engine::UiSystem>().FindButton(c.button));
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(skipped, c.skipped);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Ads().IsFakeAdShown());
  }
  EXPECT_TRUE(toasts.empty());
}

}  // namespace
