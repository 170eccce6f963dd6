// The prize wheel's timer, its draw and the reminder it leaves when used.

#include "game/progression/RouletteController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/RouletteConfig.h"
#include "game/progression/save/PrefsKeys.h"
#include "game/services/NotificationsController.h"
#include "tests/support/TestApp.h"

namespace {

using std::chrono::seconds;

constexpr int32_t Cooldown = 3600;

struct Report {
  int64_t remaining;
  bool ready;
};

class RouletteControllerTest : public ::testing::Test {
 protected:
  RouletteControllerTest() {
    engine::DeviceServices::Instance().SetClock([this] { return utcNow; });
    config.Rewards = {{50, 1}, {100, 1}, {200, 1}, {500, 1}};
    app.LoadScene("menu", [this](engine::Scene& scene) {
      wheel = scene.CreateObject("RouletteController")->AddComponent<game::RouletteController>();
      wheel->SetAddOpenSecond(Cooldown);
      // Subscribed before any Init, so the report that Init or OnRouletteSuccess sends at once is
      // caught as well as those from later ticks.
      wheel->OnTimerAction.Subscribe([this](seconds remaining, bool ready) { reports.push_back({remaining.count(), ready}); });
    });
  }

  static int64_t LocalNow() { return engine::DeviceServices::Instance().LocalNow(); }
  static const std::vector<engine::LocalNotification>& Reminders() { return engine::DeviceServices::Instance().Scheduled(); }
  const Report& Last() const { return reports.back(); }

  test::TestApp app;
  int64_t utcNow = 1'750'000'000;
  game::RouletteConfig config;
  game::RouletteController* wheel = nullptr;
  std::vector<Report> reports;
};

TEST_F(RouletteControllerTest, TheFirstStartIsReadyAtOnceAndSchedulesNoReminder) {
  ASSERT_FALSE(engine::Prefs::HasKey(game::PrefsKeys::NextRouletteTime));
  wheel->Init(&config);
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(Last().ready);
  EXPECT_EQ(Last().remaining, 0);
  // With no stored time the first start writes the present local time as the next opening, which
  // is why 0 seconds remain. The wheel is ready at exactly 0, not just below it.
  EXPECT_EQ(engine::Prefs::GetString(game::PrefsKeys::NextRouletteTime), std::to_string(LocalNow()));
  app.RunFor(2.0f);
  EXPECT_TRUE(wheel->RoulettePrepare());
  EXPECT_TRUE(Reminders().empty());
}

TEST_F(RouletteControllerTest, AfterUseTheListenersHearTheFullCooldownAtOnceThenEveryHalfSecondLess) {
  wheel->Init(&config);
  // Stops partway into a timer period, so that the single report expected below comes from
  // OnRouletteSuccess itself and not from a tick.
  app.RunFor(0.6f);
  reports.clear();
  wheel->OnRouletteSuccess();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(Last().remaining, Cooldown);
  EXPECT_FALSE(Last().ready);

  reports.clear();
  // Each half second of frame time is paired with one second on the clock. Remaining time is
  // counted in whole seconds, so if both moved by half a second, two neighbouring reports could
  // show the same number and the strict comparison would fail.
  for (int tick = 1; tick <= 4; ++tick) {
    utcNow += 1;
    app.RunFor(game::RouletteController::TimerPeriod);
  }
  ASSERT_EQ(reports.size(), 4u) << "one report every half second of real time";
  for (size_t i = 1; i < reports.size(); ++i) EXPECT_LT(reports[i].remaining, reports[i - 1].remaining);
  EXPECT_FALSE(Last().ready);

  utcNow += Cooldown;  // the clock moves past the stored time
  app.RunFor(0.5f);
  // The clock has moved 4 + 3600 seconds since the wheel was used, past the opening, so the check
  // allows a negative count.
  EXPECT_LE(Last().remaining, 0);
  EXPECT_TRUE(Last().ready);
  EXPECT_TRUE(wheel->RoulettePrepare());
}

TEST_F(RouletteControllerTest, TheStoredTimeSurvivesARestartAndTheReadyFlagDoesNot) {
  engine::Prefs::SetString(game::PrefsKeys::NextRouletteTime, std::to_string(LocalNow() + 120));
  wheel->Init(&config);
  EXPECT_FALSE(Last().ready);
  EXPECT_EQ(Last().remaining, 120);
  // 119 of the 120 seconds leave one to go, so the wheel must refuse; one more second brings the
  // count to 0 and it opens.
  utcNow += 119;
  app.RunFor(0.5f);
  EXPECT_FALSE(wheel->RoulettePrepare());
  utcNow += 1;
  app.RunFor(0.5f);
  EXPECT_TRUE(wheel->RoulettePrepare());
  wheel->Init(&config);
  EXPECT_TRUE(Last().ready) << "the routine sets the flag again as soon as it starts";
}

class UnparsableStoredTimeTest : public RouletteControllerTest, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Texts, UnparsableStoredTimeTest, ::testing::Values("", "soon", "17500000000x", " 12", "1e9"));

// A text that is not wholly a number is taken as time 0, so the count is 0 minus the present time,
// far below zero. A missing key differs, as it gives exactly 0. Reading just the leading digits of
// 17500000000x would give a time far ahead and a wheel that is not ready.
TEST_P(UnparsableStoredTimeTest, CountsAsZeroSoTheWheelIsReady) {
  engine::Prefs::SetString(game::PrefsKeys::NextRouletteTime, GetParam());
  wheel->Init(&config);
  EXPECT_TRUE(Last().ready);
  EXPECT_LT(Last().remaining, 0);
}

TEST_F(RouletteControllerTest, GetTimerBeforeInitStartsAFullCooldown) {
  wheel->GetTimer();
  EXPECT_EQ(Last().remaining, Cooldown);
  EXPECT_FALSE(Last().ready);
}

struct DrawCase {
  std::vector<float> weights;
  std::vector<int32_t> offered;
  std::vector<double> shares;  // expected share of each segment index
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.weights.size() << " segments, " << c.offered.size() << " offered"; }

class RouletteDrawTest : public RouletteControllerTest, public ::testing::WithParamInterface<DrawCase> {};

INSTANTIATE_TEST_SUITE_P(Weights, RouletteDrawTest,
                         ::testing::Values(
                             // A weight of 0 never wins while another segment has weight, even on the first index.
                             DrawCase{{0, 1, 3}, {0, 1, 2}, {0, 0.25, 0.75}},
                             // The second spin: the segment won first is not offered and so never wins.
                             DrawCase{{2, 1, 1, 4}, {0, 1, 3}, {2.0 / 7, 1.0 / 7, 0, 4.0 / 7}}, DrawCase{{1, 1}, {1}, {0, 1}}));

TEST_P(RouletteDrawTest, EachOfferedSegmentWinsByItsShareOfTheWeightsStillInPlay) {
  config.Rewards.clear();
  for (float weight : GetParam().weights) config.Rewards.push_back({100, weight});
  wheel->Init(&config);
  engine::Random::Seed(7);
  constexpr int Draws = 4000;
  std::vector<int> wins(config.Rewards.size(), 0);
  for (int draw = 0; draw < Draws; ++draw) {
    const int32_t index = wheel->GenerateIdUnlock(GetParam().offered);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int32_t>(wins.size()));
    ++wins[static_cast<size_t>(index)];
  }
  for (size_t i = 0; i < wins.size(); ++i) {
    const double share = GetParam().shares[i];
    // A share of 0 needs an exact check: the tolerance of 0.03 would let 120 of the 4000 draws go
    // to a segment that must not win.
    if (share == 0) {
      EXPECT_EQ(wins[i], 0) << "segment " << i;
    } else {
      EXPECT_NEAR(static_cast<double>(wins[i]) / Draws, share, 0.03) << "segment " << i;
    }
  }
  // With nothing offered the result is -1, so a caller must test for it before using the result as
  // an index.
  EXPECT_EQ(wheel->GenerateIdUnlock({}), -1);
}

TEST_F(RouletteControllerTest, UsingTheWheelTwiceLeavesOneTwelveHourlyReminderForTheLaterOpening) {
  wheel->Init(&config);
  wheel->OnRouletteSuccess();
  utcNow += 5000;
  wheel->OnRouletteSuccess();
  ASSERT_EQ(Reminders().size(), 1u);
  const engine::LocalNotification& reminder = Reminders()[0];
  // The reminder is set in UTC, unlike the stored opening time, which is compared with LocalNow.
  EXPECT_EQ(reminder.fireTime, utcNow + Cooldown);
  EXPECT_EQ(reminder.repeatHours, 12);
  EXPECT_EQ(reminder.channel, "arena_reminders");
  EXPECT_EQ(reminder.title, "Blade Isle");
  EXPECT_EQ(reminder.smallIcon, "icon_small");
  EXPECT_EQ(reminder.largeIcon, "icon_big");
  const engine::NotificationChannel* channel = engine::DeviceServices::Instance().FindChannel("arena_reminders");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "Default Channel");
  EXPECT_EQ(channel->importance, 4);
}

TEST_F(RouletteControllerTest, TheReminderKeepsTheLanguageItWasScheduledIn) {
  game::DLocalizationManager& dictionary = game::DLocalizationManager::Instance();
  dictionary.runtimeLanguageDefinition = false;
  dictionary.ChangeLanguage("RU");
  const std::string russian = dictionary.GetLocalText("title_push");
  wheel->Init(&config);
  wheel->OnRouletteSuccess();
  dictionary.ChangeLanguage("EN");
  // Without different texts in the two languages the last check would pass whichever one the
  // reminder held.
  ASSERT_NE(russian, dictionary.GetLocalText("title_push"));
  ASSERT_EQ(Reminders().size(), 1u);
  EXPECT_EQ(Reminders()[0].text, russian);
}

}  // namespace
