// The cost of one frame of a round without drawing: physics, navigation, bots, the fighters
// registry and the dispatch, in the real game scene with 1 player and N bots.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/arena/SpawnController.h"
#include "game/core/GameManager.h"
#include "game/session/SwordsGame.h"
#include "tests/support/RealGame.h"

namespace {

void BM_RoundFrame(benchmark::State& state) {
  test::TestApp app;
  test::BootRealGame(app, 3);
  app.RunFor(3.5f);  // through loading to the menu
  auto& ui = app.GetEngine().System<engine::UiSystem>();
  if (engine::Button* play = ui.FindButton("ButtonPlay")) ui.Click(*play);
  game::SpawnController* spawn = game::SwordsGame::Instance().SpawnController();
  const int bots = static_cast<int>(state.range(0));
  for (int index = 3; index < bots + 1; ++index) spawn->CreateRandomCharacters(index);
  app.Step(10);
  for (auto _ : state) app.Step();
  state.counters["playing"] = game::GameManager::Instance().CurrentStateGame() == game::StateGameEnum::Game;
}
// While the player is still protected after play, so the round is on for every measured frame.
BENCHMARK(BM_RoundFrame)->Arg(10)->Arg(30)->Arg(100)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
