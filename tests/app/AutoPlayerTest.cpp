// The built-in player on the real game: how it answers the extra-life offer, and how it ends a
// run whose round never ends.

#include "app/automation/AutoPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/combat/CharactersController.h"
#include "game/core/GameManager.h"
#include "game/session/SwordsGame.h"
#include "tests/support/RealGame.h"

namespace {

class AutoPlayerTest : public ::testing::Test {
 protected:
  // Runs frames with the built-in player acting before each, until `done` holds after a frame.
  bool RunUntil(app::AutoPlayer& player, const std::function<bool()>& done, float maxSeconds) {
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
      if (engine::Application::IsQuitRequested()) return false;
      player.BeforeFrame(app->GetEngine());
      app->Step();
      if (done()) return true;
    }
    return false;
  }
  // Lets the built-in player start its first round.
  void PlayFirstRound(app::AutoPlayer& player) {
    app.reset();  // one engine at a time
    app = std::make_unique<test::TestApp>();
    test::BootRealGame(*app, 6);
    engine::Application::ClearQuitRequest();
    ASSERT_TRUE(RunUntil(
        player, [] { return game::GameManager::IsAwake() && game::GameManager::IsRoundPlayed(); }, 30));
  }
  game::CharactersController& Registry() { return *game::SwordsGame::Instance().CharactersController(); }
  static std::vector<nlohmann::json> Lines(const std::ostringstream& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::unique_ptr<test::TestApp> app;
};

// The offer ignores taps in the frame it shows, so a single press would let it run out.
TEST_F(AutoPlayerTest, TheSensiblePlayerTakesTheExtraLifeAndTheCasualOneRefusesIt) {
  struct Case {
    app::AutoplayPolicy policy;
    bool revived;
  };
  for (const Case c : {Case{app::AutoplayPolicy::Sensible, true}, Case{app::AutoplayPolicy::Casual, false}}) {
    SCOPED_TRACE(c.revived ? "sensible" : "casual");
    std::ostringstream out;
    app::AutoPlayer player(2, out, c.policy);
    engine::LogCapture log;
    PlayFirstRound(player);
    // The kills made while the player is still protected after play must not win the round first.
    Registry().SetCountBot(1000);
    // A hit as soon as the protection after play allows one.
    ASSERT_TRUE(RunUntil(
        player, [&] { return Registry().GetPlayer()->GetDamage().has_value(); }, 5));

    if (c.revived) {
      ASSERT_TRUE(RunUntil(
          player, [&] { return !Registry().GetPlayer()->IsDead() && game::GameManager::IsRoundPlayed(); }, 15))
          << "the offer ran out";
      EXPECT_TRUE(log.Contains("Возрождение"));
      EXPECT_FALSE(game::SwordsGame::Instance().IsCanExtraLife());
      EXPECT_TRUE(Lines(out).empty()) << "the round goes on";
    } else {
      ASSERT_TRUE(RunUntil(
          player, [&] { return !Lines(out).empty(); }, 15));
      EXPECT_EQ(Lines(out).front()["result"], "lose");
      EXPECT_FALSE(log.Contains("Возрождение"));
    }
  }
}

// A round that can never end (here: no bot left to kill) is reported and ends the run, so a
// simulation over many seeds does not wait for ever.
TEST_F(AutoPlayerTest, ARoundRunningPastTheLimitIsReportedAsStuckAndEndsTheRun) {
  std::ostringstream out;
  constexpr double Limit = 5;
  app::AutoPlayer player(3, out, app::AutoplayPolicy::Sensible, Limit);
  PlayFirstRound(player);
  Registry().ClearCharacters();

  EXPECT_FALSE(RunUntil(
      player, [] { return false; }, Limit + 2))
      << "the run did not end";
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  const std::vector<nlohmann::json> lines = Lines(out);
  ASSERT_EQ(lines.size(), 2u) << out.str();
  EXPECT_EQ(lines[0]["result"], "stuck");
  EXPECT_EQ(lines[0]["level"], 0);
  EXPECT_GE(lines[0]["seconds"].get<double>(), Limit);
  EXPECT_LT(lines[0]["seconds"].get<double>(), Limit + 0.5);
  EXPECT_EQ(lines[1]["summary"], true);
  EXPECT_EQ(lines[1]["stuck"], true);
  EXPECT_EQ(lines[1]["levels"], 1);
  EXPECT_EQ(player.LevelsPlayed(), 1);
}

}  // namespace
