// The cost of the frame loop itself and of the bots' throttled dispatch.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/time/Routine.h"
#include "game/core/GameManager.h"
#include "game/core/UpdaterController.h"
#include "tests/support/TestApp.h"

namespace {

// Does almost nothing, so that the measured time is the frame loop's own.
struct Idle : engine::Component {
  int frames = 0;
  void Update() override { ++frames; }
};

// Waits far longer than the benchmark lasts, so the routine stays suspended throughout.
engine::Routine WaitLong() { co_await engine::Seconds(1e9f); }

void BM_FrameWithIdleComponentsAndWaitingRoutines(benchmark::State& state) {
  test::TestApp app;
  app.LoadScene("bench", [](engine::Scene& scene) {
    for (int i = 0; i < 1000; ++i) {
      auto* idle = scene.CreateObject("idle")->AddComponent<Idle>();
      // A tenth of the 1000 objects also hold a waiting routine.
      if (i < 100) idle->StartRoutine(WaitLong());
    }
  });
  // Run before the timing starts, to keep the first frames' set-up out of the result.
  app.Step(2);
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_FrameWithIdleComponentsAndWaitingRoutines)->Unit(benchmark::kMicrosecond);

// DoNotOptimize keeps the compiler from dropping the otherwise trivial tick.
struct Receiver : engine::Component, game::IUpdatable {
  int ticks = 0;
  void OnUpdate() override { benchmark::DoNotOptimize(++ticks); }
  engine::GameObject& Obj() override { return GetGameObject(); }
};

// One frame whose dispatcher pass ticks 100 receivers (time stopped: every frame passes).
void BM_DispatcherPassOver100Receivers(benchmark::State& state) {
  test::TestApp app;
  game::UpdaterController* dispatcher = nullptr;
  std::vector<Receiver*> receivers;
  app.LoadScene("bench", [&](engine::Scene& scene) {
    dispatcher = scene.CreateObject("dispatcher")->AddComponent<game::UpdaterController>();
    for (int i = 0; i < 100; ++i) receivers.push_back(scene.CreateObject("bot")->AddComponent<Receiver>());
  });
  for (Receiver* receiver : receivers) dispatcher->AddBehaviour(receiver);
  game::GameManager::Instance().SetStateGame(game::StateGameEnum::Game);
  engine::Time::SetTimeScale(0);
  app.Step(2);
  uint64_t allocations = 0;
  for (auto _ : state) {
    // The counter is read right around Step, so allocations elsewhere in the loop are left out.
    const uint64_t before = bench::AllocationCount().load();
    app.Step();
    allocations += bench::AllocationCount().load() - before;
  }
  // The time scale is global and would carry over into benchmarks run after this one.
  engine::Time::SetTimeScale(1);
  // An average: 500 allocations in 1000 frames show as 0.5.
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
  // Includes the ticks from before the timing; a value above 0 shows that the dispatcher did reach
  // the receivers.
  state.counters["ticks"] = receivers.front()->ticks;
}
BENCHMARK(BM_DispatcherPassOver100Receivers)->Unit(benchmark::kMicrosecond);

}  // namespace
