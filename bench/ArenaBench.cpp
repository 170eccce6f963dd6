// Building a level's arena: selecting the level, the island at its scale, its navigation mesh
// and the obstacles and pickups on free places (the fighters follow in later frames).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/arena/config/LevelConfig.h"
#include "tests/support/ArenaScenarios.h"
#include "tests/support/TestApp.h"

namespace {

// Saved level index: 0 is the first level (radius 7, 6 objects), 9 a mid-game one (radius 26,
// 17 objects), 28 the last and largest normal level (radius 42.5, 47 objects).
void BM_ArenaBuild(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  test::RegisterArenaTestTemplates();
  const int idLevel = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<test::TestApp>();
    test::ArenaSession arena;
    app->LoadScene("bench", [&](engine::Scene& scene) { arena = test::BuildArenaSession(scene); });
    const auto& levels = engine::Resources::Load<game::LevelConfig>(game::LevelConfig::AssetName);
    state.ResumeTiming();
    test::StartArena(arena, levels, idLevel);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  engine::Log::SetEnabled(true);
}
BENCHMARK(BM_ArenaBuild)->Arg(0)->Arg(9)->Arg(28)->Unit(benchmark::kMillisecond);

}  // namespace
