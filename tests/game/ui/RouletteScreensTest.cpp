// The prize wheel's screens in the game scene: the spin and its payout, the second spin for a
// video, the double-reward offer and the cooldown that closing them starts.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/DeviceServices.h"
#include "engine/scene/GameObject.h"
#include "game/progression/DataManager.h"
#include "game/progression/RouletteConfig.h"
#include "game/progression/RouletteController.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/session/SwordsGame.h"
#include "game/ui/screens/ScreenDoubleReward.h"
#include "game/ui/screens/ScreenRoulette.h"
#include "game/ui/widgets/RouletteItem.h"
#include "tests/game/ui/GameSceneScreens.h"

namespace {

// The placeholder video's button for a video watched to the end.
constexpr const char* FinishVideo = "CloseButton";
// From the show until the highlight stops: 0.6 s of lead-in and ten hops 0.3 s apart. Each wait
// ends on the first frame past its time, so the whole may run late by a frame per wait.
constexpr float SpinSeconds = 3.3f;
constexpr float SpinLateness = 12.0f / 60.0f;

class RouletteScreenTest : public test::GameSceneScreensTest {
 protected:
  void SetUp() override {
    GameSceneScreensTest::SetUp();
    // The cooldown is read off the wall clock; held still, a second that ticks between the close
    // and the reads after it cannot make them disagree by one.
    engine::DeviceServices& device = engine::DeviceServices::Instance();
    device.SetClock([frozen = device.Now()] { return frozen; });
    data = &game::DataManager::Instance();
    data->SetMoney(0);
    wheel = Screen<game::ScreenRoulette>();
    offer = Screen<game::ScreenDoubleReward>();
    controller = game::SwordsGame::Instance().RouletteController();
    quests = game::SwordsGame::Instance().DailyQuestManager();
    // One coin quest that no prize completes, in place of the drawn set.
    data->PlayerData().DailyQuestInfoObject.info = {{game::DailyQuestType::GetMoney, 0, 1'000'000, false, false}};
    quests->Init(quests->ConfigDailyQuests());
    ASSERT_TRUE(Press("ButtonRoulette"));
    shownAt = app.Time().realTime;
  }
  // Runs until the highlight stops; answers the seconds since the wheel was opened.
  double SpinToTheEnd() {
    app.Step(2);
    EXPECT_TRUE(app.StepUntil([&] { return !wheel->IsSpinning(); }, 600));
    return app.Time().realTime - shownAt;
  }
  static bool Shown(const char* name) { return engine::FindGameObject(name) != nullptr; }
  std::vector<game::RouletteItem*> Segments() const { return engine::FindObjectsOfType<game::RouletteItem>(true); }
  // The coins the daily coin quest has counted.
  int QuestCoins() const { return quests->DailyQuests().at(0).CurrProgress(); }
  // The segment that is highlighted; nullptr when none or more than one is.
  game::RouletteItem* Highlighted() const {
    game::RouletteItem* found = nullptr;
    for (game::RouletteItem* item : Segments()) {
      if (!item->IsSelected() || !item->GetGameObject().ActiveSelf()) continue;
      if (found) return nullptr;
      found = item;
    }
    return found;
  }

  game::DataManager* data = nullptr;
  game::ScreenRoulette* wheel = nullptr;
  game::ScreenDoubleReward* offer = nullptr;
  game::RouletteController* controller = nullptr;
  game::DailyQuestManager* quests = nullptr;
  double shownAt = 0;
};

TEST_F(RouletteScreenTest, TheSegmentsShowTheirPrizesAroundTheWheel) {
  app.Step(2);
  const auto& rewards = controller->RouletteConfig()->Rewards;
  ASSERT_EQ(Segments().size(), rewards.size());
  for (size_t k = 0; k < rewards.size(); ++k) {
    EXPECT_EQ(TextOf(("Segment" + std::to_string(k)).c_str()), std::to_string(rewards[k].Reward)) << k;
  }
}

TEST_F(RouletteScreenTest, TheFirstPrizeIsPaidWhenTheHighlightStopsBeforeAnyButtonShows) {
  app.RunFor(SpinSeconds - 0.2f);
  EXPECT_TRUE(wheel->IsSpinning());
  EXPECT_EQ(data->Money(), 0);
  EXPECT_FALSE(Shown("ButtonMoreGifts"));
  const double spin = SpinToTheEnd();
  EXPECT_GE(spin, SpinSeconds);
  EXPECT_LE(spin, SpinSeconds + SpinLateness);
  ASSERT_NE(Highlighted(), nullptr);
  EXPECT_EQ(Highlighted()->Reward(), wheel->LastPrize());
  EXPECT_GT(wheel->LastPrize(), 0);
  EXPECT_EQ(data->Money(), wheel->LastPrize()) << "paid at once";
  EXPECT_EQ(QuestCoins(), wheel->LastPrize()) << "and counted by the coin quest";
  EXPECT_TRUE(Shown("ButtonMoreGifts"));
  EXPECT_FALSE(Shown("ButtonRouletteNo"));
  app.RunFor(game::ScreenRoulette::NoButtonDelay + 0.05f);
  EXPECT_TRUE(Shown("ButtonRouletteNo"));
  EXPECT_EQ(data->Money(), wheel->LastPrize()) << "paid once";
}

TEST_F(RouletteScreenTest, DecliningOffersTheFirstPrizeAgainOverTheWheelAndClosingBothStartsTheCooldown) {
  SpinToTheEnd();
  const int32_t prize = wheel->LastPrize();
  app.RunFor(game::ScreenRoulette::NoButtonDelay + 0.05f);
  ASSERT_TRUE(Press("ButtonRouletteNo"));
  app.Step(2);
  EXPECT_TRUE(offer->IsShowed());
  EXPECT_TRUE(wheel->IsShowed()) << "the wheel stays under the offer";
  EXPECT_EQ(offer->CurrentReward(), prize);
  EXPECT_EQ(TextOf("DoubleReward"), std::to_string(prize));
  EXPECT_TRUE(controller->RoulettePrepare()) << "no cooldown while the wheel is open";

  app.RunFor(game::ScreenDoubleReward::NoButtonDelay + 0.05f);
  ASSERT_TRUE(Press("ButtonNoDouble"));
  EXPECT_FALSE(offer->IsShowed());
  EXPECT_FALSE(wheel->IsShowed());
  EXPECT_EQ(data->Money(), prize);
  EXPECT_FALSE(controller->RoulettePrepare());
  EXPECT_EQ(controller->Remaining().count(), controller->AddOpenSecond());
  app.RunFor(0.6f);
  EXPECT_EQ(TextOf("ButtonRoulette"), game::ScreenMenu::FormatRouletteTime(controller->Remaining()));
  EXPECT_FALSE(Ui().FindButton("ButtonRoulette")->Interactable());
}

TEST_F(RouletteScreenTest, ASecondSpinForAVideoLeavesTheFirstSegmentOutAndOffersTheSecondPrizeAtOnce) {
  SpinToTheEnd();
  game::RouletteItem* first = Highlighted();
  ASSERT_NE(first, nullptr);
  const int32_t firstPrize = wheel->LastPrize();
  ASSERT_TRUE(Press("ButtonMoreGifts"));
  ASSERT_TRUE(Press(FinishVideo));
  EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "the segment won first is hidden";
  EXPECT_FALSE(Shown("ButtonMoreGifts"));
  app.RunFor(game::ScreenRoulette::NoButtonDelay + 0.05f);
  EXPECT_FALSE(Shown("ButtonRouletteNo")) << "the first spin's decline button was called off";

  SpinToTheEnd();
  ASSERT_NE(Highlighted(), nullptr);
  EXPECT_NE(Highlighted(), first);
  const int32_t secondPrize = wheel->LastPrize();
  EXPECT_EQ(data->Money(), firstPrize + secondPrize);
  app.Step(2);
  EXPECT_TRUE(offer->IsShowed());
  EXPECT_EQ(offer->CurrentReward(), secondPrize);
  EXPECT_FALSE(Shown("ButtonNoDouble")) << "the offer's own decline waits";
  app.RunFor(game::ScreenDoubleReward::NoButtonDelay + 0.05f);
  EXPECT_TRUE(Shown("ButtonNoDouble"));
}

TEST_F(RouletteScreenTest, AWatchedDoubleRewardVideoPaysThePrizeASecondTimeAndClosesTheWheel) {
  SpinToTheEnd();
  const int32_t prize = wheel->LastPrize();
  app.RunFor(game::ScreenRoulette::NoButtonDelay + 0.05f);
  ASSERT_TRUE(Press("ButtonRouletteNo"));
  app.Step(2);
  ASSERT_TRUE(Press("ButtonDouble"));
  ASSERT_TRUE(Press(FinishVideo));
  EXPECT_EQ(data->Money(), 2 * prize);
  EXPECT_EQ(QuestCoins(), 2 * prize) << "the second payout is reported too";
  EXPECT_FALSE(offer->IsShowed());
  EXPECT_FALSE(wheel->IsShowed());
  EXPECT_FALSE(controller->RoulettePrepare());
}

TEST_F(RouletteScreenTest, FailedVideosChangeNothing) {
  SpinToTheEnd();
  const int32_t prize = wheel->LastPrize();
  ASSERT_TRUE(Press("ButtonMoreGifts"));
  AbandonVideo();
  EXPECT_FALSE(wheel->IsSpinning());
  for (game::RouletteItem* item : Segments()) EXPECT_TRUE(item->GetGameObject().ActiveSelf());
  app.RunFor(game::ScreenRoulette::NoButtonDelay + 0.05f);
  ASSERT_TRUE(Press("ButtonRouletteNo")) << "the player can still decline";
  app.Step(2);
  ASSERT_TRUE(Press("ButtonDouble"));
  AbandonVideo();
  app.Step(2);
  EXPECT_TRUE(offer->IsShowed()) << "the offer stays for another try";
  EXPECT_EQ(data->Money(), prize);
}

}  // namespace
