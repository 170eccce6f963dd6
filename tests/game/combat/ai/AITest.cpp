/*
 * Checks an ordinary bot through its whole life: waiting in the menu, wandering, chasing,
 * swinging, spinning, freezing at the round's end and dying. Most tests spawn a bot, start play
 * and report other fighters to it by hand through UpdateDistance or UpdateDistances, then look at
 * its state, target and blade. A move followed by a stop is what arms a swing, so many tests call
 * OnMove and OnIdle in that order to get one without waiting for the wander. Tests that loop over
 * cases clear the arena at the end of each, so that the next bot starts alone.
 */
#include "game/combat/ai/AI.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/CharactersController.h"
#include "game/combat/ai/AIMove.h"
#include "game/combat/ai/ChaseState.h"
#include "game/combat/ai/MoveState.h"
#include "game/combat/ai/VisibilityChecker.h"
#include "game/combat/weapon/AttackZoneChecker.h"
#include "game/combat/weapon/UltimateAttack.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/core/GameManager.h"
#include "game/core/UpdaterController.h"
#include "tests/game/combat/CombatTestReceivers.h"
#include "tests/game/combat/ai/BotArena.h"

using game::EnemyStateType;
using game::StateGameEnum;
using game::TypeObject;

namespace {

class AITest : public bot_test::BotArenaTest {
 protected:
  // Places the fighter but tells the bot nothing about it. Tests put it at the distance they
  // report, so that a reported and a measured distance agree.
  combat_test::TestReceiver* AddFighter(const glm::vec3& position, TypeObject type = TypeObject::AI) {
    engine::GameObject* object = engine::CreateGameObject("Other");
    object->GetTransform().SetPosition(position);
    return object->AddComponent<combat_test::TestReceiver>(type);
  }
  // Seconds from now until the bot's blade starts a swing.
  float SecondsUntilSwing(game::AI& bot, float limit = 5) {
    const float start = engine::Time::GameTime();
    // The limit is turned into steps at 60 per second, so the default allows 300. EXPECT is used
    // because ASSERT cannot return from a function with a result; on a timeout the failure is
    // recorded and the time waited is still returned.
    EXPECT_TRUE(app.StepUntil([&] { return bot.CurrentWeapon()->IsSwinging(); }, static_cast<int>(limit * 60)));
    return engine::Time::GameTime() - start;
  }
  game::CharactersController& Registry() { return *session->CharactersController(); }
};

TEST_F(AITest, ABotSetUpInTheMenuStandsUntilPlayThenWandersTheIsland) {
  game::AI* bot = SpawnAI({2, 0, 2}, Config());
  auto* agent = bot->GetComponent<engine::NavMeshAgent>();
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Idle);
  EXPECT_FALSE(agent->Enabled()) << "the agent starts stopped and switched off";
  // The two characters are the player and this bot.
  EXPECT_EQ(Registry().CharacterCount(), 2u);
  EXPECT_EQ(session->UpdaterController()->BehaviourCount(), 2u) << "the movement, then the bot";
  const float reach = bot->CurrentWeapon()->DistanceAttack();
  EXPECT_FLOAT_EQ(bot->AttackZone()->Distance(), reach);
  // The sight reaches 3 beyond the swing range under the default test config, which is where the
  // distances used in the later case tables come from.
  EXPECT_FLOAT_EQ(bot->Visibility()->Distance(), reach + 3);
  EXPECT_EQ(&bot->CurrentWeapon()->GetTransform().Parent()->GetGameObject(), &bot->Parts().weaponPointTransform->GetGameObject());

  app.RunFor(2);
  EXPECT_LT(bot_test::PlanarDistance(bot->GetTransform().Position(), {2, 0, 2}), 0.05f) << "no wandering in the menu";

  Play();
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Move);
  const glm::vec3 goal = bot->GetComponent<game::MoveState>()->Target();
  EXPECT_LE(glm::length(glm::vec2(goal.x, goal.z)), IslandRadius);
  app.RunFor(3);
  const glm::vec3 now = bot->GetTransform().Position();
  EXPECT_GT(bot_test::PlanarDistance(now, {2, 0, 2}), 1.0f);
  EXPECT_LT(glm::length(glm::vec2(now.x, now.z)), IslandRadius);
  EXPECT_NEAR(now.y, 0, 0.2f) << "on the island, not sinking or flying";
}

TEST_F(AITest, ABotWandersTheSameShareOfAnIslandWhateverItsScale) {
  game::AI* bot = SpawnAI({2, 0, 2}, Config());
  auto* move = bot->GetComponent<game::MoveState>();
  Play();
  engine::Transform& island = *spawner->island;
  // The mesh stays as built; only the island's scale tells how big the level's island is.
  for (const float scale : {0.5f, 1.0f}) {
    SCOPED_TRACE(scale);
    island.SetLocalScale(glm::vec3(scale));
    // The wander radius scales with the island: at scale 0.5 the goals must stay within half of
    // MaxDistance, apart from a small tolerance.
    const float radius = move->MaxDistance() * scale;
    float farthest = 0;
    for (int goal = 0; goal < 200; ++goal) {
      // Entering the state picks a new goal, so calling this again and again samples goals without
      // walking to them. Two hundred samples make it very unlikely that none lands in the outer
      // quarter of the radius.
      move->OnStart();
      farthest = std::max(farthest, bot_test::PlanarDistance(move->Target(), island.Position()));
    }
    EXPECT_LE(farthest, radius + 0.05f);
    EXPECT_GT(farthest, 0.75f * radius) << "the goals spread over the whole wander radius";
  }
}

TEST_F(AITest, RegistryReportsSwitchTheBotBySwingRangeAndSight) {
  // Sight is reach + 3 (about 4.75); reach about 1.75.
  struct Case {
    const char* name;
    bool needAttack;
    float firstDistance;  // 0: no earlier target
    float secondDistance;
    EnemyStateType state;
    bool secondIsTarget;
  };
  // A new fighter takes over when it is at least as near as the current target: 3 against 3
  // switches, 4 against 3 does not. In the last case it comes within reach of a bot that has
  // moved, and the bot still ends up chasing it.
  const Case cases[] = {
      {"out of sight", false, 0, 6, EnemyStateType::Move, false},
      {"first in sight", false, 0, 4, EnemyStateType::Chase, true},
      {"farther than the target", false, 3, 4, EnemyStateType::Chase, false},
      {"as near as the target", false, 3, 3, EnemyStateType::Chase, true},
      {"new target in reach ends chasing", true, 3, 1, EnemyStateType::Chase, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::AI* bot = SpawnAI({0, 0, 0}, Config());
    Play();
    // Marks the bot as having moved, so that a target within reach can make it stop for a swing.
    if (c.needAttack) bot->OnMove();
    combat_test::TestReceiver* first = nullptr;
    if (c.firstDistance > 0) {
      first = AddFighter({c.firstDistance, 0, 0});
      bot->UpdateDistance(c.firstDistance, *first);
    }
    combat_test::TestReceiver* second = AddFighter({0, 0, c.secondDistance});
    bot->UpdateDistance(c.secondDistance, *second);
    EXPECT_EQ(bot->CurrentStateType(), c.state);
    game::IDamageReceiver* expected = c.secondIsTarget ? second : first;
    EXPECT_EQ(bot->Visibility()->Target(), expected);
    // The chase state keeps its own target, which has to agree with the one the visibility check
    // holds.
    if (expected) {
      EXPECT_EQ(bot->GetComponent<game::ChaseState>()->Target(), &expected->Node());
    }
    ClearArena();
  }
}

TEST_F(AITest, ACrowdedPassSwitchesTheBotOnceToWhereItsReportsEndAndKeepsTheStopOnTheWay) {
  // Sight about 4.75, reach about 1.75. Each fighter stands on its own axis at its distance.
  struct Case {
    const char* name;
    float chasing;  // 0: wandering; else the distance of the target chased before the pass
    bool passStartsWithTheTarget;
    std::vector<float> pass;
    EnemyStateType state;
    int target;  // index into `pass` of the target after it, -1: the one chased before
    int switches;
    bool hesitation;
  };
  // In the crowd, 6 is out of sight, 4 would start a chase, 1 is nearer and takes over, and 3 is
  // farther than 1 and is ignored. The pass ends on index 2 with a single switch. The last case
  // has the current target itself in reach, which leaves the bot idle with that target kept.
  const Case cases[] = {
      {"only far fighters", 0, false, {6, 7}, EnemyStateType::Move, -1, 0, false},
      {"a crowd in sight and one in reach", 0, false, {6, 4, 1, 3}, EnemyStateType::Chase, 2, 1, true},
      {"a nearer fighter in reach of a chasing bot", 3, false, {1}, EnemyStateType::Chase, 0, 1, true},
      {"the target itself in reach", 1, true, {1, 4}, EnemyStateType::Idle, -1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::AI* bot = SpawnAI({0, 0, 0}, Config());
    Play();
    combat_test::TestReceiver* chased = nullptr;
    if (c.chasing > 0) {
      chased = AddFighter({0, c.chasing, 0});
      bot->UpdateDistance(c.chasing, *chased);
      ASSERT_EQ(bot->CurrentStateType(), EnemyStateType::Chase);
    }
    // Needed after the chase has been set up: without a move the stop on the way would not start a
    // hesitation, and three of the cases expect one.
    bot->OnMove();
    std::vector<game::SeenFighter> pass;
    for (size_t i = 0; i < c.pass.size(); ++i) {
      if (i == 0 && c.passStartsWithTheTarget) {
        pass.push_back({c.pass[i], chased});
        continue;
      }
      glm::vec3 position(0.0f);
      // Even indices go on the x axis and odd ones on the z axis, the first two on the positive
      // side and the next two on the negative. The crowd so stands at x = 6, z = 4, x = -1 and z =
      // -3, while a fighter chased earlier is on the y axis.
      position[static_cast<int>(i % 2) * 2] = c.pass[i] * (i < 2 ? 1.0f : -1.0f);
      pass.push_back({c.pass[i], AddFighter(position)});
    }
    int switches = 0;
    // Subscribed only now, so that the switch into the chase during set-up is not counted.
    bot->OnEnemyStateChange.Subscribe([&switches](EnemyStateType, EnemyStateType) { ++switches; });
    bot->UpdateDistances(pass);
    EXPECT_EQ(bot->CurrentStateType(), c.state);
    // Index -1 would be out of range for the pass, so it is tested first and stands for the
    // earlier target, which is null if there was none.
    EXPECT_EQ(bot->Visibility()->Target(), c.target < 0 ? chased : pass[static_cast<size_t>(c.target)].other);
    EXPECT_EQ(switches, c.switches) << "one switch per pass, however many fighters ask for one";
    EXPECT_EQ(bot->HasHesitation(), c.hesitation) << "a stop on the way still runs the swing test";
    ClearArena();
  }
}

TEST_F(AITest, ATargetInSwingRangeStopsTheBotOnlyWhenItHasMovedSinceItsLastSwing) {
  for (const bool needAttack : {false, true}) {
    SCOPED_TRACE(needAttack ? "has moved" : "has not moved");
    game::AI* bot = SpawnAI({0, 0, 0}, Config());
    Play();
    combat_test::TestReceiver* other = AddFighter({1, 0, 0});
    bot->UpdateDistance(1, *other);
    ASSERT_EQ(bot->CurrentStateType(), EnemyStateType::Chase);
    if (needAttack) bot->OnMove();
    // The first report started the chase; this one finds the target already chased and within
    // reach. A bot that has moved stops to swing, one that has not goes back to wandering.
    bot->UpdateDistance(1, *other);
    EXPECT_EQ(bot->CurrentStateType(), needAttack ? EnemyStateType::Idle : EnemyStateType::Move);
    app.Step(3);
    EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Chase) << "the next thinking step chases again";
    ClearArena();
  }
}

TEST_F(AITest, TheThinkingStepDropsALostOrDeadTargetAndWandersAgain) {
  struct Case {
    const char* name;
    float distance;
    bool dead;
    EnemyStateType state;
    bool lostLogged;
  };
  // Sight about 4.75, so a target is lost from about 9.5 on.
  const Case cases[] = {
      {"in sight", 4, false, EnemyStateType::Chase, false},
      {"out of sight but not lost", 8, false, EnemyStateType::Chase, false},
      {"twice the sight away", 9.8f, false, EnemyStateType::Move, true},
      {"dead", 2, true, EnemyStateType::Move, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::AI* bot = SpawnAI({0, 0, 0}, Config());
    Play();
    combat_test::TestReceiver* other = AddFighter({0, 0, 2});
    bot->UpdateDistance(2, *other);
    ASSERT_EQ(bot->CurrentStateType(), EnemyStateType::Chase);
    const float sight = bot->Visibility()->Distance();
    // The test fighter stands still; move it away from wherever the bot has got to.
    other->GetTransform().SetPosition(bot->GetTransform().Position() + glm::vec3(0, 0, c.distance));
    other->dead = c.dead;
    engine::LogCapture log;
    // Four steps are enough for a thinking step to take place, yet so few that the bot hardly
    // changes the distance set above.
    app.Step(4);
    EXPECT_EQ(bot->CurrentStateType(), c.state);
    EXPECT_EQ(log.Contains("Lose"), c.lostLogged);
    if (c.lostLogged) {
      // Guards the case table: if the reach or the sight changed, 9.8 might no longer be beyond
      // the limit.
      EXPECT_GE(c.distance, 2 * sight);
      EXPECT_EQ(bot->Visibility()->Target(), nullptr);
    }
    ClearArena();
  }
}

TEST_F(AITest, AStopAfterMovingSwingsAfterAHesitationThatDependsOnTheTarget) {
  struct Case {
    TypeObject target;
    float min;
    float max;
  };
  const Case cases[] = {{TypeObject::Player, 0.6f, 0.9f}, {TypeObject::AI, 0, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    game::AI* bot = SpawnAI({0, 0, 0}, Config());
    Play();
    // The swing test passes only for a bot that has moved, so the wander is given up to two
    // seconds to set that flag by itself.
    ASSERT_TRUE(app.StepUntil([&] { return bot->NeedAttack(); }, 120)) << "the wander gets it moving";
    // A far target: chasing starts, the wander's stop runs the swing test.
    combat_test::TestReceiver* target = AddFighter(bot->GetTransform().Position() + glm::vec3(4, 0, 0), c.target);
    bot->UpdateDistance(4, *target);
    ASSERT_EQ(bot->CurrentStateType(), EnemyStateType::Chase);
    EXPECT_TRUE(bot->HasHesitation());
    const float waited = SecondsUntilSwing(*bot);
    const float frame = 1.0f / 60;
    // Waiting is measured in whole steps, so one frame is allowed below the range and two above.
    // For a player the accepted wait runs from about 0.583 to 0.933 s.
    EXPECT_GE(waited, c.min - frame);
    EXPECT_LE(waited, c.max + 2 * frame);
    // Starting the swing uses up the move: the bot has to move again before another stop can arm
    // one.
    EXPECT_FALSE(bot->NeedAttack());
    ClearArena();
  }
}

TEST_F(AITest, ABotThatHasNotMovedSinceItsSwingDoesNotSwingAgainWhenItStops) {
  game::AI* bot = SpawnAI({0, 0, 0}, Config());
  Play();
  combat_test::TestReceiver* target = AddFighter({0, 0, 4});
  bot->UpdateDistance(4, *target);  // chasing at once: no move yet, so no swing test passes
  EXPECT_FALSE(bot->HasHesitation());
  bot->OnMove();
  bot->OnIdle();
  // The same stop that did nothing before now starts the hesitation, because a move came first.
  // The second OnIdle below must not keep the swing from coming.
  EXPECT_TRUE(bot->HasHesitation());
  bot->OnIdle();
  SecondsUntilSwing(*bot);
  ASSERT_TRUE(app.StepUntil([&] { return !bot->CurrentWeapon()->IsSwinging(); }, 300)) << "the swing clip ends it";
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Move) << "a finished swing goes back to wandering";
}

TEST_F(AITest, AGrownBladeKeepsTheSpawnTimeSightAndSwingRange) {
  // Equal ends take the random choice out of the starting bonus, so the reach is the same on each
  // run.
  game::AI* bot = SpawnAI({0, 0, 0}, Config({{"MinAddBaseSizeWeapon", 0.2f}, {"MaxAddBaseSizeWeapon", 0.2f}}));
  const float reach = bot->AttackZone()->Distance();
  const float sight = bot->Visibility()->Distance();
  for (int i = 0; i < 5; ++i) bot->CurrentWeapon()->AddSize();
  // Five sizes of 0.1 add 0.5 in all. The blade has to reach clearly farther than at the spawn, or
  // the two checks below would prove nothing.
  EXPECT_GT(bot->CurrentWeapon()->DistanceAttack(), reach + 0.3f);
  EXPECT_FLOAT_EQ(bot->AttackZone()->Distance(), reach);
  EXPECT_FLOAT_EQ(bot->Visibility()->Distance(), sight);
}

TEST_F(AITest, KillsOfBotsGrowTheBladeAndChargeTheSpinOthersDoNot) {
  game::AI* bot = SpawnAI({0, 0, 0}, Config());
  auto* ultimate = bot->GetComponent<game::UltimateAttack>();
  const float size = bot->CurrentWeapon()->CurrentSizeWeapon();
  // None of these three may count: a refused hit, a player and an object. The bot's kill that
  // follows adds one size step and 34 charge, so three such kills fill the ultimate.
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(std::nullopt);
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(game::InfoDamage(TypeObject::Player));
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(game::InfoDamage(TypeObject::Object_1));
  EXPECT_FLOAT_EQ(bot->CurrentWeapon()->CurrentSizeWeapon(), size);
  EXPECT_FLOAT_EQ(ultimate->Charge(), 0);
  bot->CurrentWeapon()->OnEnemyDeath.Invoke(game::InfoDamage(TypeObject::AI));
  EXPECT_NEAR(bot->CurrentWeapon()->CurrentSizeWeapon(), size + 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(ultimate->Charge(), 34);
}

TEST_F(AITest, AFullChargeTurnsTheNextSwingIntoASpinThatEndsAndLetsTheBladeSwingAgain) {
  game::AI* bot = SpawnAI({0, 0, 0}, Config());
  Play();
  // The charge is filled directly; the move and the stop then arm a swing in the usual way, and
  // the full charge makes it a spin.
  bot->GetComponent<game::UltimateAttack>()->AddCharge(100);
  bot->OnMove();
  bot->OnIdle();
  SecondsUntilSwing(*bot);
  const float start = engine::Time::GameTime();
  app.RunFor(1);
  EXPECT_TRUE(bot->SpecialAttack());
  EXPECT_TRUE(bot->CurrentWeapon()->IsSwinging()) << "the blade cuts all through the spin";
  EXPECT_NE(bot->CurrentCharacterState(), game::Character::State::Attack);
  ASSERT_TRUE(app.StepUntil([&] { return !bot->CurrentWeapon()->IsSwinging(); }, 600));
  // The start was taken at the first step of the swing, so the second run above is part of the
  // measured duration.
  EXPECT_NEAR(engine::Time::GameTime() - start, bot->UltimateDuration(), 0.1f);
  EXPECT_FLOAT_EQ(bot->GetComponent<game::UltimateAttack>()->Charge(), 0);
  // The same move and stop as before now give an ordinary swing, since the spin has emptied the
  // charge.
  bot->OnMove();
  bot->OnIdle();
  SecondsUntilSwing(*bot);
  EXPECT_FALSE(bot->SpecialAttack());
}

TEST_F(AITest, TheRoundsEndFreezesTheBotAfterOneLastHesitationAndPlayAgainRestartsTheWander) {
  game::AI* bot = SpawnAI({0, 0, 0}, Config());
  Play();
  // Sets the moved flag, without which leaving the wander would start no hesitation and no last
  // swing would follow.
  bot->OnMove();
  SetState(StateGameEnum::Pause);
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::EndGame);
  EXPECT_TRUE(bot->HasHesitation()) << "leaving the wander stopped it before EndGame was current";
  combat_test::TestReceiver* other = AddFighter({0, 0, 2});
  bot->UpdateDistance(2, *other);
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::EndGame) << "ordinary changes are refused";
  // The hesitation that was running when the round ended is not cancelled, so its swing still
  // comes. In the end-of-game pose nothing finishes that swing, which is why it is still open a
  // second later.
  SecondsUntilSwing(*bot);
  app.RunFor(1);
  EXPECT_TRUE(bot->CurrentWeapon()->IsSwinging()) << "the end-of-game pose cut the swing before its end";

  SetState(StateGameEnum::Game);  // the extra life
  // Resuming has to close the swing itself, as its clip will not do it any more.
  EXPECT_FALSE(bot->CurrentWeapon()->IsSwinging()) << "no blade left open into the revived round";
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Move);
  EXPECT_FALSE(bot->IsPause());
  EXPECT_TRUE(bot->GetComponent<engine::NavMeshAgent>()->Enabled());
}

// The end-of-game pose has to be left when play resumes: a swing ends with its clip, and a swing
// started in the pose never ended, so after an extra life every bot froze at its next swing.
TEST_F(AITest, AfterAnExtraLifeTheBotsNextSwingEndsAndItWandersOn) {
  game::AI* bot = SpawnAI({0, 0, 0}, Config());
  Play();
  app.RunFor(0.5f);
  SetState(StateGameEnum::Pause);  // the player's death
  app.RunFor(2.5f);
  SetState(StateGameEnum::Game);  // the extra life
  app.RunFor(0.5f);
  // Arms a swing at once instead of waiting for the wander to bring one about.
  bot->OnMove();
  bot->OnIdle();
  SecondsUntilSwing(*bot);
  ASSERT_TRUE(app.StepUntil([&] { return !bot->CurrentWeapon()->IsSwinging(); }, 300)) << "frozen in the swing";
  EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Move);
}

TEST_F(AITest, AHitKillsTheBotAndCountsOnlyInsideTheCameraView) {
  struct Case {
    const char* name;
    glm::vec3 position;
    int counted;
    std::vector<int> replacements;
  };
  const Case cases[] = {
      {"in view", InView(), 1, {}},
      {"out of view", OutOfView(), 0, {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spawner->drops.clear();
    spawner->replacements.clear();
    Registry().SetCountBot(3);
    // Without spawn protection the hit can be made after two steps, before the bot has wandered
    // far from the place the case needs. The index 7 comes back in the replacement request.
    game::AI* bot = SpawnAI(c.position, Config({{"TimeSpawnImmortality", 0}}), 7);
    Play();
    app.Step(2);
    const glm::vec3 where = bot->GetTransform().Position();
    // The case holds only if the bot is still on the expected side of the view's edge at the
    // moment it is hit.
    ASSERT_EQ(InCameraView(where), c.counted == 1);
    const size_t fighters = Registry().CharacterCount();

    const auto info = bot->GetDamage();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->TypeObject(), TypeObject::AI);
    EXPECT_TRUE(bot->IsDead());
    EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Death);
    // In view, the kill counts and nobody is sent in. Out of view, it does not count and a
    // replacement with the same index is asked for, so the number to kill stays at 3 either way.
    EXPECT_EQ(Registry().CountKilled(), c.counted);
    EXPECT_EQ(Registry().CountBot(), 3) << "a replaced bot still has to be killed";
    EXPECT_EQ(spawner->replacements, c.replacements);
    EXPECT_EQ(Registry().CharacterCount(), fighters - 1);
    // Ends the test if there is no drop, since the lines below read the first element.
    ASSERT_EQ(spawner->drops.size(), 1u);
    EXPECT_EQ(spawner->drops[0].type, TypeObject::Money);
    EXPECT_GE(spawner->drops[0].count, 1);
    EXPECT_LE(spawner->drops[0].count, 3);
    EXPECT_LT(glm::distance(spawner->drops[0].position, where), 0.01f);
    EXPECT_FALSE(bot->GetDamage().has_value()) << "dead";

    engine::GameObject* burst = bot->GetBotParts().deathEffects.front();
    EXPECT_TRUE(burst->ActiveSelf());
    // The burst is detached from the bot, so it stays where the hit was made. Both are switched
    // off about 3 s after the death: still there at 2.9 s and gone at 3.1 s.
    EXPECT_EQ(burst->GetTransform().Parent(), nullptr);
    app.RunFor(2.9f);
    EXPECT_TRUE(bot->GetGameObject().ActiveSelf());
    app.RunFor(0.2f);
    EXPECT_FALSE(bot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(burst->ActiveSelf());
    ClearArena();
  }
}

TEST_F(AITest, HitsAreRefusedWhileProtectedOrOutsidePlay) {
  game::AI* bot = SpawnAI(InView(), Config());
  EXPECT_FALSE(bot->GetDamage().has_value()) << "in the menu";
  Play();
  app.RunFor(1.5f);
  EXPECT_FALSE(bot->GetDamage().has_value()) << "protected for 2 s of play";
  // Play now adds up to 2.1 s, so the protection has run out and the refusal after the pause can
  // only come from the round being over.
  app.RunFor(0.6f);
  SetState(StateGameEnum::Pause);
  EXPECT_FALSE(bot->GetDamage().has_value()) << "the round is over";
  EXPECT_FALSE(bot->IsDead());
  EXPECT_EQ(Registry().CountKilled(), 0);
  EXPECT_TRUE(spawner->drops.empty());
}

// A fallen bot is replaced and not counted, so the round can still be won. It matters most after
// an extra life: a bot that left the island while the round stood still dies at the first step
// after the revival, and were it lost the player would wait alone on the island for ever.
TEST_F(AITest, ABotThatFallsOffTheIslandDiesWithoutLootOrCountAndIsReplaced) {
  struct Case {
    const char* name;
    bool whileRoundStands;  // went over the edge between the player's death and the extra life
  };
  for (const Case c : {Case{"in play", false}, Case{"before an extra life", true}}) {
    SCOPED_TRACE(c.name);
    spawner->drops.clear();
    spawner->replacements.clear();
    game::AI* bot = SpawnAI({9, 0, 0}, Config(), 5);
    auto* body = bot->GetComponent<engine::Rigidbody>();
    if (c.whileRoundStands) {
      Play();
      SetState(StateGameEnum::Pause);                  // the player's death
      // The body is moved while the round stands still, and 2.5 s would be long enough to fall.
      // The bot must nevertheless live until play resumes, because its own step is what notices
      // the fall.
      body->SetPosition({IslandRadius + 3, 0.5f, 0});  // over the sea
      app.RunFor(2.5f);
      EXPECT_FALSE(bot->IsDead()) << "no step of the bot runs while the round stands";
      SetState(StateGameEnum::Game);  // the extra life
    } else {
      body->SetPosition({IslandRadius + 3, 0.5f, 0});
      Play();
    }
    // Both cases meet here with play running and the bot over the sea, and from here on they must
    // end alike.
    ASSERT_TRUE(app.StepUntil([&] { return bot->IsDead(); }, 300));
    EXPECT_LT(bot->GetTransform().Position().y, -0.5f);
    EXPECT_EQ(bot->CurrentStateType(), EnemyStateType::Death);
    EXPECT_TRUE(spawner->drops.empty());
    EXPECT_EQ(spawner->replacements, std::vector<int>{5}) << "the kills needed would be out of reach";
    EXPECT_EQ(Registry().CountKilled(), 0);
    EXPECT_FALSE(bot->GetBotParts().deathEffects.front()->ActiveSelf()) << "no burst without a hit";
    // Only the player is left: the fallen bot has been taken out of the registry.
    EXPECT_EQ(Registry().CharacterCount(), 1u);
    ClearArena();
  }
}

TEST_F(AITest, TwoBotsInViewFindEachOtherAndTheKillCountsForTheRound) {
  // The bots start 3 apart with a sight distance of 6 configured, so they can notice each other
  // without a report from the test.
  game::AI* first = SpawnAI({-1.5f, 0, 3}, Config({{"VisibilityDistance", 6}}), 1);
  game::AI* second = SpawnAI({1.5f, 0, 3}, Config({{"VisibilityDistance", 6}}), 2);
  Play();
  // Up to 30 seconds of play at 60 steps each. Who wins is left open, so the checks below go by
  // whichever bot is still alive.
  ASSERT_TRUE(app.StepUntil([&] { return first->IsDead() || second->IsDead(); }, 60 * 30));
  game::AI* winner = first->IsDead() ? second : first;
  EXPECT_FALSE(winner->IsDead());
  EXPECT_EQ(Registry().CountKilled(), 1);
  // A charge of 34 is exactly one kill, credited to the survivor.
  EXPECT_FLOAT_EQ(winner->GetComponent<game::UltimateAttack>()->Charge(), 34);
}

}  // namespace
