/*
 * Plays the real player fighter in a built arena and checks its swing, special spin, coin pickup,
 * death and revival. The fixture starts the first level, removes bots and obstacles, and leaves
 * the player at the origin in play. Tests steer through input axes, move the rigidbody directly to
 * stage a fall, and call GetDamage to stage a hit. Spawn protection refuses hits, so a test that
 * kills by a hit first waits for it to end. After Reborn, the tests set the Game state themselves
 * to resume play.
 */
#include "game/combat/fighter/Player.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/arena/SpawnController.h"
#include "game/arena/obstacles/WorldObstacleMoney.h"
#include "game/combat/CharactersController.h"
#include "game/combat/FallSplash.h"
#include "game/combat/fighter/PlayerMove.h"
#include "game/combat/weapon/UltimateMeleeAttack.h"
#include "game/combat/weapon/WeaponAnimationTrigger.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/core/GameManager.h"
#include "game/progression/DataManager.h"
#include "game/session/SwordsGame.h"
#include "tests/support/ArenaScenarios.h"
#include "tests/support/TestApp.h"

using game::GameManager;
using game::StateGameEnum;

namespace {

constexpr const char* TestAxisSource = "player-test";

// The player's fighter from its template, alone at the centre of the first level's cleared island,
// the round played.
class PlayerTest : public ::testing::Test {
 protected:
  // Two tests call this again for each of their cases, so it must rebuild everything and reassign
  // every pointer; anything a test kept from the previous arena is stale afterwards.
  void SetUp() override {
    test::RegisterArenaTestTemplates();
    app.LoadScene("arena", [&](engine::Scene& scene) { arena = test::BuildArenaSession(scene); });
    test::StartArena(arena, levels, 0);
    app.Step(2);
    // Clearing the registry keeps the player, which is why GetPlayer still succeeds below. Bots
    // and obstacles have to go because a stray hit or collision would disturb the timing and
    // positions measured by the tests.
    arena.registry->ClearCharacters();
    for (const auto& obstacle : arena.spawn->WorldObstacles()) engine::Destroy(obstacle.Get());
    player = arena.registry->GetPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->CurrentWeapon(), nullptr);
    body = player->Parts().rigidbody;
    body->SetPosition(glm::vec3(0.0f));
    GameManager::Instance().SetStateGame(StateGameEnum::Game);
    app.Step();
  }
  // The axes are set on the current input object, not on the fixture, so they are returned to zero
  // to keep a held direction out of the next test.
  void TearDown() override { Steer(0, 0); }

  static void Steer(float x, float y) {
    engine::Input::Current().SetAxis("Horizontal", TestAxisSource, x);
    engine::Input::Current().SetAxis("Vertical", TestAxisSource, y);
  }
  bool Swinging() const { return player->CurrentWeapon()->IsSwinging(); }
  // Fires the event by hand that normally comes from the swing clip, so a test can close a swing
  // at a chosen moment.
  void EndSwing() const { player->Parts().eventTrigger->OnDashEvent(); }
  // Runs until the spawn protection is over.
  void OutlastProtection() {
    // The limit of 600 steps turns protection that never ends into a failure instead of a hang.
    ASSERT_TRUE(app.StepUntil([&] { return !player->IsImmortality(); }, 600));
  }

  test::TestApp app;
  game::LevelConfig levels = test::ArenaLevelsJson().get<game::LevelConfig>();
  test::ArenaSession arena;
  game::Player* player = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(PlayerTest, SwingsOnceEachTimeItComesToRestAfterMoving) {
  app.RunFor(0.5f);
  EXPECT_FALSE(Swinging()) << "standing still from the start never swings";

  Steer(0, 1);
  app.RunFor(0.8f);
  // Confirms that the fighter really ran; otherwise the stop below would prove nothing about
  // coming to rest after moving.
  EXPECT_GT(glm::length(body->Velocity()), 1.0f);
  EXPECT_FALSE(Swinging()) << "running never swings";

  Steer(0, 0);
  ASSERT_TRUE(app.StepUntil([&] { return Swinging(); }, 60)) << "coming to rest swings";
  EXPECT_EQ(player->CurrentCharacterState(), game::Character::State::Attack);

  // A plain swing roots the fighter: what speed it had runs out, the joystick does nothing.
  Steer(1, 0);
  // The stick is held sideways during these steps, yet the move direction must stay zero and the
  // sideways speed must stay near zero.
  app.Step(5);
  EXPECT_EQ(player->GetPlayerMove()->MoveDirection(), glm::vec3(0.0f));
  EXPECT_NEAR(body->Velocity().x, 0.0f, 0.01f);
  Steer(0, 0);
  EndSwing();
  EXPECT_EQ(player->CurrentCharacterState(), game::Character::State::None);
  EXPECT_FALSE(Swinging());
  // A full second at rest shows that a swing needs new movement first: being at rest is not enough
  // to trigger another.
  app.RunFor(1.0f);
  EXPECT_FALSE(Swinging()) << "after a swing the fighter must move again before the next";
}

TEST_F(PlayerTest, AFullChargeTurnsTheNextStopIntoASpinThatLetsTheFighterRun) {
  // The charge is filled before the run, because it is the next stop that spends it.
  player->PlayerUltimate()->AddCharge(game::UltimateAttack::MaxCharge);
  Steer(0, 1);
  app.RunFor(0.5f);
  Steer(0, 0);
  ASSERT_TRUE(app.StepUntil([&] { return Swinging(); }, 60));
  EXPECT_TRUE(player->IsSpecialAttack());
  // PlayerUltimate returns a more general type, so the cast both reaches IsSpinning and proves
  // that this fighter carries the melee kind.
  auto* spin = dynamic_cast<game::UltimateMeleeAttack*>(player->PlayerUltimate());
  ASSERT_NE(spin, nullptr);
  EXPECT_TRUE(spin->IsSpinning());
  // A plain swing puts the fighter in Attack and roots it. The spin must leave that state alone,
  // or the run below would not get anywhere.
  EXPECT_NE(player->CurrentCharacterState(), game::Character::State::Attack);

  const glm::vec3 before = player->GetTransform().Position();
  Steer(1, 0);
  app.RunFor(0.5f);
  EXPECT_GT(glm::distance(player->GetTransform().Position(), before), 1.0f) << "it runs while it spins";

  // The spin clip has no end-of-swing event: the spin's end must close the swing itself.
  Steer(0, 0);
  // Nothing calls EndSwing here, so the swing can only close through the spin's own ending. The
  // check that the player lives rules out a death as the reason.
  ASSERT_TRUE(app.StepUntil([&] { return !spin->IsSpinning(); }, 60 * 20));
  ASSERT_FALSE(player->IsDead());
  app.RunFor(0.2f);
  EXPECT_FALSE(Swinging()) << "the blade is not left open after the spin";
  // The charge is used up by now, so a fresh run and stop must give a plain swing again.
  Steer(0, 1);
  app.RunFor(0.3f);
  Steer(0, 0);
  EXPECT_TRUE(app.StepUntil([&] { return Swinging(); }, 60)) << "the next stop swings again";
  EXPECT_FALSE(player->IsSpecialAttack());
}

TEST_F(PlayerTest, ACoinWorthTwoPointNinePaysTwo) {
  // The coin is created 3 units away from the player so that its value can be changed before
  // contact.
  engine::GameObject* object = engine::Templates::Instantiate("Coin_1", {3, 0, 0}, glm::quat(1, 0, 0, 0));
  auto* coin = object->GetComponent<game::WorldObstacleMoney>();
  // Parts is edited as a local copy and handed back through SetParts; changing the copy alone
  // would leave the coin's value as it was.
  game::ObstacleParts parts = coin->Parts();
  parts.infoDamage = game::InfoDamage(game::TypeObject::Money, 2.9f);
  coin->SetParts(parts);
  const int64_t before = game::DataManager::Instance().Money();

  object->GetTransform().SetPosition(player->GetTransform().Position());
  app.Step(3);
  EXPECT_TRUE(coin->IsDead());
  // The fraction is dropped, not rounded: 2.9 pays 2, where rounding would pay 3. Comparing with
  // the earlier balance keeps the check independent of the money already saved.
  EXPECT_EQ(game::DataManager::Instance().Money() - before, 2);
  app.Step(3);
  EXPECT_EQ(game::DataManager::Instance().Money() - before, 2) << "collected once";
}

TEST_F(PlayerTest, AHitOrAFallKillsAndLosesTheRoundOnlyAHitLeavesTheDeathEffects) {
  const struct {
    bool byHit;
    bool effectsShown;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    SetUp();
    // The effect is looked up anew in each case, since SetUp has just replaced the arena that
    // holds it.
    engine::GameObject* effect = engine::FindGameObject("DeathBurst", true);
    ASSERT_NE(effect, nullptr);
    OutlastProtection();
    if (c.byHit) {
      EXPECT_TRUE(player->GetDamage().has_value());
    } else {
      // Half a unit below the fall limit is enough to count as a fall on the next step, with no
      // hit involved.
      body->SetPosition({0, game::Player::FallHeight - 0.5f, 0});
      app.Step();
    }
    EXPECT_TRUE(player->IsDead()) << c.byHit;
    EXPECT_TRUE(arena.session->IsEndGame());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(player->Parts().mainCollider->Enabled());
    EXPECT_EQ(effect->ActiveInHierarchy(), c.effectsShown) << c.byHit;
    // In the fall case this is the first hit the body receives, in the other the second. Both get
    // an answer, so callers cannot take a returned value to mean that the target was alive.
    EXPECT_TRUE(player->GetDamage().has_value()) << "a second hit on the dead still answers";
  }
}

TEST_F(PlayerTest, AFallSplashesAndSinksTheBodyABladeLeavesItAndARevivalBringsItBack) {
  const struct { bool byFall; } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    SetUp();
    auto* splash = player->GetGameObject().GetComponent<game::FallSplash>();
    ASSERT_NE(splash, nullptr);
    engine::Transform* model = player->GetTransform().Find("Model");
    // The resting height is recorded before death, as both the sink depth and the restored pose
    // are measured against it.
    const glm::vec3 rest = model->LocalPosition();
    OutlastProtection();
    if (c.byFall) {
      body->SetPosition({0, game::Player::FallHeight - 0.5f, 0});
      app.Step();
    } else {
      player->GetDamage();
    }
    // Three seconds give the sinking time to finish; checked sooner, the model could still be part
    // of the way down.
    app.RunFor(3);
    ASSERT_TRUE(player->IsDead());
    EXPECT_EQ(engine::FindGameObject("Splash", true)->ActiveSelf(), c.byFall) << c.byFall;
    // The difference is positive downwards: the full SinkDepth after a fall and exactly zero after
    // a blade, where the body stays put.
    EXPECT_FLOAT_EQ(rest.y - model->LocalPosition().y, c.byFall ? game::FallSplash::SinkDepth : 0.0f) << c.byFall;
    body->SetPosition({0, 0.1f, 0});  // a revival puts the fighter back on the island
    player->Reborn();
    app.Step();
    EXPECT_EQ(model->LocalPosition(), rest) << "the body comes back up with the revival";
  }
}

TEST_F(PlayerTest, ARebornFighterIsProtectedAndSwingsAgainEvenIfItDiedMidSwing) {
  Steer(0, 1);
  app.RunFor(0.5f);
  Steer(0, 0);
  ASSERT_TRUE(app.StepUntil([&] { return Swinging(); }, 60));
  OutlastProtection();
  // The swing was never ended by the test, so a swing left open by this death would block the one
  // expected after the revival.
  player->GetDamage();
  ASSERT_TRUE(player->IsDead());

  player->Reborn();
  GameManager::Instance().SetStateGame(StateGameEnum::Game);  // as the session's revival does
  EXPECT_FALSE(player->IsDead());
  EXPECT_FALSE(player->GetDamage().has_value()) << "protected after the extra life";
  EXPECT_FALSE(body->IsKinematic());
  Steer(0, 1);
  app.RunFor(0.5f);
  Steer(0, 0);
  EXPECT_TRUE(app.StepUntil([&] { return Swinging(); }, 60)) << "the swing cut by the death was closed";
}

TEST_F(PlayerTest, AnExtraLifeAfterAFallStandsTheFighterOnTheNearestShoreFacingTheCentre) {
  const glm::vec3 center = arena.spawn->Island()->Position();
  // The point is 40 units east of the centre and 3 below it, so east is the side on which the
  // nearest shore must be found.
  const glm::vec3 sea = center + glm::vec3(40, -3, 0);  // off the island's east side
  body->SetPosition(sea);
  app.Step();
  ASSERT_TRUE(player->IsDead());
  player->Reborn();
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  app.RunFor(0.5f);
  const glm::vec3 at = player->GetTransform().Position();
  EXPECT_FALSE(player->IsDead()) << "back in the water it would have drowned again";
  EXPECT_NEAR(at.y, center.y, 0.3f) << "standing on the island";
  // Three conditions pin the spot: more than 3 units east of the centre, level with the island,
  // and within 0.5 of the fall's own z line.
  EXPECT_GT(at.x - center.x, 3.0f) << "on the shore nearest the fall, not in the middle";
  EXPECT_NEAR(at.z, center.z, 0.5f);
  // Having landed on the east side, the fighter faces the centre when it looks along -x; a dot
  // product above 0.99 allows about 8 degrees of error.
  EXPECT_GT(glm::dot(player->GetTransform().Forward(), glm::vec3(-1, 0, 0)), 0.99f) << "facing the centre";
  EXPECT_FALSE(player->GetDamage().has_value()) << "protected as after any extra life";
}

TEST_F(PlayerTest, AnExtraLifeAfterABladeDeathKeepsThePlaceTheBladeAndTheCharge) {
  game::WeaponMelee* weapon = player->CurrentWeapon();
  body->SetPosition({1.5f, 0, -1});
  // The blade and the charge are both raised above their starting values, so a revival that reset
  // them could not pass unnoticed.
  weapon->AddSize();
  player->PlayerUltimate()->AddCharge();
  const float size = weapon->CurrentSizeWeapon();
  const float charge = player->PlayerUltimate()->Charge();
  OutlastProtection();
  // The place is taken after the wait and right before the hit, so any drift during the protection
  // time does not count as a move by the revival.
  const glm::vec3 diedAt = player->GetTransform().Position();
  player->GetDamage();
  ASSERT_TRUE(player->IsDead());
  player->Reborn();
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  app.Step();
  EXPECT_NEAR(glm::distance(player->GetTransform().Position(), diedAt), 0.0f, 0.05f);
  // The same weapon object must survive, not an equal replacement, because its grown size lives in
  // it.
  EXPECT_EQ(player->CurrentWeapon(), weapon);
  EXPECT_FLOAT_EQ(weapon->CurrentSizeWeapon(), size) << "the kills before the death still count";
  EXPECT_FLOAT_EQ(player->PlayerUltimate()->Charge(), charge);
}

TEST_F(PlayerTest, ARevivedEndlessSpinStillCuts) {
  // The spin is started while the fighter is well, and its cutting window is confirmed first, so
  // the last check compares like with like.
  player->StartInfinityUltimate();
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  app.Step();
  ASSERT_TRUE(player->CurrentWeapon()->IsAttack());
  OutlastProtection();
  body->SetPosition({0, -3, 0});
  app.Step();
  ASSERT_TRUE(player->IsDead());
  player->Reborn();
  GameManager::Instance().SetStateGame(StateGameEnum::Game);  // restarts the spin at once
  // Half a second lets late effects of the death arrive. Checked at once, the window could look
  // open and be shut a moment later.
  app.RunFor(0.5f);
  EXPECT_TRUE(player->CurrentWeapon()->IsAttack()) << "the death's closed swing shut the new spin's window";
}

}  // namespace
