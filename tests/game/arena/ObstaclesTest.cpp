/*
 * Tests arena objects that react to damage: bombs with a fuse, coins that hop when dropped, and
 * crates that break and later vanish. The fixture registers the arena templates, loads an empty
 * scene and sets the game state to played, because a blast in any other state is expected to hit
 * nothing. Tests create objects from templates, trigger GetDamage or Init, and then advance
 * simulated time to just before and just after a deadline. The indicator test builds its own small
 * hierarchy instead and needs no templates.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/arena/obstacles/BombIndicator.h"
#include "game/arena/obstacles/WorldObstacle.h"
#include "game/arena/obstacles/WorldObstacleBomb.h"
#include "game/arena/obstacles/WorldObstacleMoney.h"
#include "game/core/GameManager.h"
#include "tests/game/combat/CombatTestReceivers.h"
#include "tests/support/ArenaScenarios.h"
#include "tests/support/TestApp.h"

using game::GameManager;
using game::StateGameEnum;

namespace {

// Arena objects from their templates on an empty floor, the round played.
class ObstaclesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before any Make, which looks its objects up by template name.
    test::RegisterArenaTestTemplates();
    app.LoadScene("obstacles", [](engine::Scene&) {});
    GameManager::Instance().SetStateGame(StateGameEnum::Game);
  }
  template <class T>
  T* Make(const char* name, const glm::vec3& position) {
    engine::GameObject* object = engine::Templates::Instantiate(name, position, glm::quat(1, 0, 0, 0));
    // Gives null when nothing was instantiated or the object has no T. The tests use the pointer
    // unchecked, so a wrong name or type ends in a crash and not in a failed expectation.
    return object ? object->GetComponent<T>() : nullptr;
  }
  combat_test::TestReceiver* Fighter(const glm::vec3& position) {
    engine::GameObject* object = app.ActiveScene().CreateObject("Fighter");
    object->GetTransform().SetPosition(position);
    // The sphere is raised by half a unit and spans heights 0.1 to 0.9 above the fighter's
    // position, clear of the floor.
    object->AddComponent<engine::SphereCollider>(0.4f, glm::vec3(0, 0.5f, 0));
    return object->AddComponent<combat_test::TestReceiver>();
  }

  test::TestApp app;
};

TEST_F(ObstaclesTest, ABlastLightsANearBombWhichExplodesOneFuseLaterAndSparesCoins) {
  // Distances decide the test. From the first bomb, the second is 2 units away, the near fighter
  // about 1.1 and the far fighter 4; from the second bomb, the far fighter is 2 away and the near
  // one again about 1.1, so it stands within reach of both blasts.
  auto* first = Make<game::WorldObstacleBomb>("Obstacle_Bomb", {0, 0, 0});
  auto* second = Make<game::WorldObstacleBomb>("Obstacle_Bomb", {2, 0, 0});
  auto* coin = Make<game::WorldObstacleMoney>("Coin_3", {-1, 0, 0});
  combat_test::TestReceiver* nearFighter = Fighter({1, 0, 0.5f});
  combat_test::TestReceiver* farFighter = Fighter({4, 0, 0});  // only the second blast reaches it
  app.Step();
  const float fuse = first->GetBombParts().timerBomb;

  first->GetDamage();
  EXPECT_TRUE(first->IsDead()) << "lit counts as dead";
  // Stops 0.1 s short of the fuse; the next 0.2 s carry time to 0.1 s past it, so the first blast
  // falls between the two checks.
  app.RunFor(fuse - 0.1f);
  EXPECT_EQ(nearFighter->hits, 0) << "nothing before the fuse has burnt";
  app.RunFor(0.2f);
  EXPECT_EQ(nearFighter->hits, 1);
  EXPECT_TRUE(second->IsDead()) << "the blast lit the second bomb";
  EXPECT_FALSE(coin->IsDead()) << "a blast never collects a coin";
  EXPECT_EQ(farFighter->hits, 0) << "the second bomb waits its own fuse";
  // Total time is now two fuses and 0.1 s, just past the end of the second fuse, which began at
  // the first blast.
  app.RunFor(fuse);
  EXPECT_EQ(farFighter->hits, 1);
  EXPECT_EQ(nearFighter->hits, 1) << "the dead are not hit twice";

  app.RunFor(game::WorldObstacle::HideDelaySeconds + 0.1f);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "hidden three seconds after its blast";
}

TEST_F(ObstaclesTest, AFuseEndingAfterTheRoundHitsNothingAndLeavesTheBombInPlace) {
  auto* bomb = Make<game::WorldObstacleBomb>("Obstacle_Bomb", {0, 0, 0});
  combat_test::TestReceiver* fighter = Fighter({1, 0, 0});
  app.Step();
  bomb->GetDamage();
  // The round ends while the fuse is already burning, so the state has to be looked at when the
  // blast is due and not when the bomb is lit.
  GameManager::Instance().SetStateGame(StateGameEnum::Pause);
  // Runs past both the fuse and the hide delay, so a bomb that still went off would have been
  // hidden by now.
  app.RunFor(bomb->GetBombParts().timerBomb + game::WorldObstacle::HideDelaySeconds + 0.5f);
  EXPECT_EQ(fighter->hits, 0);
  EXPECT_TRUE(bomb->GetGameObject().ActiveSelf());
}

TEST(BombIndicatorTest, TheDiscGrowsFromItsSmallestToTheRingByHalfTheFuse) {
  test::TestApp app;
  game::BombIndicator* indicator = nullptr;
  engine::Transform* disc = nullptr;
  engine::Transform* ring = nullptr;
  app.LoadScene("indicator", [&](engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("Indicator");
    ring = &scene.CreateObject("Ring", &root->GetTransform())->GetTransform();
    disc = &scene.CreateObject("Disc", &root->GetTransform())->GetTransform();
    indicator = root->AddComponent<game::BombIndicator>();
    indicator->SetParts(0.2f, ring, disc);
  });
  indicator->Init(3);
  EXPECT_FLOAT_EQ(ring->LocalScale().x, 3);
  EXPECT_FLOAT_EQ(disc->LocalScale().x, 0.2f);
  // The bomb feeds elapsed fuse / half the fuse.
  const struct {
    float fuseShare;
    // The expected scale is the fed value times 2.8, that is ring 3 less smallest 0.2, held
    // between 0.2 and 3. A share of 0.25 feeds 0.5 and gives 1.4; 0.54 feeds 1.08, which would be
    // 3.024 and is cut to 3.
    float scale;
  } cases[] = {{0.0f, 0.2f}, {0.25f, 1.4f}, {0.5f, 2.8f}, {0.54f, 3.0f}, {1.0f, 3.0f}};
  for (const auto& c : cases) {
    indicator->UpdateSize(c.fuseShare / 0.5f, false);
    EXPECT_NEAR(disc->LocalScale().x, c.scale, 1e-4f) << c.fuseShare;
  }
  // With the second argument true the disc is switched off, yet its size is still updated.
  indicator->UpdateSize(1, true);
  EXPECT_NEAR(disc->LocalScale().x, 2.8f, 1e-4f);
  EXPECT_FALSE(disc->GetGameObject().ActiveSelf());
}

TEST_F(ObstaclesTest, ADroppedCoinHopsOneUnitSidewaysAlongXAndLandsOnTheGround) {
  auto* coin = Make<game::WorldObstacleMoney>("Coin_1", {0, 0.5f, 0});
  // Picks the landing point and starts the hop, so Target is read after it.
  coin->Init();
  const glm::vec3 target = coin->Target();
  EXPECT_NEAR(glm::length(glm::vec2(target.x, target.z)), 1.0f, 1e-4f);
  float highest = 0;
  ASSERT_TRUE(app.StepUntil(
      [&] {
        // The peak is sampled inside the condition, which is evaluated as the steps go by; the hop
        // must end within 600 of them.
        highest = std::max(highest, coin->GetTransform().Position().y);
        return !coin->IsHopping();
      },
      600));
  const glm::vec3 landed = coin->GetTransform().Position();
  // The hop ends once the coin is at or below the ground height, so it may come to rest slightly
  // under it.
  EXPECT_LE(landed.y, game::WorldObstacleMoney::GroundHeight);
  EXPECT_NEAR(landed.x, target.x, 0.05f);
  EXPECT_FLOAT_EQ(landed.z, 0.0f) << "the hop keeps its depth";
  EXPECT_GT(highest, 1.0f) << "an arc, not a slide";
}

TEST_F(ObstaclesTest, ABrokenObstacleSwitchesOffAtOnceAndDisappearsThreeSecondsLater) {
  auto* crate = Make<game::WorldObstacle>("Meadow_Crate", {0, 0, 0});
  app.Step();
  // The result tells what was broken. It is returned on the spot, and the collider and the visible
  // part must be off without another step.
  const auto info = crate->GetDamage();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->TypeObject(), game::TypeObject::Object_6);
  EXPECT_TRUE(crate->IsDead());
  EXPECT_FALSE(crate->Parts().collider->Enabled());
  EXPECT_FALSE(crate->Parts().disableObjects[0]->ActiveSelf());
  EXPECT_TRUE(crate->Parts().deathEffects[0]->ActiveInHierarchy());
  // Checks on both sides of the delay: 0.1 s before it the crate is still active, 0.1 s after it
  // no longer.
  app.RunFor(game::WorldObstacle::HideDelaySeconds - 0.1f);
  EXPECT_TRUE(crate->GetGameObject().ActiveSelf());
  app.RunFor(0.2f);
  EXPECT_FALSE(crate->GetGameObject().ActiveSelf());
  // Asks for the effect's own switch, because being inactive in the hierarchy could merely be
  // inherited from the hidden crate.
  EXPECT_FALSE(crate->Parts().deathEffects[0]->ActiveSelf());
}

}  // namespace
