// Analytics: the local event log, the dependency check on its worker thread, the win screen's
// level events, and the social service's start.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/progression/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/LevelAnalytics.h"
#include "game/services/analytics/LocalAnalyticsProvider.h"
#include "game/services/analytics/SocialAnalytics.h"
#include "game/ui/screens/ScreenWin.h"
#include "tests/game/ui/GameSceneScreens.h"
#include "tests/support/TestApp.h"

namespace {

// Checks what the analytics services record and when, mostly by reading back the log of JSON lines
// in the data directory. The dependency check runs on a worker thread, so tests wait for it before
// they judge the result: a passed check writes the init event ahead of the level events, a failed
// one holds the events back. Level events come either from direct calls or from the win screen in
// the full game scene. The social service is tested apart, through a scripted provider, its
// activation count and the engine's time scale.
std::filesystem::path LogFile() { return engine::DataDirectory::Path() / game::LocalAnalyticsProvider::FileName; }

// The events of the local log, in order; every line must be a whole JSON object.
std::vector<std::string> LoggedEvents() {
  std::vector<std::string> events;
  // A missing file yields no lines and so an empty list, which is how the tests see that nothing
  // was sent.
  std::ifstream in(LogFile());
  for (std::string line; std::getline(in, line);) {
    // Throws on a line that is cut short or run together with another, so such a log fails the
    // test.
    const nlohmann::json entry = nlohmann::json::parse(line);
    // The time must be given to the millisecond with exactly three digits and a closing Z.
    EXPECT_TRUE(std::regex_match(entry.at("time").get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << line;
    events.push_back(entry.at("event").get<std::string>());
  }
  return events;
}

// Fails the dependency check but would still record any event it was given, so an empty list
// proves that the caller held the events back.
class BrokenAnalytics final : public game::AnalyticsProvider {
 public:
  std::string Name() const override { return "Broken"; }
  game::AnalyticsDependencyStatus CheckAndFixDependencies() override {
    return game::AnalyticsDependencyStatus::UnavailableMissing;
  }
  void LogEvent(const std::string& name) override { events.push_back(name); }
  std::vector<std::string> events;
};

class LevelAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("analytics", [](engine::Scene&) {});
  }
  // Sets the provider before the step that starts the component, then blocks until the worker has
  // finished, so that callers never race with the check. Without an argument the service keeps its
  // own provider, the local log.
  game::LevelAnalytics& Started(std::shared_ptr<game::AnalyticsProvider> provider = nullptr) {
    auto* analytics = engine::CreateGameObject("LevelAnalytics")->AddComponent<game::LevelAnalytics>();
    if (provider) analytics->SetProvider(std::move(provider));
    app.Step();
    analytics->WaitForDependencies();
    return *analytics;
  }
  test::TestApp app;
};

TEST_F(LevelAnalyticsTest, ThePassedCheckSendsTheInitEventAndLevelsFollowItInTheLocalLog) {
  game::LevelAnalytics& analytics = Started();
  analytics.SendLogLevel(1);
  analytics.SendLogLevel(12);
  EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"INIT_LOCAL", "CompleteLevel_1", "CompleteLevel_12"}));
}

TEST_F(LevelAnalyticsTest, AFailedCheckIsLoggedAndNothingIsSentThatRun) {
  // Has to exist before the service starts, because the failure is logged during the check.
  engine::LogCapture log;
  auto broken = std::make_shared<BrokenAnalytics>();
  game::LevelAnalytics& analytics = Started(broken);
  analytics.SendLogLevel(3);
  EXPECT_TRUE(broken->events.empty());
  EXPECT_TRUE(log.Contains("Could not resolve all Broken analytics dependencies: UnavailableMissing"));
  EXPECT_TRUE(log.Contains("LevelAnalytics: CompleteLevel_3")) << "the level is still logged";
}

TEST_F(LevelAnalyticsTest, AnUnwritableLogIsReportedOnceAndTheGameGoesOn) {
  engine::LogCapture log;
  // A directory where the file should be: the check passes its directory test but cannot open it.
  const auto blocked = app.DataDir() / "blocked";
  std::filesystem::create_directories(blocked / "analytics.jsonl");
  game::LocalAnalyticsProvider provider(blocked / "analytics.jsonl");
  EXPECT_EQ(provider.CheckAndFixDependencies(), game::AnalyticsDependencyStatus::UnavailableOther);
  provider.LogEvent("a");
  provider.LogEvent("b");
  // Two events could not be written, yet the complaint appears once, so a blocked log does not
  // flood the output.
  EXPECT_EQ(log.Count("cannot append to"), 1);
  // A missing parent directory gives a different status from a file that cannot be opened, as in
  // the case above.
  game::LocalAnalyticsProvider missing(app.DataDir() / "no" / "such" / "analytics.jsonl");
  EXPECT_EQ(missing.CheckAndFixDependencies(), game::AnalyticsDependencyStatus::UnavailableMissing);
}

TEST_F(LevelAnalyticsTest, TheManagerKeepsTheServiceWithoutSendingAndLaterCopiesStandAside) {
  auto* first = engine::CreateGameObject("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
  auto* second = engine::CreateGameObject("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
  // Only the first manager is waited for, since the second stands aside and holds no service.
  first->WaitForDependencies();
  EXPECT_EQ(game::AnalyticsManager::Instance(), first);
  EXPECT_NE(first->App(), nullptr);
  EXPECT_EQ(second->App(), nullptr);
  // Unlike LevelAnalytics, the manager writes no INIT_LOCAL, so the log must still be empty.
  EXPECT_TRUE(LoggedEvents().empty());
}

// The win screen reports the level just won, counted from 1, after the save has advanced.
class WinAnalyticsTest : public test::GameSceneScreensTest {};

TEST_F(WinAnalyticsTest, TheFirstAndTheTenthWinAreCompleteLevelOneAndTen) {
  // Lets the init event reach the log before the first win, which fixes the order expected at the
  // end.
  game::LevelAnalytics::Instance().WaitForDependencies();
  game::DataManager& data = game::DataManager::Instance();
  auto* win = Screen<game::ScreenWin>();
  // The stored level counts from 0: a win at 0 is reported as 1 and a win at 9 as 10, which also
  // covers a number with two digits.
  for (int levelBefore : {0, 9}) {
    data.SetIdLevel(levelBefore);
    gui->ShowScreen(win, false);
    app.Step(3);
    gui->HideScreen(win);
    // Gives the hiding time to finish, so that the next pass shows the screen anew.
    app.RunFor(0.5f);
  }
  EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"INIT_LOCAL", "CompleteLevel_1", "CompleteLevel_10"}));
}

TEST_F(WinAnalyticsTest, WithoutTheServiceTheWinScreenSendsNothing) {
  // The scene's bootstrap brought the service up; it goes before the win.
  game::LevelAnalytics::Instance().WaitForDependencies();
  // Comes after the wait, so INIT_LOCAL is already in the log and is the one entry expected at the
  // end.
  engine::Destroy(&game::LevelAnalytics::Instance().GetGameObject());
  app.Step();
  // With the service still awake, the rest of the test would prove nothing.
  ASSERT_FALSE(game::LevelAnalytics::IsAwake());
  gui->ShowScreen(Screen<game::ScreenWin>(), false);
  app.Step(3);
  EXPECT_TRUE(Screen<game::ScreenWin>()->IsShowed());
  EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"INIT_LOCAL"}));
}

// Answers Init at once on the calling thread. The outcome is read from IsInitialized, as the
// callback carries no result, and the cover callback is kept so that a test can play the service's
// overlay.
class ScriptedSocial final : public game::SocialProvider {
 public:
  explicit ScriptedSocial(bool initialises) : _initialises(initialises) {}
  bool IsInitialized() const override { return _initialized; }
  void Init(std::function<void()> onInitialized, std::function<void(bool)> onCover) override {
    // Must be set before the callback runs, because its receiver asks for the state from inside
    // it.
    _initialized = _initialises;
    cover = std::move(onCover);
    onInitialized();
  }
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string&, float, const std::map<std::string, std::string>&) override {}
  std::function<void(bool)> cover;
  int activations = 0;

 private:
  bool _initialises;
  bool _initialized = false;
};

TEST(SocialAnalyticsTest, StartsTheServiceActivatesTheAppAndStopsTimeWhileCovered) {
  test::TestApp app;
  app.LoadScene("social", [](engine::Scene&) {});
  auto good = std::make_shared<ScriptedSocial>(true);
  engine::CreateGameObject("SocialAnalytics")->AddComponent<game::SocialAnalytics>()->SetProvider(good);
  app.Step();
  EXPECT_EQ(good->activations, 1);
  // False means that the game is covered, so time stops; true gives the time back.
  good->cover(false);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  good->cover(true);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

  engine::LogCapture log;
  // The callback runs for this provider as well, so the service has to ask whether initialising
  // worked before it activates the app.
  auto failing = std::make_shared<ScriptedSocial>(false);
  engine::CreateGameObject("SocialAnalytics")->AddComponent<game::SocialAnalytics>()->SetProvider(failing);
  app.Step();
  EXPECT_EQ(failing->activations, 0);
  EXPECT_TRUE(log.Contains("the social service failed to initialise"));
}

}  // namespace
