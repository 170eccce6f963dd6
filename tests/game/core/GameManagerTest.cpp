/*
 * Runs the game manager and its bootstrap component in a test application and checks which state
 * results, who is told and when a session starts. Two small components record the calls, one
 * keeping the states it hears and the other counting game and menu starts. Some tests drive the
 * manager directly, others put the bootstrap in a scene and step frames. The manager's state
 * carries over from one scene to the next, which several tests rely on.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/IGame.h"
#include "game/core/IMenu.h"
#include "game/session/ManagersCreator.h"
#include "tests/support/TestApp.h"

using game::GameManager;
using game::StateGameEnum;

namespace {

// Keeps repeats and order, so a test can tell one notification from two.
struct StateListener : engine::Component, game::IChangeState {
  std::vector<StateGameEnum> told;
  void OnChangeState(StateGameEnum state) override { told.push_back(state); }
};

// Answers both interfaces at once, so a test sees that one start happened and also that the other
// did not.
struct SceneStarters : engine::Component, game::IGame, game::IMenu {
  int games = 0;
  int menus = 0;
  void StartGame() override { ++games; }
  void StartMenu() override { ++menus; }
};

class GameManagerTest : public ::testing::Test {
 protected:
  // The build flag is static and outlives the fixture, so it is put back here, where a failed
  // assertion cannot skip it.
  ~GameManagerTest() override { engine::Application::SetDevelopmentBuild(true); }
  test::TestApp app;
};

TEST_F(GameManagerTest, ReleaseBuildStartsInMenuWhateverWasAskedAndTellsListenersTwice) {
  engine::Application::SetDevelopmentBuild(false);
  StateListener* listener = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) { listener = scene.CreateObject("l")->AddComponent<StateListener>(); });
  GameManager& manager = GameManager::Instance();
  manager.AddStateListener(listener);
  manager.AddStateListener(listener);  // a second registration is ignored

  // The listener must be registered before Init to hear the changes made inside it.
  manager.Init(true, true, StateGameEnum::Game, nullptr, 0.5f, nullptr);

  // The requested Game is announced first and then overridden by Menu. Two entries, not four, also
  // show that the second registration had no effect.
  EXPECT_EQ(listener->told, (std::vector<StateGameEnum>{StateGameEnum::Game, StateGameEnum::Menu}));
  EXPECT_EQ(manager.CurrentStateGame(), StateGameEnum::Menu);
  EXPECT_FALSE(manager.IsDebug());
  EXPECT_FALSE(manager.IsFakeShop());
  EXPECT_EQ(manager.IdMusic(), -1);  // no clip, no music
}

TEST_F(GameManagerTest, SettingTheSameStateTellsEveryListenerAgain) {
  StateListener* listener = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) { listener = scene.CreateObject("l")->AddComponent<StateListener>(); });
  GameManager::Instance().AddStateListener(listener);
  // Equal states are not filtered out, so listeners must cope with hearing the same one twice in a
  // row.
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  EXPECT_EQ(listener->told.size(), 2u);
}

TEST_F(GameManagerTest, FirstFrameStartsTheSessionInADevelopmentBuildAskingForPlay) {
  engine::Application::SetDevelopmentBuild(true);  // the optimised test builds are release builds
  struct Case {
    StateGameEnum start;
    int games;
    int menus;
  };
  // Pause counts as asking for play: it starts the game once and leaves the menu alone.
  for (const Case& c : {Case{StateGameEnum::Game, 1, 0}, Case{StateGameEnum::Pause, 1, 0}, Case{StateGameEnum::Menu, 0, 1}}) {
    // Each case has its own application because a bootstrap in a later scene of the same one would
    // do nothing.
    test::TestApp run;
    SceneStarters* starters = nullptr;
    run.LoadScene("s", [&](engine::Scene& scene) {
      scene.CreateObject("boot")->AddComponent<game::ManagersCreator>()->curStateGame = c.start;
      starters = scene.CreateObject("starters")->AddComponent<SceneStarters>();
    });
    run.Step(3);
    EXPECT_EQ(starters->games, c.games) << static_cast<int>(c.start);
    EXPECT_EQ(starters->menus, c.menus) << static_cast<int>(c.start);
  }
}

TEST_F(GameManagerTest, ABootstrapInALaterSceneIsInert) {
  app.LoadScene("first", [](engine::Scene& scene) { scene.CreateObject("boot")->AddComponent<game::ManagersCreator>(); });
  app.Step();
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  app.LoadScene("second", [](engine::Scene& scene) {
    scene.CreateObject("boot")->AddComponent<game::ManagersCreator>()->curStateGame = StateGameEnum::Pause;
  });
  // The second bootstrap asked for Pause, yet the state stays Game and no second manager appears.
  EXPECT_EQ(GameManager::Instance().CurrentStateGame(), StateGameEnum::Game);
  EXPECT_EQ(engine::CountObjectsOfType<GameManager>(), 1);
}

TEST_F(GameManagerTest, RestoreMenuStartsTheMenuOfTheNextSceneAtTheEndOfItsFirstFrame) {
  app.LoadScene("first", [](engine::Scene&) {});
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  app.Step();  // the game state's own first-frame start is behind us
  // The state changes at once, but the menu's start waits for the next scene.
  GameManager::Instance().RestoreMenu();
  EXPECT_EQ(GameManager::Instance().CurrentStateGame(), StateGameEnum::Menu);

  SceneStarters* starters = nullptr;
  app.LoadScene("next", [&](engine::Scene& scene) { starters = scene.CreateObject("s")->AddComponent<SceneStarters>(); });
  // Loading alone starts nothing; the call comes during the step that follows.
  EXPECT_EQ(starters->menus, 0);
  app.Step();
  EXPECT_EQ(starters->menus, 1);
  app.LoadScene("again", [&](engine::Scene& scene) { starters = scene.CreateObject("s")->AddComponent<SceneStarters>(); });
  app.Step(3);
  EXPECT_EQ(starters->menus, 0) << "the subscription is one-shot";
}

TEST_F(GameManagerTest, ASceneWithoutAMenuLogsWhyNothingStarted) {
  // Capture begins before the load, and two steps must still give a single message.
  engine::LogCapture log;
  app.LoadScene("empty", [](engine::Scene& scene) { scene.CreateObject("boot")->AddComponent<game::ManagersCreator>(); });
  app.Step(2);
  EXPECT_EQ(log.Count("IMenu object not found in scene! Game didn't launch.."), 1);
}

}  // namespace
