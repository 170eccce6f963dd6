/*
 * Checks the bots of the bonus arena, which wait out a start delay, run at the player, swing,
 * wander off and come back. The tests place single bots or whole rings around a player at the
 * centre, start play and step the simulation until a state or a swing appears. They also cover
 * what sets these bots apart from ordinary ones: they take only the player as a target, they are
 * not replaced, and each death counts towards the round, wherever it happens.
 */
#include "game/combat/ai/AIBonus.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CharactersController.h"
#include "game/combat/ai/VisibilityChecker.h"
#include "game/combat/weapon/AttackZoneChecker.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "tests/game/combat/ai/BotArena.h"

using game::EnemyStateType;
using game::StateGameEnum;

namespace {

// Moves the shared arena's player to the centre, which is what lets a ring's radius serve as the
// bots' starting distance.
class AIBonusTest : public bot_test::BotArenaTest {
 protected:
  // The player stands at the centre of the bonus arena.
  void SetUp() override {
    // The base set-up has to run first, because it provides the player that is moved here. The
    // second that follows lets the body settle before any bot is placed.
    BotArenaTest::SetUp();
    player->GetTransform().SetPosition({0, 0, 0});
    app.RunFor(1);
  }
  // A ring of `count` bonus bots around the player, as the arena builder lays them out.
  std::vector<game::AIBonus*> SpawnRing(int count, float radius, float waitStart, int firstIndex) {
    std::vector<game::AIBonus*> ring;
    for (int j = 0; j < count; ++j) {
      // The bots are spread evenly: with a count of 4 they stand at 0, 90, 180 and 270 degrees,
      // the first on the positive x axis. A count of 0 gives an empty ring, since the division is
      // inside the loop.
      const float angle = glm::radians(360.0f / static_cast<float>(count) * static_cast<float>(j));
      ring.push_back(SpawnBonus({std::cos(angle) * radius, 0, std::sin(angle) * radius}, Config(), waitStart, firstIndex + j));
    }
    return ring;
  }
  float DistanceToPlayer(const game::AIBonus& bot) const {
    return bot_test::PlanarDistance(bot.GetTransform().Position(), player->GetTransform().Position());
  }
};

TEST_F(AIBonusTest, TheStartDelayCountsOnlySecondsOfPlay) {
  game::AIBonus* bot = SpawnBonus({0, 0, 6}, Config(), 3);
  app.RunFor(4);
  EXPECT_FALSE(bot->CanMove()) << "the menu does not count";
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Idle);
  Play();
  app.RunFor(2);
  EXPECT_FALSE(bot->CanMove());
  SetState(StateGameEnum::Pause);
  app.RunFor(3);
  EXPECT_FALSE(bot->CanMove()) << "an interruption stops the countdown";
  SetState(StateGameEnum::Game);
  // Play now adds up to 2 + 0.8 = 2.8 s of the 3 s delay. The next 0.4 s makes it 3.2 s, and the
  // bot is released.
  app.RunFor(0.8f);
  EXPECT_FALSE(bot->CanMove());
  EXPECT_LT(bot_test::PlanarDistance(bot->GetTransform().Position(), {0, 0, 6}), 0.05f) << "it has stood still";
  app.RunFor(0.4f);
  EXPECT_TRUE(bot->CanMove());
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Chase);
  EXPECT_EQ(bot->Visibility()->Target(), player);
}

TEST_F(AIBonusTest, ABonusBotRunsAtThePlayerStandsInReachAndSwingsAfterItsHesitation) {
  game::AIBonus* bot = SpawnBonus({0, 0, 6}, Config(), 0);
  Play();
  // The limit is in steps, 600 being about ten seconds. Stopping on the first step in the Attack
  // state lets the distance be compared with the reach before the bot has moved on.
  ASSERT_TRUE(app.StepUntil([&] { return bot->CurrentStateType() == EnemyStateType::Attack; }, 600));
  const float reach = bot->AttackZone()->Distance();
  EXPECT_LE(DistanceToPlayer(*bot), reach + 0.1f);
  EXPECT_EQ(bot->AttackZone()->Target(), &player->GetTransform());
  EXPECT_TRUE(bot->HasHesitation());
  ASSERT_TRUE(app.StepUntil([&] { return bot->CurrentWeapon()->IsSwinging(); }, 120));
  EXPECT_EQ(bot->CurrentCharacterState(), game::Character::State::Attack);
  ASSERT_TRUE(app.StepUntil([&] { return !bot->CurrentWeapon()->IsSwinging(); }, 300));
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Move) << "it wanders off after each swing";
  ASSERT_TRUE(app.StepUntil([&] { return bot->CurrentStateType() == EnemyStateType::Attack; }, 600))
      << "and comes back for another";
}

TEST_F(AIBonusTest, ABonusBotIgnoresOtherFightersAndKeepsItsSpawnTimeReach) {
  game::AIBonus* bot = SpawnBonus({0, 0, 6}, Config(), 0);
  game::AIBonus* neighbour = SpawnBonus({0.5f, 0, 6}, Config(), 0);
  Play();
  app.Step(1);
  // The neighbour is reported at half a unit, well within reach, which would set an ordinary bot
  // chasing. Here the report must change neither state nor target.
  bot->UpdateDistance(0.5f, *neighbour);
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Idle);
  EXPECT_EQ(bot->Visibility()->Target(), nullptr);
  app.Step(4);
  const float reach = bot->AttackZone()->Distance();
  // Two kills make the blade longer, yet the swing range checked below stays what it was at the
  // spawn.
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(game::InfoDamage(game::TypeObject::AI));
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(game::InfoDamage(game::TypeObject::AI));
  app.Step(4);
  EXPECT_FLOAT_EQ(bot->AttackZone()->Distance(), reach);
  EXPECT_EQ(bot->Visibility()->Target(), player) << "the player, never the neighbour";
}

TEST_F(AIBonusTest, EveryReportedHitIsLoggedAndOnlyBotKillsGrowTheBlade) {
  game::AIBonus* bot = SpawnBonus({0, 0, 6}, Config(), 0);
  const float size = bot->CurrentWeapon()->CurrentSizeWeapon();
  engine::LogCapture log;
  // An empty report stands for a refused hit: it is neither logged nor rewarded. Of the three
  // reports here two are logged, and only the last one adds 0.1 to the size.
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(std::nullopt);
  EXPECT_EQ(log.Count("Kill Enemy"), 0);
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(game::InfoDamage(game::TypeObject::Player));
  EXPECT_FLOAT_EQ(bot->CurrentWeapon()->CurrentSizeWeapon(), size);
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(game::InfoDamage(game::TypeObject::AI));
  EXPECT_NEAR(bot->CurrentWeapon()->CurrentSizeWeapon(), size + 0.1f, 1e-5f);
  EXPECT_EQ(log.Count("Kill Enemy"), 2);
}

TEST_F(AIBonusTest, RingsAreReleasedByTheirOwnDelaysAndEveryKillCountsWhereverItHappens) {
  std::vector<game::AIBonus*> inner = SpawnRing(4, 5, 0, 1);
  std::vector<game::AIBonus*> outer = SpawnRing(4, 9, 2, 5);
  game::CharactersController& registry = *session->CharactersController();
  // The number to kill equals the eight bots spawned, so the round ends with the last of them and
  // not before.
  registry.SetCountBot(8);
  Play();
  app.RunFor(1);
  for (game::AIBonus* bot : inner) EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Chase);
  for (game::AIBonus* bot : outer) EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Idle);
  app.RunFor(1.2f);
  // By now some may have gone beyond chasing, so the check asks only that they are no longer idle.
  // At 2.2 s the outer ring's delay of 2 s has passed.
  for (game::AIBonus* bot : outer) EXPECT_NE(bot->CurrentStateType(), EnemyStateType::Idle);

  bool sawOneOutOfView = false;
  engine::LogCapture log;
  std::vector<game::AIBonus*> all = inner;
  all.insert(all.end(), outer.begin(), outer.end());
  for (game::AIBonus* bot : all) {
    // The position is read before the hit. At least one bot has to be out of view, or the count of
    // eight would not show that kills there count as well.
    sawOneOutOfView |= !InCameraView(bot->GetTransform().Position());
    ASSERT_TRUE(bot->GetDamage().has_value());
  }
  EXPECT_TRUE(sawOneOutOfView) << "the ring reaches beyond the view";
  EXPECT_EQ(registry.CountKilled(), 8);
  EXPECT_TRUE(spawner->replacements.empty());
  EXPECT_EQ(log.Count("AI DEATH"), 8);
  EXPECT_TRUE(session->IsEndGame()) << "the last kill wins the level";
}

TEST_F(AIBonusTest, AfterAnInterruptionEachBotResumesTheStateItWasIn) {
  game::AIBonus* bot = SpawnBonus({0, 0, 8}, Config(), 0);
  Play();
  ASSERT_TRUE(app.StepUntil([&] { return bot->CurrentStateType() == EnemyStateType::Chase; }, 60));
  SetState(StateGameEnum::Pause);
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::EndGame);
  EXPECT_EQ(bot->LastStateType(), EnemyStateType::Chase);
  const glm::vec3 frozen = bot->GetTransform().Position();
  app.RunFor(1);
  // The bot may still slide a little as it stops, hence the allowance of 0.3.
  EXPECT_LT(bot_test::PlanarDistance(bot->GetTransform().Position(), frozen), 0.3f);
  SetState(StateGameEnum::Game);  // the extra life
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Chase);
  const float before = DistanceToPlayer(*bot);
  app.RunFor(0.5f);
  // Half a unit in half a second needs a speed of at least 1, more than leftover sliding would
  // give.
  EXPECT_LT(DistanceToPlayer(*bot), before - 0.5f) << "still running at the player";
  // Out of the end-of-game pose: the next swing ends with its clip instead of freezing the bot.
  ASSERT_TRUE(app.StepUntil([&] { return bot->CurrentWeapon()->IsSwinging(); }, 600));
  ASSERT_TRUE(app.StepUntil([&] { return !bot->CurrentWeapon()->IsSwinging(); }, 300)) << "frozen in the swing";
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Move);
}

// Rings are never refilled, so a bonus bot lost to the sea is taken off what is left to kill:
// otherwise the round could never be won and the player would spin alone for ever.
TEST_F(AIBonusTest, ABonusBotThatFallsDiesWithoutLootAndCountsAsGone) {
  game::AIBonus* bot = SpawnBonus({9, 0, 0}, Config(), 0);
  // The physics body is moved, not the transform, and it is put three units beyond the island's
  // edge so that the bot falls once play runs.
  bot->GetComponent<engine::Rigidbody>()->SetPosition({IslandRadius + 3, 0.5f, 0});
  engine::LogCapture log;
  Play();
  ASSERT_TRUE(app.StepUntil([&] { return bot->IsDead(); }, 300));
  // An ordinary bot lost this way is replaced and not counted. Here it is the other way round: one
  // death counted and no replacement asked for.
  EXPECT_EQ(session->CharactersController()->CountKilled(), 1);
  EXPECT_TRUE(spawner->replacements.empty());
  EXPECT_TRUE(spawner->drops.empty());
  EXPECT_TRUE(log.Contains("AI DEATH"));
}

}  // namespace
