// The daily quest screen of the game scene: opened from the menu, its rows, the plain and the
// tripled payout, the refresh for a video, and the stored countdown with its wall-clock catch-up.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <optional>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDateTime.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/progression/DataManager.h"
#include "game/progression/quests/ConfigDailyQuests.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/progression/save/SaveFile.h"
#include "game/session/SwordsGame.h"
#include "game/ui/screens/ScreenDailyQuest.h"
#include "tests/game/ui/GameSceneScreens.h"

namespace {

using game::DailyQuestInfo;
using game::DailyQuestType;
using game::ScreenDailyQuest;

// Seconds since the epoch. The clock stands at this value unless a test moves it, so dates written
// to the store can be compared exactly.
constexpr std::time_t Now = 1'800'000'000;
// The placeholder video's button for a video watched to the end.
constexpr const char* FinishVideo = "CloseButton";

// The fields are kind, current count, needed count, finished and paid. Two finished quests make
// the expected payout twice the reward, and the open one in the middle must come through a payout
// unchanged.
const std::vector<DailyQuestInfo> TwoFinishedOneOpen = {{DailyQuestType::KillEmpty, 6, 6, true, false},
                                                        {DailyQuestType::GetMoney, 40, 300, false, false},
                                                        {DailyQuestType::CompletedLevel, 2, 2, true, false}};

// Starts the real game scene on a fixed wall clock and gives the tests the quest manager and the
// screen. A test usually stores a quest set with StartLevelWith, shows the screen, presses buttons
// by name, and then compares the widgets with the manager's live quests.
class DailyQuestScreenTest : public test::GameSceneScreensTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, because the level start already reads the date for the
    // countdown. The lambda captures this fixture, so TearDown has to remove it before the fixture
    // is gone.
    game::LocalDateTime::SetClock([this] { return clock; });
    // A hook for derived fixtures to write the save file and the preferences while the clock is
    // set but the level has not started.
    BeforeTheLevelStarts();
    GameSceneScreensTest::SetUp();
    quests = game::SwordsGame::Instance().DailyQuestManager();
    screen = Screen<ScreenDailyQuest>();
    // Read from the config, so most expectations follow the authored cooldown and reward instead
    // of repeating their numbers.
    cooldown = quests->ConfigDailyQuests()->QuestCooldown();
    reward = quests->ConfigDailyQuests()->RewardPerQuest();
  }
  void TearDown() override { game::LocalDateTime::SetClock(nullptr); }
  virtual void BeforeTheLevelStarts() {}

  // The next level start with these quests in the save data.
  void StartLevelWith(const std::vector<DailyQuestInfo>& stored) {
    game::DataManager::Instance().PlayerData().DailyQuestInfoObject.info = stored;
    quests->Init(quests->ConfigDailyQuests());
  }
  // Takes the manager's quests in their saved form, so they can be compared directly with stored
  // lists.
  std::vector<DailyQuestInfo> Live() const {
    std::vector<DailyQuestInfo> live;
    for (const game::DailyQuest& quest : quests->DailyQuests()) live.push_back(quest.ToInfo());
    return live;
  }
  static engine::GameObject* RowPart(int row, const char* part) {
    // The true makes the search include inactive objects, which is needed because rows and marks
    // are hidden by deactivating them. A missing row or part gives null.
    engine::GameObject* object = engine::FindGameObject(("QuestRow" + std::to_string(row)).c_str(), true);
    engine::Transform* child = object ? object->GetTransform().Find(part) : nullptr;
    return child ? &child->GetGameObject() : nullptr;
  }
  static std::string RowText(int row, const char* part) {
    engine::GameObject* object = RowPart(row, part);
    engine::Text* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    // A placeholder instead of a null access, so a missing label shows up as a readable mismatch.
    return text ? text->GetText() : "<none>";
  }
  static bool Shown(const char* name) {
    engine::GameObject* object = engine::FindGameObject(name, true);
    // Checks the whole parent chain, so an active button inside a hidden panel counts as not
    // shown. A name that is not found gives false too.
    return object && object->ActiveInHierarchy();
  }
  // The coins a payout button shows.
  static std::string AmountOn(const char* button) {
    // The button itself must exist; only a missing Amount child leads to the placeholder.
    engine::Transform* amount = engine::FindGameObject(button, true)->GetTransform().Find("Amount");
    return amount ? amount->GetGameObject().GetComponentInChildren<engine::Text>(true)->GetText() : "<none>";
  }
  std::string TimerLabel() const { return TextOf("QuestTimer"); }
  std::string Caption() { return Local("reset_quests"); }

  std::time_t clock = Now;
  game::DailyQuestManager* quests = nullptr;
  ScreenDailyQuest* screen = nullptr;
  int cooldown = 0;
  int reward = 0;
};

TEST_F(DailyQuestScreenTest, TheMenuOpensItAndItsMarkerShowsWhileAFinishedQuestIsUnpaid) {
  engine::GameObject* marker = engine::FindGameObject("Alert", true);
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->ActiveSelf()) << "a fresh set has nothing finished";
  StartLevelWith(TwoFinishedOneOpen);
  EXPECT_TRUE(marker->ActiveSelf());

  ASSERT_TRUE(Press("ButtonQuests"));
  app.RunFor(0.3f);
  EXPECT_TRUE(screen->IsShowed());
  ASSERT_TRUE(Press("ButtonGetReward"));
  // The marker goes out as soon as the reward is taken, while the screen is still open.
  EXPECT_FALSE(marker->ActiveSelf());
  ASSERT_TRUE(Press("ButtonQuestsHome"));
  app.RunFor(0.3f);
  EXPECT_FALSE(screen->IsShowed());
}

TEST_F(DailyQuestScreenTest, EachRowShowsItsQuestAndOnlyFinishedOnesCarryTheMarks) {
  // One quest in each state: open, finished but unpaid, and paid. The slider shows the count as a
  // fraction, so 3 of 10 gives 0.3.
  StartLevelWith({{DailyQuestType::KillEmpty, 3, 10, false, false},
                  {DailyQuestType::GetMoney, 500, 500, true, false},
                  {DailyQuestType::UseUltimate, 2, 2, true, true}});
  ShowAndSettle(screen);
  EXPECT_EQ(RowText(0, "Title"), "Defeat 10 enemies");
  EXPECT_EQ(RowText(0, "ProgressBar"), "3/10");
  EXPECT_FLOAT_EQ(RowPart(0, "ProgressBar")->GetComponent<engine::Slider>()->Value(), 0.3f);
  EXPECT_EQ(RowText(0, "QuestReward"), std::to_string(reward));
  EXPECT_EQ(RowText(1, "ProgressBar"), "500/500");
  const bool marks[3][2] = {{false, false}, {true, false}, {true, true}};  // complete mark, paid overlay
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(RowPart(row, "CompleteMark")->ActiveSelf(), marks[row][0]) << row;
    EXPECT_EQ(RowPart(row, "ClaimedPanel")->ActiveSelf(), marks[row][1]) << row;
  }
}

TEST_F(DailyQuestScreenTest, RowsWithoutAQuestAreHidden) {
  // A stored set shorter than three is kept as it is and not filled up, so the two remaining rows
  // have nothing to show.
  StartLevelWith({{DailyQuestType::KillEmpty, 3, 10, false, false}});
  ShowAndSettle(screen);
  EXPECT_TRUE(Shown("QuestRow0"));
  EXPECT_FALSE(Shown("QuestRow1"));
  EXPECT_FALSE(Shown("QuestRow2"));
}

struct PayoutCase {
  const char* button;
  bool video;
  int multiplier;
};
void PrintTo(const PayoutCase& c, std::ostream* os) { *os << c.button; }

// The screen fixture is not parameterised, so the parameter comes in through a second base class.
class DailyQuestPayoutTest : public DailyQuestScreenTest, public ::testing::WithParamInterface<PayoutCase> {};

INSTANTIATE_TEST_SUITE_P(Buttons, DailyQuestPayoutTest,
                         ::testing::Values(PayoutCase{"ButtonGetReward", false, 1},
                                           PayoutCase{"ButtonGetTripleReward", true, 3}));

TEST_P(DailyQuestPayoutTest, PaysEveryFinishedQuestOnceMarksThemPaidAndHidesBothPayouts) {
  game::DataManager& data = game::DataManager::Instance();
  // The balance is set before the quests are stored, so this change cannot count towards the
  // stored GetMoney quest.
  data.SetMoney(10);
  StartLevelWith(TwoFinishedOneOpen);
  ShowAndSettle(screen);
  EXPECT_EQ(TextOf("ButtonGetReward"), "<b>" + Local("button_get") + "</b>");
  EXPECT_TRUE(Shown("ButtonGetTripleReward"));
  ASSERT_TRUE(Press(GetParam().button));
  if (GetParam().video) {
    ASSERT_TRUE(Press(FinishVideo));
  }
  app.Step();
  // Two quests are finished, so with a reward of 100 the plain button ends at 10 + 2 * 100 = 210
  // and the video button at 10 + 2 * 100 * 3 = 610.
  EXPECT_EQ(data.Money(), 10 + 2 * reward * GetParam().multiplier);
  EXPECT_EQ(quests->GetRewardedQuests().size(), 2u);
  EXPECT_EQ(data.PlayerData().DailyQuestInfoObject.info, Live()) << "the claims are saved";
  // Index 1 is the open GetMoney quest stored at 40 of 300. If the payout were counted as earned
  // money, this number would grow.
  EXPECT_EQ(Live()[1].currCount, 40) << "a payout is no GetMoney progress";
  EXPECT_FALSE(Shown("ButtonGetReward"));
  EXPECT_FALSE(Shown("ButtonGetTripleReward"));
  EXPECT_TRUE(RowPart(0, "ClaimedPanel")->ActiveSelf());
}

TEST_F(DailyQuestScreenTest, TheLabelsShowThePlainAndTheTripledSum) {
  // Guards the literal labels below: 2 * 100 = 200, and three times that is 600. A changed reward
  // in the config stops the test here with a clear cause.
  ASSERT_EQ(reward, 100);
  StartLevelWith(TwoFinishedOneOpen);
  ShowAndSettle(screen);
  EXPECT_EQ(AmountOn("ButtonGetReward"), "200");
  EXPECT_EQ(AmountOn("ButtonGetTripleReward"), "600");
}

TEST_F(DailyQuestScreenTest, AVideoThatNeverEndsPaysNothingAndRefreshesNothing) {
  game::DataManager::Instance().SetMoney(10);
  StartLevelWith(TwoFinishedOneOpen);
  ShowAndSettle(screen);
  ASSERT_TRUE(Press("ButtonGetTripleReward"));
  // The press alone must pay nothing. Money and quests may change only once the video has been
  // watched to its end, and the payout button stays available.
  AbandonVideo();
  app.Step();
  EXPECT_EQ(game::DataManager::Instance().Money(), 10);
  EXPECT_EQ(Live(), TwoFinishedOneOpen);
  EXPECT_TRUE(Shown("ButtonGetReward"));
}

struct RefreshButtonCase {
  const char* name;
  std::vector<DailyQuestInfo> quests;
  bool shown;
};
void PrintTo(const RefreshButtonCase& c, std::ostream* os) { *os << c.name; }

class DailyQuestRefreshButtonTest : public DailyQuestScreenTest, public ::testing::WithParamInterface<RefreshButtonCase> {};

// The third set separates two similar rules: nothing finished is left unpaid there, yet the
// refresh stays hidden because two quests are still open. Once a quest is finished, the button
// returns only when the whole set is paid.
INSTANTIATE_TEST_SUITE_P(Sets, DailyQuestRefreshButtonTest,
                         ::testing::Values(RefreshButtonCase{"none finished",
                                                             {{DailyQuestType::KillEmpty, 1, 6, false, false},
                                                              {DailyQuestType::GetMoney, 0, 9, false, false}},
                                                             true},
                                           RefreshButtonCase{"one finished unpaid",
                                                             {{DailyQuestType::KillEmpty, 6, 6, true, false},
                                                              {DailyQuestType::GetMoney, 0, 9, false, false}},
                                                             false},
                                           RefreshButtonCase{"one of three paid",
                                                             {{DailyQuestType::KillEmpty, 6, 6, true, true},
                                                              {DailyQuestType::GetMoney, 0, 9, false, false},
                                                              {DailyQuestType::LevelUp, 0, 2, false, false}},
                                                             false},
                                           RefreshButtonCase{"all three paid",
                                                             {{DailyQuestType::KillEmpty, 6, 6, true, true},
                                                              {DailyQuestType::GetMoney, 9, 9, true, true},
                                                              {DailyQuestType::LevelUp, 2, 2, true, true}},
                                                             true}));

TEST_P(DailyQuestRefreshButtonTest, ShowsWhileNothingIsFinishedOrEverythingIsPaid) {
  StartLevelWith(GetParam().quests);
  ShowAndSettle(screen);
  EXPECT_EQ(Shown("ButtonUpdateQuests"), GetParam().shown);
}

TEST_F(DailyQuestScreenTest, WithAdsSwitchedOffOnlyThePlainPayoutRemains) {
  game::RuntimeConsoleConfig noAds;
  noAds.DisableAds = true;
  // The new options must be in place before the quests and the screen are set up, as the buttons
  // depend on them.
  game::GameManager::Instance().Init(true, false, game::StateGameEnum::Menu, nullptr, 0, &noAds);
  StartLevelWith({{DailyQuestType::KillEmpty, 6, 6, true, false}});
  ShowAndSettle(screen);
  EXPECT_TRUE(Shown("ButtonGetReward"));
  EXPECT_FALSE(Shown("ButtonGetTripleReward"));
  ASSERT_TRUE(Press("ButtonGetReward"));
  // The single quest is now paid, a state in which the refresh would normally be offered. With ads
  // off it must stay hidden, since it is paid for with a video.
  EXPECT_FALSE(Shown("ButtonUpdateQuests"));
}

TEST_F(DailyQuestScreenTest, ARefreshByVideoRenewsTheOpenQuestsAndRestartsTheFullCountdown) {
  StartLevelWith({{DailyQuestType::KillEmpty, 2, 6, false, false}, {DailyQuestType::GetMoney, 4, 300, false, false}});
  // Moves the countdown away from its full value, so the restart at the cooldown can be told from
  // a timer that was never touched.
  screen->SetTimerSec(50);
  ShowAndSettle(screen);
  ASSERT_TRUE(Press("ButtonUpdateQuests"));
  ASSERT_TRUE(Press(FinishVideo));
  EXPECT_EQ(screen->TimerSec(), cooldown);
  EXPECT_EQ(TimerLabel(), Caption() + " " + ScreenDailyQuest::FormatTimer(cooldown));
  const std::vector<DailyQuestInfo> live = Live();
  // The stored set had two quests with progress 2 and 4. The refresh replaces it with a full set
  // of three, each starting from 0.
  ASSERT_EQ(live.size(), 3u);
  for (const DailyQuestInfo& quest : live) EXPECT_EQ(quest.currCount, 0);
  EXPECT_EQ(RowText(0, "ProgressBar"), "0/" + std::to_string(live[0].needCount)) << "the rows show the new set";
}

TEST_F(DailyQuestScreenTest, TheCountdownRunsOnRealTimeOnlyWhileTheScreenIsShown) {
  StartLevelWith({{DailyQuestType::GetMoney, 4, 300, false, false}});
  const int start = screen->TimerSec();
  ShowAndSettle(screen);
  engine::Time::SetTimeScale(0);  // the exit prompt or an advertisement stops game time
  app.RunFor(3.0f);
  engine::Time::SetTimeScale(1);
  // The countdown is kept in whole seconds, so three seconds of frames may land one second to
  // either side.
  EXPECT_NEAR(screen->TimerSec(), start - 3, 1);
  // The store follows the countdown while it runs, so a later level start continues from the
  // current value.
  EXPECT_EQ(engine::Prefs::GetInt(ScreenDailyQuest::TimerValueKey), screen->TimerSec());
  gui->HideScreen(screen);
  const int hidden = screen->TimerSec();
  app.RunFor(3.0f);
  EXPECT_EQ(screen->TimerSec(), hidden);
}

TEST_F(DailyQuestScreenTest, ACountdownRunningOutOnScreenRefreshesTheQuestsAndStartsAgain) {
  const std::vector<DailyQuestInfo> open = {{DailyQuestType::GetMoney, 4, 300, false, false}};
  StartLevelWith(open);
  screen->SetTimerSec(2);
  StartLevelWith(open);  // the running countdown takes the stored value at a level start
  ShowAndSettle(screen);
  // Long enough for the two seconds to run out and the next countdown to begin. The bound below
  // allows for the little time that has already passed from the new one.
  app.RunFor(2.5f);
  EXPECT_GT(screen->TimerSec(), cooldown - 5);
  EXPECT_NE(Live(), open);
  EXPECT_EQ(Live().size(), 3u);
}

TEST_F(DailyQuestScreenTest, NoQuestIsDrawnForWhatTheCollectionsCanNoLongerGive) {
  game::DataManager& data = game::DataManager::Instance();
  // Raises both upgrades 40 times, then unlocks skin and weapon types 0 to 8, so that nothing is
  // left to gain. Quests asking for such a gain could never be finished.
  for (int i = 0; i < 40; ++i) {
    data.LevelUpUpgrade(game::TypeUpgradeEnum::Speed);
    data.LevelUpUpgrade(game::TypeUpgradeEnum::Length);
  }
  for (int type = 0; type <= 8; ++type) {
    data.UnlockSkin(static_cast<game::TypeSkinEnum>(type));
    data.UnlockWeapon(static_cast<game::TypeWeaponEnum>(type));
  }
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::Seed(seed);
    // An empty stored list makes the manager draw a new set of three, so each seed tests another
    // draw.
    StartLevelWith({});
    ASSERT_EQ(Live().size(), 3u);
    for (const DailyQuestInfo& quest : Live()) {
      // Relies on the order of the enum: kinds after CompletedLevel are the ones that must not
      // appear here. A new quest kind has to be placed on the correct side of it.
      EXPECT_LE(quest.questType, DailyQuestType::CompletedLevel) << game::DailyQuestTypeName(quest.questType);
    }
  }
}

struct TimerLabelCase {
  int seconds;
  const char* text;
};

TEST_F(DailyQuestScreenTest, TheLabelIsTheCaptionAndHoursMinutesSecondsOfTwoDigitsAtLeast) {
  // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05. Hours do not wrap into days and may take more
  // than two digits: 360000 seconds are 100 hours.
  const TimerLabelCase cases[] = {{3725, "01:02:05"}, {119, "00:01:59"}, {0, "00:00:00"}, {360000, "100:00:00"}};
  for (const TimerLabelCase& c : cases) EXPECT_EQ(ScreenDailyQuest::FormatTimer(c.seconds), c.text) << c.seconds;
  engine::Prefs::SetInt(ScreenDailyQuest::TimerValueKey, 0);
  screen->SetTimerSec(3725);
  EXPECT_EQ(TimerLabel(), Caption() + " 01:02:05");
}

// The countdown as a level start finds it in the store.
struct CatchUpCase {
  const char* name;
  // An empty optional leaves the key unwritten, which is how the first run finds the store.
  std::optional<int> storedSeconds;
  std::optional<std::string> storedDate;  // "ago:N" is N seconds before now
  int expected;                           // -1: the full cooldown
  bool refreshed;
  bool unreadable = false;
};
void PrintTo(const CatchUpCase& c, std::ostream* os) { *os << c.name; }

class DailyQuestCatchUpTest : public DailyQuestScreenTest, public ::testing::WithParamInterface<CatchUpCase> {
 protected:
  void BeforeTheLevelStarts() override {
    game::GameData save;
    save.PlayerData.DailyQuestInfoObject.info = Stored;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the level start loads it.
    std::ofstream(app.DataDir() / "MainProfile.json") << game::SaveFile::Encode(save);
    if (GetParam().storedSeconds) engine::Prefs::SetInt(ScreenDailyQuest::TimerValueKey, *GetParam().storedSeconds);
    if (const auto& date = GetParam().storedDate) {
      // Searching backwards from position 0 can only match at the start, so this tests for the
      // prefix.
      const bool relative = date->rfind("ago:", 0) == 0;
      engine::Prefs::SetString(ScreenDailyQuest::TimerDateTimeKey,
                               relative ? game::LocalDateTime::Format(Now - std::stoi(date->substr(4))) : *date);
    }
  }
  const std::vector<DailyQuestInfo> Stored = {{DailyQuestType::KillEmpty, 1, 5, false, false}};
  // A member, so it already exists when SetUp starts the level, where the message about an
  // unreadable date is logged.
  engine::LogCapture log;
};

// With 100 s stored, 30 s away leaves 70. A future date subtracts nothing and adds nothing, so 100
// stays. After 200 s the countdown has run out, so the quests are renewed and the full cooldown
// begins. A date that cannot be read also gives the full cooldown, but keeps the quests.
INSTANTIATE_TEST_SUITE_P(Stores, DailyQuestCatchUpTest,
                         ::testing::Values(CatchUpCase{"first run", std::nullopt, std::nullopt, -1, false},
                                           CatchUpCase{"30 s of 100 s gone", 100, "ago:30", 70, false},
                                           CatchUpCase{"a date in the future", 100, "ago:-500", 100, false},
                                           CatchUpCase{"more gone than was left", 100, "ago:200", -1, true},
                                           CatchUpCase{"an unreadable date", 100, "25.12.2026 3:00", -1, false, true},
                                           CatchUpCase{"an impossible date", 100, "2026-02-31T10:00:00", -1, false, true}));

TEST_P(DailyQuestCatchUpTest, TheTimeSpentClosedIsSubtractedAtTheLevelStart) {
  const int expected = GetParam().expected < 0 ? cooldown : GetParam().expected;
  EXPECT_EQ(screen->TimerSec(), expected);
  EXPECT_EQ(TimerLabel(), Caption() + " " + ScreenDailyQuest::FormatTimer(expected));
  EXPECT_EQ(Live() != Stored, GetParam().refreshed);
  // The level start writes the present moment in each of these cases, even after an unreadable
  // date, so the next start measures from here and the same time is not subtracted twice.
  EXPECT_EQ(engine::Prefs::GetString(ScreenDailyQuest::TimerDateTimeKey), game::LocalDateTime::Format(Now));
  EXPECT_EQ(log.Count("Daily_Quest_Timer_DateTime) cannot be read"), GetParam().unreadable ? 1 : 0);
}

TEST(LocalDateTimeTest, ADateReadsBackAsTheSameSecond) {
  for (std::time_t time : {std::time_t{0}, std::time_t{1'800'000'000}, std::time_t{1'700'000'123}}) {
    // The text has the form 2026-12-25T10:00:00, which is 19 characters. Time 0 is included
    // because it is a valid date and must not be mistaken for a failed parse.
    const std::string text = game::LocalDateTime::Format(time);
    EXPECT_EQ(text.size(), 19u) << text;
    EXPECT_EQ(game::LocalDateTime::Parse(text), time) << text;
  }
  // Parse must refuse an empty text, month 13, hour 24, anything after the seconds and a different
  // layout. It returns an empty result for these instead of rolling the value over into the next
  // year or day.
  for (const char* bad : {"", "2026-13-01T00:00:00", "2026-12-25T24:00:00", "2026-12-25T10:00:00Z", "12/25/2026"}) {
    EXPECT_FALSE(game::LocalDateTime::Parse(bad)) << bad;
  }
}

}  // namespace
