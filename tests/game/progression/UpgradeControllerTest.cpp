// Upgrades: bonus, price and maximum from the stored level, coin and video purchases, and what a
// purchase tells the rest of the game.

#include "game/progression/UpgradeController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Resources.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/progression/UpgradeConfig.h"
#include "game/services/ads/RewardedVideoController.h"
#include "tests/game/services/ScriptedAdProvider.h"
#include "tests/support/TestApp.h"

namespace {

using game::TypeUpgradeEnum;

// Plays upgrade purchases through a scene that also holds the game manager, the save data and a
// rewarded video controller fed by a scripted ad network. The tests set a balance or level in the
// save data, buy through the fixture's helper, then read back level, coins, toasts, the applied
// event and the caller's callback. A coin step is complete when the purchase call returns, while a
// video step waits for the network's reward and close events. The last test leaves the fixture
// aside and checks the shipped asset and the JSON parser.
constexpr const char* VideoId = "video";

// Speed: 0.5 per level, steps 100 coins, one video, 300 coins. Length: 0.1 per level, no steps.
game::UpgradeConfig SmallConfig() {
  game::UpgradeConfig config;
  // The 999 on the video step is a decoy: that step must be priced -1, so 999 appearing as a price
  // means the video flag was ignored. Three steps make four levels, and level 4 is the maximum
  // with no step of its own.
  config.UpgradeInformations.push_back({TypeUpgradeEnum::Speed, 0.5f, {{100, false}, {999, true}, {300, false}}});
  // With no steps, the starting level 1 is already the maximum.
  config.UpgradeInformations.push_back({TypeUpgradeEnum::Length, 0.1f, {}});
  return config;
}

class UpgradePurchaseTest : public ::testing::Test {
 protected:
  UpgradePurchaseTest() {
    app.LoadScene("menu", [this](engine::Scene& scene) {
      game::GameManager::Instance().Init(true, false, game::StateGameEnum::Menu, nullptr, 1, &runtime);
      game::DataManager::Instance();
      upgrades = scene.CreateObject("UpgradeController")->AddComponent<game::UpgradeController>();
      videos = scene.CreateObject("Videos")->AddComponent<game::RewardedVideoController>();
    });
    app.Step();  // the save data loads its (empty) record
    upgrades->Init(&config);
    videos->Init(VideoId, network);
    // Keeps every event in order, so a purchase that is announced twice shows up as two entries.
    upgrades->UpgradeApplied.Subscribe([this](TypeUpgradeEnum type) { applied.push_back(type); });
    engine::DeviceServices::Instance().SetToastHook([this](const std::string& text) { toasts.push_back(text); });
  }

  static game::DataManager& Data() { return game::DataManager::Instance(); }
  // Passes on the controller's answer. For a video step true means only that the request was made,
  // so the level may still be unchanged. The counter goes up when a purchase completes, not when
  // it is refused or skipped.
  bool Buy(TypeUpgradeEnum type = TypeUpgradeEnum::Speed) {
    return upgrades->LevelUpUpgrade(type, [this] { ++refreshed; });
  }
  // Plays a video to its end: the reward comes first, then the close. A close on its own counts as
  // a skip.
  void FinishVideo() {
    network->RewardedVideoReceivedReward.Invoke(VideoId);
    network->RewardedVideoClosed.Invoke(VideoId);
  }

  test::TestApp app;
  game::RuntimeConsoleConfig runtime;
  game::UpgradeConfig config = SmallConfig();
  std::shared_ptr<test::ScriptedAdProvider> network = std::make_shared<test::ScriptedAdProvider>();
  game::UpgradeController* upgrades = nullptr;
  game::RewardedVideoController* videos = nullptr;
  std::vector<TypeUpgradeEnum> applied;
  std::vector<std::string> toasts;
  int refreshed = 0;
};

TEST_F(UpgradePurchaseTest, AFreshSaveStartsAtLevelOneAndAnEmptyStepListIsAtItsMaximum) {
  EXPECT_EQ(Data().GetLevelUpgrade(TypeUpgradeEnum::Speed), 1);
  // The value is the level times the amount per level: 1 × 0.5 here, and 1 × 0.1 for Length below.
  EXPECT_FLOAT_EQ(upgrades->GetValue(TypeUpgradeEnum::Speed), 0.5f);
  EXPECT_EQ(upgrades->GetCostUpgrade(TypeUpgradeEnum::Speed), 100);
  EXPECT_FALSE(upgrades->IsMaxLevel(TypeUpgradeEnum::Speed));
  EXPECT_TRUE(upgrades->IsMaxLevel(TypeUpgradeEnum::Length));
  EXPECT_FLOAT_EQ(upgrades->GetValue(TypeUpgradeEnum::Length), 0.1f);
  EXPECT_FALSE(Buy(TypeUpgradeEnum::Length));
}

TEST_F(UpgradePurchaseTest, EveryStepInTurnUpToTheMaximum) {
  // The coin steps need 100 + 300, so 600 coins are left over and the refusal at the end can come
  // only from the maximum, not from an empty purse.
  Data().SetMoney(1000);
  struct Step {
    int level;
    int price;  // -1: a video
    float value;
  };
  // Each row is the state before its purchase. Level 2 is worth 2 × 0.5 = 1.0 and is left by a
  // video, hence the price of -1.
  const Step steps[] = {{1, 100, 0.5f}, {2, -1, 1.0f}, {3, 300, 1.5f}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.level);
    EXPECT_EQ(Data().GetLevelUpgrade(TypeUpgradeEnum::Speed), step.level);
    EXPECT_FLOAT_EQ(upgrades->GetValue(TypeUpgradeEnum::Speed), step.value);
    // Stops the test on a wrong price, because the rest of the pass chooses between coins and
    // video by the expected one.
    ASSERT_EQ(upgrades->GetCostUpgrade(TypeUpgradeEnum::Speed), step.price) << "a video step ignores its Cost";
    network->LoadVideo(VideoId);
    ASSERT_TRUE(Buy());
    // A coin step has already raised the level when Buy returns. The video step needs its reward
    // now, or the next pass would still read level 2.
    if (step.price == -1) FinishVideo();
  }
  EXPECT_TRUE(upgrades->IsMaxLevel(TypeUpgradeEnum::Speed));
  // Three steps bought on top of the starting level give level 4, so 4 × 0.5 = 2.0.
  EXPECT_FLOAT_EQ(upgrades->GetValue(TypeUpgradeEnum::Speed), 0.5f * 4);
  EXPECT_EQ(Data().Money(), 1000 - 100 - 300);
  EXPECT_FALSE(Buy()) << "nothing is bought past the maximum";
  EXPECT_EQ(Data().Money(), 600);
  EXPECT_EQ(Data().GetLevelUpgrade(TypeUpgradeEnum::Speed), 4);
}

TEST_F(UpgradePurchaseTest, ABalanceEqualToThePriceBuysAndOneCoinLessShowsTheToastAndChangesNothing) {
  // The pair 99 and 100 fixes the comparison: the balance must be at least the price, and it need
  // not be above it.
  Data().SetMoney(99);
  EXPECT_FALSE(Buy());
  EXPECT_EQ(Data().Money(), 99);
  EXPECT_EQ(Data().GetLevelUpgrade(TypeUpgradeEnum::Speed), 1);
  // Looks the text up by its key, so rewording the message does not break the test.
  EXPECT_EQ(toasts, std::vector<std::string>{game::DLocalizationManager::Instance().GetLocalText("message_not_enough_money")});
  EXPECT_TRUE(applied.empty());
  EXPECT_EQ(refreshed, 0);

  Data().SetMoney(100);
  EXPECT_TRUE(Buy());
  EXPECT_EQ(Data().Money(), 0);
  EXPECT_EQ(Data().GetLevelUpgrade(TypeUpgradeEnum::Speed), 2);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(applied, std::vector<TypeUpgradeEnum>{TypeUpgradeEnum::Speed});
}

TEST_F(UpgradePurchaseTest, AVideoStepRisesOnlyWhenTheVideoIsFinishedAndThenOnce) {
  Data().SetMoney(100);
  ASSERT_TRUE(Buy());  // to the video step
  // The coin purchase above has already filled both records; emptying them leaves only what the
  // video step adds.
  applied.clear();
  refreshed = 0;

  EXPECT_TRUE(Buy()) << "no video loaded: the request is made and fails";
  network->LoadVideo(VideoId);
  EXPECT_TRUE(Buy());
  // A close without a reward ends the request with no level gained, and the next attempt needs a
  // newly loaded video.
  network->RewardedVideoClosed.Invoke(VideoId);  // skipped
  network->LoadVideo(VideoId);
  EXPECT_TRUE(Buy());
  EXPECT_EQ(Data().GetLevelUpgrade(TypeUpgradeEnum::Speed), 2) << "true comes before the video has played";
  EXPECT_TRUE(applied.empty());

  // Three requests were made, but one finished video raises the level once. Neither the failed
  // request nor the skipped one may leave a callback behind that would fire here as well.
  FinishVideo();
  EXPECT_EQ(Data().GetLevelUpgrade(TypeUpgradeEnum::Speed), 3);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(applied, std::vector<TypeUpgradeEnum>{TypeUpgradeEnum::Speed});
  EXPECT_EQ(Data().Money(), 0) << "a video step costs no coins";
}

TEST_F(UpgradePurchaseTest, WithAdsSwitchedOffAVideoStepShowsAndCostsOneHundredCoins) {
  Data().SetMoney(100);
  ASSERT_TRUE(Buy());
  // The game manager was given this object's address in the fixture, so the change counts from the
  // next call without another Init.
  runtime.DisableAds = true;
  // The offer says what the button sells at this moment, while GetCostUpgrade describes the
  // configured step. The two therefore differ here: 100 coins against -1.
  const game::UpgradeController::Offer offer = upgrades->GetOffer(TypeUpgradeEnum::Speed);
  EXPECT_FALSE(offer.isVideo);
  EXPECT_EQ(offer.price, game::UpgradeController::PriceWithoutAds);
  EXPECT_EQ(upgrades->GetCostUpgrade(TypeUpgradeEnum::Speed), -1) << "the step itself is still a video step";

  EXPECT_FALSE(Buy()) << "no coins left";
  Data().SetMoney(100);
  EXPECT_TRUE(Buy());
  EXPECT_EQ(Data().Money(), 0);
  EXPECT_EQ(Data().GetLevelUpgrade(TypeUpgradeEnum::Speed), 3);
  EXPECT_TRUE(network->shownVideos.empty());
}

TEST_F(UpgradePurchaseTest, TheButtonOfferFollowsTheStoredLevel) {
  struct Case {
    int level;
    game::UpgradeController::Offer expected;
  };
  // The expected values are level, at maximum, video and price. A video step and the maximum both
  // have price 0, so a button has to look at the flags before it shows the price.
  const Case cases[] = {{1, {1, false, false, 100}}, {2, {2, false, true, 0}}, {4, {4, true, false, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Writes the level straight into the stored record, with no purchase in between, so the offer
    // must be worked out from the save on each call.
    Data().GetInfoUpgrade(TypeUpgradeEnum::Speed).Level = c.level;
    const game::UpgradeController::Offer offer = upgrades->GetOffer(TypeUpgradeEnum::Speed);
    EXPECT_EQ(offer.level, c.expected.level);
    EXPECT_EQ(offer.isMaxLevel, c.expected.isMaxLevel);
    EXPECT_EQ(offer.isVideo, c.expected.isVideo);
    EXPECT_EQ(offer.price, c.expected.price);
  }
}

TEST(UpgradeConfigAssetTest, TheShippedAssetPricesBothUpgradesAndAMissingTypeIsRefused) {
  test::TestApp app;
  const auto& shipped = engine::Resources::Load<game::UpgradeConfig>(game::UpgradeConfig::AssetName);
  for (TypeUpgradeEnum type : {TypeUpgradeEnum::Speed, TypeUpgradeEnum::Length}) {
    const game::UpgradeInfo* info = shipped.Find(type);
    // Has to stop the test on null, since the next lines read through the pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_GT(info->AddValue, 0);
    EXPECT_GT(info->MaxLevel(), 0);
  }
  game::UpgradeConfig broken;
  // One entry, and without a list of steps. The parser must answer with an exception instead of
  // filling the gaps with defaults.
  const auto json = nlohmann::json::parse(R"({"_upgradeInformations": [{"_typeUpgrade": 0, "_addValue": 1}]})");
  EXPECT_THROW(from_json(json, broken), nlohmann::json::exception);
}

}  // namespace
