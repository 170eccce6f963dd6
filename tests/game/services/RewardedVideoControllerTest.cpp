// Rewarded videos: the three results, their toasts, the reload after each video, and that a
// result reaches only the request it belongs to.

#include "game/services/ads/RewardedVideoController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/platform/DeviceServices.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/localization/DLocalizationManager.h"
#include "game/services/ads/AdsController.h"
#include "tests/game/services/ScriptedAdProvider.h"
#include "tests/support/TestApp.h"

namespace {

// The unit id that the controller must take from the ads set-up. The tests raise network events
// with it, and the last event test uses a different id to show that the match matters.
constexpr const char* VideoId = "Incentivized";

// The ads object on a scripted network, with every callback and toast counted.
class RewardedVideoFlowTest : public ::testing::Test {
 protected:
  // Builds the scene, runs one frame and only then reads the controller's instance. By that point
  // the first video request has been made, so every test starts with a request count of 1 for this
  // unit and no video ready.
  RewardedVideoFlowTest() {
    app.LoadScene("ads", [this](engine::Scene& scene) {
      ads = scene.CreateObject("AdsController")->AddComponent<game::AdsController>();
      // The scripted network goes in before the first step. Set later, it would miss the request
      // made at start-up and the counts of 1 and 2 below would be wrong.
      ads->SetProvider(network);
    });
    app.Step();
    engine::DeviceServices::Instance().SetToastHook([this](const std::string& text) { toasts.push_back(text); });
    videos = game::RewardedVideoController::Instance();
  }

  // Each callback raises its own counter, so a test can tell a missing result from a doubled one
  // and sums such as succeeded + skipped show how many results came in.
  void Show() {
    videos->ShowRewardedVideo([this] { ++succeeded; }, [this] { ++failed; }, [this] { ++skipped; });
  }
  static std::string Text(const char* key) { return game::DLocalizationManager::Instance().GetLocalText(key); }

  test::TestApp app;
  // Shared with the ads object, while the test keeps its own pointer to raise events and read the
  // recorded calls.
  std::shared_ptr<test::ScriptedAdProvider> network = std::make_shared<test::ScriptedAdProvider>();
  game::AdsController* ads = nullptr;
  game::RewardedVideoController* videos = nullptr;
  std::vector<std::string> toasts;
  int succeeded = 0, failed = 0, skipped = 0;
};

TEST_F(RewardedVideoFlowTest, TheAdsControllerStartsItWithTheRewardedUnitAndTheFirstVideoIsRequested) {
  ASSERT_NE(videos, nullptr);
  EXPECT_EQ(videos->Id(), VideoId);
  EXPECT_EQ(network->videoRequests[VideoId], 1);
}

TEST_F(RewardedVideoFlowTest, WithNoVideoLoadedTheRequestFailsAtOnceWithTheErrorToast) {
  // No LoadVideo came before, so the network reports the unit as not ready. The request must end
  // inside this call, without a step.
  Show();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_TRUE(network->shownVideos.empty());
  EXPECT_EQ(toasts, std::vector<std::string>{Text("video_error")});
  EXPECT_FALSE(videos->IsWaitingForResult());
}

TEST_F(RewardedVideoFlowTest, AWatchedVideoGrantsOnceEvenWhenTheRewardIsReportedTwiceAndLoadsTheNext) {
  network->LoadVideo(VideoId);
  Show();
  ASSERT_EQ(network->shownVideos.size(), 1u);
  network->RewardedVideoReceivedReward.Invoke(VideoId);
  network->RewardedVideoReceivedReward.Invoke(VideoId);
  network->RewardedVideoClosed.Invoke(VideoId);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(skipped, 0) << "the close after a reward is no skip";
  EXPECT_TRUE(toasts.empty());
  // One request at start-up plus one after this video makes 2. The doubled reward must not add a
  // third.
  EXPECT_EQ(network->videoRequests[VideoId], 2);
  // No step runs between the events and this check, so game time has not moved and the two values
  // can be equal.
  EXPECT_FLOAT_EQ(ads->LastShowingTime(), engine::Time::GameTime()) << "a finished video restarts the ad interval";
}

TEST_F(RewardedVideoFlowTest, AVideoClosedEarlyIsASkipWithItsToastAndLoadsTheNext) {
  network->LoadVideo(VideoId);
  Show();
  // A close with no reward before it is what makes the video a skip.
  network->RewardedVideoClosed.Invoke(VideoId);
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(succeeded + failed, 0);
  EXPECT_EQ(toasts, std::vector<std::string>{Text("video_skipped")});
  EXPECT_EQ(network->videoRequests[VideoId], 2);
  EXPECT_TRUE(std::isinf(ads->LastShowingTime())) << "only a finished video counts as an ad shown";
}

TEST_F(RewardedVideoFlowTest, APlaybackFailureFailsTheRequestAndItsCloseIsNoSecondResult) {
  network->LoadVideo(VideoId);
  Show();
  // The failure already ends the request. The close that follows must neither call the skip
  // callback nor add a second toast.
  network->RewardedVideoFailedToPlay.Invoke(VideoId, "decoder");
  network->RewardedVideoClosed.Invoke(VideoId);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(skipped, 0);
  EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(RewardedVideoFlowTest, AFailedBackgroundReloadNeverReachesTheRequestThatAlreadyEnded) {
  // Both passes share one fixture, so the counters and toasts are cleared at the top of each.
  for (const bool finished : {true, false}) {
    SCOPED_TRACE(finished ? "after a finished video" : "after a skipped video");
    succeeded = failed = skipped = 0;
    toasts.clear();
    // Needed in each pass, because showing a video takes it out of the ready set.
    network->LoadVideo(VideoId);
    Show();
    if (finished) network->RewardedVideoReceivedReward.Invoke(VideoId);
    network->RewardedVideoClosed.Invoke(VideoId);
    network->RewardedVideoFailed.Invoke(VideoId, "no fill");  // the reload that the close asked for
    EXPECT_EQ(failed, 0);
    // One result per pass: 1 + 0 after the finished video, 0 + 1 after the skipped one.
    EXPECT_EQ(succeeded + skipped, 1);
    EXPECT_EQ(toasts.size(), finished ? 0u : 1u);
    EXPECT_FALSE(videos->IsWaitingForResult());
  }
}

TEST_F(RewardedVideoFlowTest, EventsOfAnotherUnitAreIgnored) {
  network->LoadVideo(VideoId);
  Show();
  // The video of the awaited unit is still open here, so the request has to stay pending after
  // both foreign events.
  network->RewardedVideoReceivedReward.Invoke("OtherUnit");
  network->RewardedVideoClosed.Invoke("OtherUnit");
  EXPECT_EQ(succeeded + failed + skipped, 0);
  EXPECT_TRUE(videos->IsWaitingForResult());
}

TEST_F(RewardedVideoFlowTest, ASecondControllerDestroysItselfAndTheFirstStaysTheInstance) {
  engine::CreateGameObject("More")->AddComponent<game::RewardedVideoController>();
  // The duplicate is gone after this frame, which is why the count of 1 is checked after the step
  // and not before it.
  app.Step();
  EXPECT_EQ(game::RewardedVideoController::Instance(), videos);
  EXPECT_EQ(engine::FindObjectsOfType<game::RewardedVideoController>().size(), 1u);
}

}  // namespace
