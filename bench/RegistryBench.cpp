// The fighters registry's distance pass: every ordered pair of live fighters, which a level
// runs every third frame.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/scene/Scene.h"
#include "game/combat/CharactersController.h"
#include "game/combat/IDamageReceiver.h"
#include "tests/support/TestApp.h"

namespace {

// A bot that only keeps the nearest distance it hears, as a normal bot's perception would.
class ListeningBot final : public engine::Component, public game::IDamageReceiver {
 public:
  game::TypeObject GetTypeObject() const override { return game::TypeObject::AI; }
  std::optional<game::InfoDamage> GetDamage() override { return std::nullopt; }
  engine::Transform& Node() const override { return GetTransform(); }
  // Staying alive keeps a bot in the pass, so the number of pairs does not drop during the run.
  bool IsDead() const override { return false; }
  void UpdateDistance(float distance, game::IDamageReceiver&) override {
    // Nothing resets the minimum between passes and the bots stand still, so once a bot has heard
    // its closest neighbour this branch is no longer taken.
    if (distance < nearest) nearest = distance;
    benchmark::DoNotOptimize(nearest);
  }
  float nearest = 1e9f;
};

void BM_RegistryDistancePass(benchmark::State& state) {
  const int fighters = static_cast<int>(state.range(0));
  test::TestApp app;
  game::CharactersController* registry = nullptr;
  std::vector<ListeningBot*> bots;
  app.LoadScene("bench", [&](engine::Scene& scene) {
    registry = scene.CreateObject("registry")->AddComponent<game::CharactersController>();
    for (int i = 0; i < fighters; ++i) {
      auto* bot = scene.CreateObject("bot")->AddComponent<ListeningBot>();
      // Ten to a row, 1 apart: bot 23 stands at x 3, z 2.
      bot->GetTransform().SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
      bots.push_back(bot);
    }
  });
  for (ListeningBot* bot : bots) registry->AddCharacter(bot);
  // An untimed pass first, so that any storage the registry sets up on first use is not counted
  // below.
  registry->UpdateDistances();
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = bench::AllocationCount().load();
    registry->UpdateDistances();
    allocations += bench::AllocationCount().load() - before;
  }
  // Ordered pairs, as each bot hears about each of the others: 11 bots give 11 * 10 = 110.
  state.counters["pairs"] = static_cast<double>(fighters) * (fighters - 1);
  // The sum over the timed passes divided by their number, so an occasional allocation shows up as
  // a fraction.
  state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BM_RegistryDistancePass)->Arg(11)->Arg(31)->Arg(101)->Unit(benchmark::kMicrosecond);

}  // namespace
