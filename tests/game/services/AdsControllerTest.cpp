// The ads controller on a scripted network: what it requests, the banner zone's height, and
// switching ads off before the start or during the run.

#include "game/services/ads/AdsController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/progression/DataManager.h"
#include "game/services/ads/BannerBack.h"
#include "game/services/ads/BannerOffset.h"
#include "game/services/ads/TestAdsController.h"
#include "game/services/ads/UpdateBannerZone.h"
#include "game/ui/GUIController.h"
#include "tests/game/services/ScriptedAdProvider.h"
#include "tests/support/TestApp.h"

namespace {

// Runs the ads controller on a scripted network that records what it is asked for and lets a test
// fire load and show events by hand. Each test calls Start first, because the controller and zone
// pointers are null until then. Banner events go from the network through the controller to the
// banner zone, which converts the height and tells its subscribers, among them the fixture's list
// of heights and the layout components. Switching ads off, before the start or during the run,
// must stop that flow and the interstitials, while rewarded videos are still requested.
class AdsOnScriptedNetworkTest : public ::testing::Test {
 protected:
  void Start(bool disableAds = false) {
    // Set before the scene loads, because the controller decides at its start what to request.
    runtime.DisableAds = disableAds;
    app.LoadScene("ads", [this](engine::Scene& scene) {
      game::GameManager::Instance().Init(true, false, game::StateGameEnum::Menu, nullptr, 1, &runtime);
      ads = scene.CreateObject("AdsController")->AddComponent<game::AdsController>();
      // Given inside the load callback, ahead of the first step, so that the controller's opening
      // requests already reach the scripted network.
      ads->SetProvider(network);
    });
    app.Step(2);
    zone = &game::UpdateBannerZone::Instance();
    // Subscribed after the start, so the list holds later changes and not the default height the
    // zone took for itself.
    zone->OnSetAdBannerHeight.Subscribe([this](float height) { heights.push_back(height); });
  }

  test::TestApp app;
  game::RuntimeConsoleConfig runtime;
  std::shared_ptr<test::ScriptedAdProvider> network = std::make_shared<test::ScriptedAdProvider>();
  game::AdsController* ads = nullptr;
  game::UpdateBannerZone* zone = nullptr;
  std::vector<float> heights;
};

TEST_F(AdsOnScriptedNetworkTest, AtStartItRequestsTheBannerBothInterstitialsAndTheFirstVideo) {
  Start();
  EXPECT_EQ(network->bannerRequests, std::vector<std::string>{"Banner"});
  // Indexing a unit that was never requested yields 0, so a missing request shows as 0 against 1.
  EXPECT_EQ(network->interstitialRequests["Interstitial"], 1);
  EXPECT_EQ(network->interstitialRequests["InterstitialStart"], 1);
  EXPECT_EQ(network->videoRequests["Incentivized"], 1);
}

TEST_F(AdsOnScriptedNetworkTest, TheBannerZoneNeverReservesLessThanTheDefaultHeightNorMoreThanTheLargestBanner) {
  Start();
  EXPECT_FLOAT_EQ(ads->GetDefaultBannerSize(), 50) << "50 dp at the desktop's 160 dpi";
  EXPECT_FLOAT_EQ(zone->AdBannerHeight(), 50) << "the zone takes the default height when it starts";
  struct Case {
    float reportedDp, expectedPixels;
  };
  // At this density the default height and the largest banner are both 50 pixels, so the lower and
  // the upper limit meet: 80 is cut to 50, 20 is raised to 50, and 50 passes unchanged.
  for (const Case& c : {Case{80, 50}, Case{20, 50}, Case{50, 50}}) {
    network->BannerLoaded.Invoke(c.reportedDp);
    EXPECT_FLOAT_EQ(zone->AdBannerHeight(), c.expectedPixels) << c.reportedDp << " dp reported";
  }
  // A height set directly is not cut to the largest banner: 120 stays, although a reported 80
  // became 50 above.
  ads->SetAdBannerHeight(120);
  EXPECT_FLOAT_EQ(ads->AdBannerHeight(), 120) << "a larger zone set by the game is kept";
}

TEST_F(AdsOnScriptedNetworkTest, WithAScreenManagerTheZoneIsInItsCanvasUnits) {
  Start();
  engine::GameObject* screens = engine::CreateUiObject("GUIController", nullptr);
  screens->AddComponent<engine::Canvas>();
  screens->AddComponent<game::GUIController>();
  // One screen pixel is now two canvas units, so the 50 pixel banner takes 50 × 2 = 100 units. The
  // size must change before the load event, which is when the height is worked out.
  engine::Input::Current().SetScreenSize({540, 960});  // half the reference resolution
  network->BannerLoaded.Invoke(50);
  EXPECT_FLOAT_EQ(zone->AdBannerHeight(), 100);
  // Subscribers get the converted height too, not the raw pixels.
  EXPECT_EQ(heights.back(), 100.0f);
}

TEST_F(AdsOnScriptedNetworkTest, InterstitialsShowOnlyWhenTheirUnitHasLoaded) {
  Start();
  engine::LogCapture log;
  // The request made at the start has not been answered yet. The refused call is not kept for
  // later either: once the unit has loaded, exactly one show is recorded.
  ads->Show(game::InterstitialType::Interstitial);
  EXPECT_TRUE(network->shownInterstitials.empty());
  EXPECT_TRUE(log.Contains("ADS: Interstitial is null or not yet loaded."));

  network->InterstitialLoaded.Invoke("InterstitialStart");
  ads->Show(game::InterstitialType::Interstitial);
  EXPECT_TRUE(network->shownInterstitials.empty()) << "the start unit's load is not the in-game unit's";

  network->InterstitialLoaded.Invoke("Interstitial");
  ads->Show(game::InterstitialType::Interstitial);
  EXPECT_EQ(network->shownInterstitials, std::vector<std::string>{"Interstitial"});
  // After this event the unit counts as not loaded until the network reports a new load, and its
  // requests go from 1 at the start to 2.
  network->InterstitialShown.Invoke("Interstitial");
  EXPECT_FALSE(ads->IsInterstitialLoaded(game::InterstitialType::Interstitial));
  EXPECT_EQ(network->interstitialRequests["Interstitial"], 2) << "requested again once shown";
}

TEST_F(AdsOnScriptedNetworkTest, WithAdsSwitchedOffNothingIsRequestedOrShownAndTheZoneKeepsItsDefault) {
  Start(/*disableAds=*/true);
  EXPECT_TRUE(network->bannerRequests.empty());
  // Tested before anything indexes this map, since indexing would add an entry and make it
  // non-empty.
  EXPECT_TRUE(network->interstitialRequests.empty());
  EXPECT_EQ(network->videoRequests["Incentivized"], 1) << "rewarded videos stay on";
  // A load that arrives anyway must not open the way: Show has to respect the switch as well as
  // the loaded state.
  network->InterstitialLoaded.Invoke("Interstitial");
  ads->Show(game::InterstitialType::Interstitial);
  EXPECT_TRUE(network->shownInterstitials.empty());
  EXPECT_FLOAT_EQ(zone->AdBannerHeight(), 50);
}

TEST_F(AdsOnScriptedNetworkTest, BuyingNoAdsDuringTheRunRemovesTheBannerAndEmptiesTheZone) {
  Start();
  // Loaded in advance, so that the Show further down is held back by the switch and not by a
  // missing ad.
  network->InterstitialLoaded.Invoke("Interstitial");
  // The controller reacts within this call; the checks below run without a step in between.
  game::DataManager::Instance().DisableAds();
  EXPECT_EQ(network->destroyedBanners, std::vector<std::string>{"Banner"});
  ASSERT_FALSE(heights.empty());
  // Switching off during the run empties the zone to 0, whereas a start with ads already off
  // leaves it at the default 50.
  EXPECT_EQ(heights.back(), 0.0f);
  EXPECT_EQ(zone->AdBannerHeight(), 0.0f);
  ads->Show(game::InterstitialType::Interstitial);
  EXPECT_TRUE(network->shownInterstitials.empty());
  network->BannerLoaded.Invoke(50);
  EXPECT_EQ(zone->AdBannerHeight(), 0.0f) << "a late banner load reserves nothing once ads are off";
}

TEST_F(AdsOnScriptedNetworkTest, BannerAwareLayoutFollowsTheZone) {
  Start();
  engine::GameObject* content = engine::CreateUiObject("Content", nullptr);
  auto* rect = content->GetComponent<engine::RectTransform>();
  // The width is not zero, so a follower that overwrote the whole size would be noticed.
  rect->SetSizeDelta({40, 0});
  content->AddComponent<game::BannerOffset>();
  engine::GameObject* back = engine::CreateUiObject("BannerBack", nullptr);
  auto* element = back->AddComponent<engine::LayoutElement>();
  back->AddComponent<game::BannerBack>();
  // The followers take the zone's present height when they start: 1.15 × 50 = 57.5, negative for
  // the content, which gives up the space, and positive for the back, which fills it.
  app.Step();
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, -1.15f * 50);
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 40) << "the horizontal offset is kept";
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 1.15f * 50);

  // Both followers change during the call itself, with no step needed.
  zone->SetAdBannerHeight(0);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 0);
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 0);

  engine::Destroy(content);
  app.Step();
  zone->SetAdBannerHeight(80);  // a destroyed follower is no longer told
  // The remaining follower still hears the change, 1.15 × 80 = 92, so one leaving does not disturb
  // the other.
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 1.15f * 80);
}

// The developer panel's buttons: each interstitial unit on demand, and one log line per result.
TEST_F(AdsOnScriptedNetworkTest, TheTestPanelShowsEitherInterstitialAndLogsEachResult) {
  Start();
  // Both units must be loaded, because the panel's buttons ask for ads that are shown only when
  // ready.
  network->InterstitialLoaded.Invoke("Interstitial");
  network->InterstitialLoaded.Invoke("InterstitialStart");
  auto* panel = engine::CreateGameObject("TestAds")->AddComponent<game::TestAdsController>();
  panel->ShowAds();
  panel->ShowAdsStart();
  panel->ShowReward();
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(network->shownInterstitials, (std::vector<std::string>{"Interstitial", "InterstitialStart"}));
  EXPECT_TRUE(network->shownVideos.empty()) << "videos are tried from the screens that offer them";

  engine::LogCapture log;
  panel->OnAnyResult();
  panel->OnSuccess();
  panel->OnFailed();
  panel->OnSkip();
  for (const char* line : {"RESULT: ANY", "RESULT: SUCCESS", "RESULT: FAILED", "RESULT: SKIP"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

}  // namespace
