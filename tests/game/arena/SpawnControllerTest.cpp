/*
 * Tests how a level is populated: island, navigation mesh and obstacles at once, the player one
 * step later and the bots one step after that. The fixture builds an arena session from test
 * templates, and Start launches a level by index, with 0 and 1 being normal levels and 2 the bonus
 * level. The tests then step the app as far as they need and read results from the spawn
 * controller and the character registry. Since places are random, tests either check bounds over
 * several seeds or fix one seed before starting.
 */
#include "game/arena/SpawnController.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/arena/config/ObjectsLocationConfig.h"
#include "game/arena/obstacles/WorldObstacle.h"
#include "game/arena/obstacles/WorldObstacleMoney.h"
#include "game/combat/CharactersController.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/fighter/Player.h"
#include "game/combat/weapon/UltimateAttack.h"
#include "game/session/SwordsGame.h"
#include "tests/support/ArenaScenarios.h"
#include "tests/support/TestApp.h"

namespace {

// Sorted by character index, because the order in which the search finds objects is nothing to
// build on; the tests compare bots by position in this list.
std::vector<test::ArenaStandInBot*> Bots() {
  auto bots = engine::FindObjectsOfType<test::ArenaStandInBot>();
  std::sort(bots.begin(), bots.end(), [](auto* a, auto* b) { return a->IndexCharacter() < b->IndexCharacter(); });
  return bots;
}

class SpawnControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The templates must be registered before a level starts, since spawning creates objects from
    // them by name.
    test::RegisterArenaTestTemplates();
    app.LoadScene("arena", [&](engine::Scene& scene) { arena = test::BuildArenaSession(scene); });
  }
  void Start(int idLevel) { test::StartArena(arena, levels, idLevel); }
  std::vector<engine::GameObject*> Obstacles() const {
    std::vector<engine::GameObject*> live;
    for (const auto& ref : arena.spawn->WorldObstacles()) {
      // The list holds references that may outlive their objects, so those that no longer resolve
      // are skipped.
      if (ref.Get()) live.push_back(ref.Get());
    }
    return live;
  }

  test::TestApp app;
  game::LevelConfig levels = test::ArenaLevelsJson().get<game::LevelConfig>();
  test::ArenaSession arena;
};

TEST_F(SpawnControllerTest, ANormalLevelBuildsItsIslandAndObstaclesAtOnceThenThePlayerThenTheBots) {
  Start(0);
  ASSERT_NE(arena.spawn->Island(), nullptr);
  // The platform model is scaled from its own base radius to the level's: a radius of 7 on a model
  // of radius 8 would give 0.875.
  EXPECT_FLOAT_EQ(arena.spawn->Island()->LocalScale().x,
                  7.0f / arena.spawn->CurrentObjectsLocationConfig()->BaseRadiusPlatform());
  // Checked before any step, so the mesh has to be there before the first fighter arrives.
  EXPECT_TRUE(app.ActiveScene().System<engine::NavMesh>().HasMesh());
  const auto obstacles = Obstacles();
  ASSERT_EQ(obstacles.size(), 5u) << "3 crates and 2 coins";
  EXPECT_EQ(obstacles[0]->Name(), "Meadow_Crate(Clone)") << "the look's own template of the kind";
  for (engine::GameObject* object : obstacles) {
    const glm::vec3 p = object->GetTransform().Position();
    EXPECT_LE(glm::length(glm::vec2(p.x, p.z)), 7.0f + 0.01f);
    for (engine::GameObject* other : obstacles) {
      if (other == object) continue;
      EXPECT_GT(glm::distance(p, other->GetTransform().Position()), 0.35f) << "each on a free place";
    }
  }
  // No step has run yet, so the player must not be there; the checks after each single step below
  // pin the order of arrival.
  EXPECT_EQ(arena.registry->GetPlayer(), nullptr);

  app.Step();
  game::Player* player = arena.registry->GetPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->IndexCharacter(), 0);
  EXPECT_TRUE(Bots().empty());

  app.Step();
  const auto bots = Bots();
  ASSERT_EQ(bots.size(), 2u);
  EXPECT_EQ(bots[0]->IndexCharacter(), 1);
  EXPECT_EQ(bots[1]->IndexCharacter(), 2);
  ASSERT_EQ(arena.spawn->SpawnList().size(), 2u);
  // Exact equality: the recorded places are the very points where the bots were put, and
  // replacements later reuse them.
  EXPECT_EQ(bots[0]->GetTransform().Position(), arena.spawn->SpawnList()[0].position);
  EXPECT_EQ(arena.registry->CountBot(), 2);
  EXPECT_EQ(arena.spawn->RewardLevel(), 40);
}

// A fighter that starts at the rim is a step from falling off; obstacles may still go there.
TEST_F(SpawnControllerTest, FightersOfANormalLevelStartInsideTheSafeRadiusAndBotsAwayFromThePlayer) {
  for (const int idLevel : {0, 1}) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      // Loads a fresh arena for every round, so that no fighters of the previous seed remain to be
      // counted.
      SetUp();
      // Seeded after the arena is built and before the level starts, so the places drawn in Start
      // and the steps after it depend on this seed alone.
      engine::Random::Seed(seed);
      Start(idLevel);
      // One step brings the player and the second the bots.
      app.Step(2);
      const float safe = arena.spawn->SafeSpawnRadius();
      EXPECT_FLOAT_EQ(safe, arena.spawn->Selection()->Radius() * game::SpawnController::SafeSpawnShare);
      std::vector<engine::Transform*> fighters{&arena.registry->GetPlayer()->GetTransform()};
      for (auto* bot : Bots()) fighters.push_back(&bot->GetTransform());
      ASSERT_GE(fighters.size(), 3u);
      const glm::vec3 start = fighters.front()->Position();
      for (engine::Transform* fighter : fighters) {
        const glm::vec3 p = fighter->Position();
        EXPECT_LE(glm::length(glm::vec2(p.x, p.z)), safe + 0.01f) << "level " << idLevel << " seed " << seed;
        // The first entry is the player, who cannot keep a distance from himself.
        if (fighter == fighters.front()) continue;
        // Measured on the ground plane and without tolerance, so the gap is a hard minimum.
        EXPECT_GE(glm::length(glm::vec2(p.x - start.x, p.z - start.z)), game::SpawnController::BotStartGap)
            << "a bot next to the player, level " << idLevel << " seed " << seed;
      }
    }
  }
}

TEST_F(SpawnControllerTest, ABonusLevelPutsThePlayerSpinningAtTheCentreAndTheRingEvenlyAroundIt) {
  Start(2);
  EXPECT_TRUE(Obstacles().empty());
  EXPECT_EQ(arena.spawn->RewardLevel(), 120) << "the bonus level's reward";
  app.Step(3);
  game::Player* player = arena.registry->GetPlayer();
  ASSERT_NE(player, nullptr);
  // Within the ring's own tolerance: three physics steps stand the player on the island, whose
  // contact normal carries float rounding (a few nanometres of drift), as the bots' does.
  EXPECT_NEAR(glm::length(player->GetTransform().Position()), 0.0f, 1e-4f);
  ASSERT_NE(player->PlayerUltimate(), nullptr);
  EXPECT_TRUE(player->PlayerUltimate()->IsInfinity());

  const auto bots = Bots();
  ASSERT_EQ(bots.size(), 4u) << "the empty ring adds none";
  // Four bots on a ring of radius 6 stand 90 degrees apart, starting on the x axis and turning
  // towards z: bot 1 at (6, 0, 0), bot 2 at (0, 0, 6), and so on.
  const glm::vec3 expected[] = {{6, 0, 0}, {0, 0, 6}, {-6, 0, 0}, {0, 0, -6}};
  for (size_t i = 0; i < bots.size(); ++i) {
    EXPECT_EQ(bots[i]->IndexCharacter(), static_cast<int>(i) + 1);
    EXPECT_NEAR(glm::distance(bots[i]->GetTransform().Position(), expected[i]), 0.0f, 1e-4f) << i;
    EXPECT_FLOAT_EQ(bots[i]->waitStart, 1.5f);
  }
  EXPECT_EQ(arena.registry->CountBot(), 4);
  // A bonus level records no places, unlike a normal level, where the list is used to put in
  // replacements.
  EXPECT_TRUE(arena.spawn->SpawnList().empty());
}

TEST_F(SpawnControllerTest, AKindMissingEverywhereIsLoggedAndTakesOneOfTheLooksTemplates) {
  Start(0);
  struct Case {
    game::TypeObject kind;
    std::string expected;  // empty: any of the look's
  };
  const Case cases[] = {{game::TypeObject::Object_1, "Meadow_Haystack"},
                        {game::TypeObject::Bomb, "Obstacle_Bomb"},
                        {game::TypeObject::AI, ""}};
  for (const Case& c : cases) {
    // Captures afresh for each case, so a message logged for one kind is not counted for another.
    engine::LogCapture log;
    const std::string name = arena.spawn->GetObstacle(c.kind);
    if (!c.expected.empty()) {
      EXPECT_EQ(name, c.expected);
      EXPECT_FALSE(log.Contains("Not found object"));
      continue;
    }
    EXPECT_TRUE(log.Contains("Not found object = AI"));
    // The fallback may be any template, so only its membership in the current look's list is
    // checked.
    const auto& infos = arena.spawn->CurrentObjectsLocationConfig()->ObstaclesInfo();
    EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [&](const auto& info) { return info.ObjectObstacle() == name; }));
  }
}

TEST_F(SpawnControllerTest, ACrowdedIslandStillGivesAPlaceAfterLoggingNotFound) {
  Start(0);
  // A box of 40 by 40 covers the whole island of radius 7, so no free place can be found.
  app.ActiveScene().CreateObject("Tarp")->AddComponent<engine::BoxCollider>(glm::vec3(40, 2, 40));
  engine::LogCapture log;
  const glm::vec3 place = arena.spawn->GetNearPosition(glm::vec3(0.0f), 7);
  // The search gives up with a single message instead of one per try, and still returns a usable
  // point.
  EXPECT_EQ(log.Count("NOT FOUND"), 1);
  EXPECT_LE(glm::length(glm::vec2(place.x, place.z)), 7.5f);
}

TEST_F(SpawnControllerTest, AReplacementBotTakesTheDeadBotsIndexAtTheRecordedPlaceOutOfView) {
  // Fixes the places the bots get. The test needs them far enough apart for the camera to see one
  // and not the other.
  engine::Random::Seed(11);
  Start(0);
  app.Step(2);
  const auto& points = arena.spawn->SpawnList();
  ASSERT_EQ(points.size(), 2u);
  // The camera looks down at the first place from close by, so only the second is out of view.
  arena.camera->GetTransform().SetPosition(points[0].position + glm::vec3(0, 2, 0));
  // The view goes straight down, so the up direction is given along z; the usual vertical one
  // would be parallel to the view and leave the rotation undefined.
  arena.camera->GetTransform().LookAt(points[0].position, {0, 0, 1});
  const auto* view = arena.session->CameraController();
  // These two confirm the setup: if both places were in view or both out of it, the checks below
  // would prove nothing.
  ASSERT_TRUE(view->CheckInCameraFrustum(points[0].position));
  ASSERT_FALSE(view->CheckInCameraFrustum(points[1].position));

  // Repeated because the choice may be random: picking blindly between two places would hit the
  // right one five times in a row only once in 32 runs. Index 7 is not used by the level's own
  // bots, which have 1 and 2.
  for (int attempt = 0; attempt < 5; ++attempt) arena.spawn->CreateRandomCharacters(7);
  app.Step();
  int replacements = 0;
  for (test::ArenaStandInBot* bot : Bots()) {
    if (bot->IndexCharacter() != 7) continue;
    ++replacements;
    EXPECT_EQ(bot->GetTransform().Position(), points[1].position);
  }
  EXPECT_EQ(replacements, 5);
  EXPECT_EQ(arena.registry->CountBot(), 2) << "replacements do not change the kills needed";
}

TEST_F(SpawnControllerTest, ABrokenCrateDropsHoppingCoinsThroughTheBuilder) {
  Start(0);
  // Kept as a number, because breaking the crate makes the list grow.
  const size_t before = arena.spawn->WorldObstacles().size();
  // The first obstacle of this level is a crate, as the crates are placed ahead of the coins.
  game::WorldObstacle* crate = arena.spawn->WorldObstacles()[0].Get()->GetComponent<game::WorldObstacle>();
  ASSERT_NE(crate, nullptr);
  crate->GetDamage();
  const auto& all = arena.spawn->WorldObstacles();
  ASSERT_GE(all.size(), before + 1) << "a crate drops one or two coins";
  EXPECT_LE(all.size(), before + 2);
  // New entries go to the end of the list, so those from the old size onwards are the dropped
  // coins.
  for (size_t i = before; i < all.size(); ++i) {
    auto* coin = all[i].Get()->GetComponent<game::WorldObstacleMoney>();
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->IsHopping());
  }
}

}  // namespace
