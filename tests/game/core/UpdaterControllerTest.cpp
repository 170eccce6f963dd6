/*
 * Checks a dispatcher that calls OnUpdate on registered receivers. Normally about one frame in
 * three produces a tick, and only while the game state is Game; with the time scale at zero every
 * frame does. The fixture registers one counting receiver, the tests set the state, step whole
 * frames and compare the count.
 */
#include "game/core/UpdaterController.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "tests/support/TestApp.h"

using game::StateGameEnum;

namespace {

struct Ticking : engine::Component, game::IUpdatable {
  int ticks = 0;
  void OnUpdate() override { ++ticks; }
  engine::GameObject& Obj() override { return GetGameObject(); }
};

class UpdaterControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("s", [this](engine::Scene& scene) {
      dispatcher = scene.CreateObject("dispatcher")->AddComponent<game::UpdaterController>();
      bot = scene.CreateObject("bot")->AddComponent<Ticking>();
    });
    dispatcher->AddBehaviour(bot);
  }
  test::TestApp app;
  game::UpdaterController* dispatcher = nullptr;
  Ticking* bot = nullptr;
};

TEST_F(UpdaterControllerTest, TicksAboutEveryThirdFrameOnlyWhileARoundIsPlayed) {
  for (StateGameEnum idle : {StateGameEnum::Menu, StateGameEnum::Pause}) {
    // The state belongs to the game manager, not to the dispatcher, so each test sets it before
    // stepping.
    game::GameManager::Instance().SetStateGame(idle);
    app.Step(60);
    EXPECT_EQ(bot->ticks, 0);
  }
  game::GameManager::Instance().SetStateGame(StateGameEnum::Game);
  app.Step(60);
  // 60 frames at one tick in three make 20; the idle frames before them left nothing to catch up.
  EXPECT_EQ(bot->ticks, 20);
}

TEST_F(UpdaterControllerTest, SkipsInactiveReceiversAndTicksDuplicatesOnce) {
  game::GameManager::Instance().SetStateGame(StateGameEnum::Game);
  // The fixture has already added this receiver. Were the second entry ticked as well, the 30
  // active frames below would give 20 instead of 10.
  dispatcher->AddBehaviour(bot);
  bot->GetGameObject().SetActive(false);
  app.Step(30);
  EXPECT_EQ(bot->ticks, 0);
  bot->GetGameObject().SetActive(true);
  app.Step(30);
  EXPECT_EQ(bot->ticks, 10);
}

TEST_F(UpdaterControllerTest, TicksEveryFrameWhileGameTimeIsStopped) {
  game::GameManager::Instance().SetStateGame(StateGameEnum::Game);
  engine::Time::SetTimeScale(0);
  app.Step(10);
  // Put back before the check, because the scale is global and would carry over into later tests.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(bot->ticks, 10);
}

TEST_F(UpdaterControllerTest, ClearedAndDestroyedReceiversStopAtOnce) {
  game::GameManager::Instance().SetStateGame(StateGameEnum::Game);
  app.Step(3);
  const int before = bot->ticks;
  dispatcher->ClearBehaviours();
  app.Step(30);
  EXPECT_EQ(bot->ticks, before);

  dispatcher->AddBehaviour(bot);
  engine::Destroy(&bot->GetGameObject());
  app.Step(30);  // the dead entry is skipped, not called
  // Clearing emptied the list and one receiver was added again, so the 1 is the destroyed
  // receiver's entry, still held.
  EXPECT_EQ(dispatcher->BehaviourCount(), 1u);
}

}  // namespace
