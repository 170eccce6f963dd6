// Autoplay speed: game seconds played per wall-clock second, from the first scene through ten
// levels of the built-in player, nothing drawn.

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "app/automation/AutoPlayer.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "tests/support/RealGame.h"

namespace {

void BM_AutoplayTenLevels(benchmark::State& state) {
  double gameSeconds = 0;
  double wallSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    test::TestApp app;
    test::BootRealGame(app, 3);
    std::ostringstream lines;
    app::AutoPlayer player(10, lines);
    engine::Application::ClearQuitRequest();
    while (!engine::Application::IsQuitRequested()) {
      player.BeforeFrame(app.GetEngine());
      app.Step();
    }
    gameSeconds += app.GetEngine().GetTime().gameTime;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_AutoplayTenLevels)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
