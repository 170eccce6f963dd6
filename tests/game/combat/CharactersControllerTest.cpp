/*
 * Exercises the fighter registry with recording receivers instead of real fighters: distance
 * passes, kill progress, clearing, nearest-bot queries and the off-screen arrow. Each test
 * registers receivers through Add, then either calls the registry directly or steps the app so
 * that its per-frame work runs. That work depends on the global game state, so the fixture starts
 * in the menu and a test switches to Game when it wants passes or the arrow. Results are read from
 * what the receivers and the listener recorded, or from the arrow object.
 */
#include "game/combat/CharactersController.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/combat/NpcDetector.h"
#include "game/combat/camera/CameraController.h"
#include "game/core/GameManager.h"
#include "tests/game/combat/CombatTestReceivers.h"
#include "tests/support/TestApp.h"

using combat_test::TestReceiver;
using game::GameManager;
using game::StateGameEnum;
using game::TypeObject;

namespace {

// Stores the values in the order they arrive, so the length of told also counts the notifications.
struct ProgressRecorder : engine::Component, game::IProgressListener {
  std::vector<float> told;
  void OnProgressChange(float progress) override { told.push_back(progress); }
};

// A registry with a camera at the origin looking along +z and an arrow, in the menu state.
class CharactersControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("registry", [&](engine::Scene& scene) {
      registry = scene.CreateObject("CharactersController")->AddComponent<game::CharactersController>();
      engine::GameObject* cameraObject = scene.CreateObject("Camera");
      camera = cameraObject->AddComponent<game::CameraController>();
      camera->SetCamera(cameraObject->AddComponent<engine::Camera>());
      detector = scene.CreateObject("NpcDetector")->AddComponent<game::NpcDetector>();
      arrow = scene.CreateObject("Arrow");
      detector->SetArrow(arrow, 1.5f);
      registry->SetNpcDetector(detector);
    });
    // The registry is initialised after the scene has been built, because it needs the camera
    // controller and the detector to be wired first.
    registry->Init(camera, nullptr);
    GameManager::Instance().SetStateGame(StateGameEnum::Menu);
  }

  // The position is set before registration, and the order of Add calls is the registration order.
  // The expected distance lists and the tie rule both depend on that order. All receivers share
  // one object name, so tests tell them apart by pointer.
  TestReceiver* Add(TypeObject type, glm::vec3 position) {
    auto* receiver = app.ActiveScene().CreateObject("Fighter")->AddComponent<TestReceiver>(type);
    receiver->GetTransform().SetPosition(position);
    registry->AddCharacter(receiver);
    return receiver;
  }

  test::TestApp app;
  game::CharactersController* registry = nullptr;
  game::CameraController* camera = nullptr;
  game::NpcDetector* detector = nullptr;
  engine::GameObject* arrow = nullptr;
};

TEST_F(CharactersControllerTest, DistancePassTellsEveryLiveFighterOfEveryOtherOnce) {
  TestReceiver* player = Add(TypeObject::Player, {0, 0, 0});
  TestReceiver* near = Add(TypeObject::AI, {3, 0, 0});
  TestReceiver* far = Add(TypeObject::AI, {0, 0, 4});
  TestReceiver* dead = Add(TypeObject::AI, {1, 0, 1});
  dead->dead = true;
  registry->AddCharacter(near);  // a second registration changes nothing

  registry->UpdateDistances();
  using Heard = std::vector<std::pair<game::IDamageReceiver*, float>>;
  // The points form a 3-4-5 triangle: near is 3 from the player, far is 4, and the two bots are 5
  // apart. Each list follows registration order, holds no entry for the dead receiver and none for
  // the listener itself, and would have a repeated entry if the second registration of near had
  // counted.
  EXPECT_EQ(player->distances, (Heard{{near, 3.0f}, {far, 4.0f}}));
  EXPECT_EQ(near->distances, (Heard{{player, 3.0f}, {far, 5.0f}}));
  EXPECT_EQ(far->distances, (Heard{{player, 4.0f}, {near, 5.0f}}));
  EXPECT_TRUE(dead->distances.empty());
  EXPECT_EQ(registry->GetPlayerReceiver(), player);
}

TEST_F(CharactersControllerTest, PassesRunOnlyInPlayAtOnceAndThenEveryThirdFrame) {
  TestReceiver* a = Add(TypeObject::AI, {0, 0, 0});
  Add(TypeObject::AI, {1, 0, 0});
  app.Step(10);
  EXPECT_TRUE(a->distances.empty()) << "nothing outside the round";

  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  // With two live fighters, one pass adds one entry to the list, so its size counts passes. Passes
  // fall on play frames 1, 4, 7 and so on: two more frames add nothing, the next makes 2, and 30
  // further frames add 10 for a total of 12.
  app.Step(1);
  EXPECT_EQ(a->distances.size(), 1u) << "the first pass runs at once";
  app.Step(2);
  EXPECT_EQ(a->distances.size(), 1u);
  app.Step(1);
  EXPECT_EQ(a->distances.size(), 2u);
  app.Step(30);
  EXPECT_EQ(a->distances.size(), 12u);
}

TEST_F(CharactersControllerTest, ProgressCountsKillsAgainstTheLevelsBotCount) {
  auto* recorder = app.ActiveScene().CreateObject("Bar")->AddComponent<ProgressRecorder>();
  registry->AddProgressListener(recorder);
  // The duplicate registration must be ignored, otherwise four kills would produce eight
  // notifications.
  registry->AddProgressListener(recorder);
  registry->SetCountBot(3);
  EXPECT_FALSE(registry->KillBot());
  EXPECT_FALSE(registry->KillBot());
  EXPECT_TRUE(registry->KillBot());
  EXPECT_TRUE(registry->KillBot()) << "past the count it still answers won";
  ASSERT_EQ(recorder->told.size(), 4u) << "told once per kill";
  // Progress is kills divided by the bot count: 1/3, 2/3, then 3/3. The fourth kill is reported as
  // well, but its value is not checked here.
  EXPECT_FLOAT_EQ(recorder->told[0], 1.0f / 3);
  EXPECT_FLOAT_EQ(recorder->told[1], 2.0f / 3);
  EXPECT_FLOAT_EQ(recorder->told[2], 1.0f);

  registry->RemoveProgressListener(recorder);
  // Four kills are already behind us, so a counter that carried on would answer true at once;
  // restarted, it stands at 1 of 2.
  registry->SetCountBot(2);
  EXPECT_FALSE(registry->KillBot()) << "a new count restarts the kills";
  EXPECT_EQ(recorder->told.size(), 4u);
}

TEST_F(CharactersControllerTest, ClearingRemovesAndDestroysAllButThePlayer) {
  TestReceiver* player = Add(TypeObject::Player, {0, 0, 0});
  // The Ref can be tested after its object is destroyed, which a raw pointer cannot; it turns
  // false once the bot is gone.
  engine::Ref<TestReceiver> bot(Add(TypeObject::AI, {1, 0, 0}));
  Add(TypeObject::AiBonus, {2, 0, 0});
  registry->ClearCharacters();
  app.Step();
  EXPECT_EQ(registry->CharacterCount(), 1u);
  EXPECT_FALSE(bot);
  EXPECT_EQ(registry->GetPlayerReceiver(), player);
  registry->RemoveBehaviour(bot.Get(), false);  // unknown or gone: nothing happens
  EXPECT_EQ(registry->CharacterCount(), 1u);
}

TEST_F(CharactersControllerTest, NearestBotSkipsThePlayerAndTheDeadAndTiesGoToTheFirstRegistered) {
  Add(TypeObject::Player, {0, 0, 0});
  TestReceiver* deadNearest = Add(TypeObject::AI, {0.5f, 0, 0});
  deadNearest->dead = true;
  // This bot and the next are both exactly 2 away, so distance alone cannot decide between them.
  // The dead one at 0.5 would win if it were considered.
  TestReceiver* first = Add(TypeObject::AI, {2, 0, 0});
  Add(TypeObject::AI, {-2, 0, 0});
  Add(TypeObject::AiBonus, {0, 0, 5});

  game::IDamageReceiver* nearest = nullptr;
  float distance = 0;
  ASSERT_TRUE(registry->TryGetNearNpc({0, 0, 0}, nearest, distance));
  EXPECT_EQ(nearest, first);
  EXPECT_FLOAT_EQ(distance, 2);
  glm::vec3 position(9.0f);
  EXPECT_TRUE(registry->TryGetNearNpcPosition({0, 0, 0}, position));
  EXPECT_EQ(position, glm::vec3(2, 0, 0));
}

TEST_F(CharactersControllerTest, WithoutBotsThereIsNoNearestBot) {
  Add(TypeObject::Player, {0, 0, 0});
  glm::vec3 position(9.0f);
  EXPECT_FALSE(registry->TryGetNearNpcPosition({0, 0, 0}, position));
  // On failure the output is overwritten with zero, not left at the 9 it came in with, so callers
  // must check the returned bool before using the position.
  EXPECT_EQ(position, glm::vec3(0.0f));
}

TEST_F(CharactersControllerTest, ArrowPointsOnlyAtTheNearestBotWhenItIsOffScreen) {
  Add(TypeObject::Player, {0, 0, 5});
  // Nearness is measured from the player at z 5: this bot is 3 away and the other 25, although the
  // arrow's visibility depends on the camera at the origin.
  TestReceiver* nearest = Add(TypeObject::AI, {0, 0, 8});  // ahead of the camera: on screen
  Add(TypeObject::AI, {0, 0, -20});                        // behind it
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  app.Step();
  EXPECT_FALSE(arrow->ActiveSelf()) << "the nearest bot is in view, the farther one does not count";

  nearest->GetTransform().SetPosition({0, 0, -1});  // behind the camera: off screen
  app.Step();
  ASSERT_TRUE(arrow->ActiveSelf());
  // The bot at z -1 is still the nearest, 6 away against 25. The arrow sits 1.5 from the player
  // towards it, the distance given to SetArrow, so z is 5 - 1.5 = 3.5, with a height of 0.1.
  EXPECT_NEAR(glm::distance(arrow->GetTransform().Position(), glm::vec3(0, 0.1f, 3.5f)), 0, 1e-4f);
  EXPECT_NEAR(glm::dot(arrow->GetTransform().Forward(), glm::vec3(0, 0, -1)), 1, 1e-4f);

  GameManager::Instance().SetStateGame(StateGameEnum::Pause);
  app.Step();
  EXPECT_FALSE(arrow->ActiveSelf()) << "hidden outside the round";
}

}  // namespace
