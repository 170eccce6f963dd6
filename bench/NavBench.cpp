// Navigation costs on the round island: building the mesh, one crowd step, carving obstacles.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "tests/support/NavScenarios.h"
#include "tests/support/TestApp.h"

namespace {

using engine::NavMesh;

struct Island {
  test::TestApp app;
  engine::NavMeshSurface* surface = nullptr;

  // LoadScene must have run the callback by the time it returns, since that fills surface.
  // Building here gives each benchmark a finished mesh to start from.
  Island(float radius, int crates) {
    app.LoadScene("bench",
                  [&](engine::Scene& scene) { surface = test::CreateNavIsland(scene, {.radius = radius, .crates = crates}); });
    surface->BuildNavMesh();
  }
  NavMesh& Mesh() { return app.ActiveScene().System<NavMesh>(); }

  // Draws points in the disc until one lies within 1 of the mesh, then returns the point found on
  // the mesh, not the drawn one. Tries are unlimited, so the mesh must be built and reach under
  // the disc for the loop to end.
  glm::vec3 RandomPoint(float radius) {
    for (;;) {
      const glm::vec2 p = engine::Random::InsideUnitCircle() * radius;
      if (auto found = Mesh().SamplePosition({p.x, 0, p.y}, 1.0f)) return *found;
    }
  }
};

void BM_NavMeshBuild(benchmark::State& state) {
  Island island(static_cast<float>(state.range(0)), 20);
  // The constructor has already built once, so each timed build is a rebuild.
  for (auto _ : state) benchmark::DoNotOptimize(island.surface->BuildNavMesh());
}
BENCHMARK(BM_NavMeshBuild)->Arg(8)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdate(benchmark::State& state) {
  const float radius = 15.0f;
  Island island(radius, 20);
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < state.range(0); ++i) {
    agents.push_back(test::CreateAgent(island.app.ActiveScene(), island.RandomPoint(radius - 1)));
  }
  island.app.Step();  // the crowd moves by the frame's time: give it one
  NavMesh& mesh = island.Mesh();
  int frame = 0;
  for (auto _ : state) {
    // True on iterations 0, 30, 60 and so on, so agents get destinations before the first timed
    // update. The pause keeps drawing points and setting destinations out of the measured time.
    if (frame++ % 30 == 0) {
      state.PauseTiming();
      for (engine::NavMeshAgent* agent : agents) {
        if (!agent->HasPath() || agent->RemainingDistance() < 1.0f) agent->SetDestination(island.RandomPoint(radius - 1));
      }
      state.ResumeTiming();
    }
    mesh.Update();
  }
}
BENCHMARK(BM_CrowdUpdate)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

// One crate-sized obstacle switched off and on again, each followed by the update that carves it.
void BM_ObstacleSwitch(benchmark::State& state) {
  Island island(static_cast<float>(state.range(0)), 0);
  engine::NavMeshObstacle* crate = test::CreateWall(island.app.ActiveScene(), {1.3f, 0, -0.7f}, {1, 1, 1});
  NavMesh& mesh = island.Mesh();
  // Settles the new crate before timing, so the first switch-off starts from the same state as the
  // later ones.
  mesh.Update();
  // One iteration holds two updates, so the reported time is the sum of releasing and carving.
  for (auto _ : state) {
    crate->SetEnabled(false);
    mesh.Update();
    crate->SetEnabled(true);
    mesh.Update();
  }
}
BENCHMARK(BM_ObstacleSwitch)->Arg(8)->Arg(15)->Arg(30)->Unit(benchmark::kMicrosecond);

// Twenty crates carved at once after the build, as the arena places them, and released again.
void BM_ObstacleCarveTwenty(benchmark::State& state) {
  const float radius = static_cast<float>(state.range(0));
  Island island(radius, 0);
  std::vector<engine::NavMeshObstacle*> crates;
  for (int i = 0; i < 20; ++i) {
    crates.push_back(test::CreateWall(island.app.ActiveScene(), island.RandomPoint(radius * 0.8f), {1, 1, 1}));
    // Left off so that the first iteration, like the later ones, starts with the crates released.
    crates.back()->SetEnabled(false);
  }
  NavMesh& mesh = island.Mesh();
  mesh.Update();
  for (auto _ : state) {
    // All twenty change before the single update, which therefore meets them as one batch.
    for (auto* crate : crates) crate->SetEnabled(true);
    mesh.Update();
    for (auto* crate : crates) crate->SetEnabled(false);
    mesh.Update();
  }
}
BENCHMARK(BM_ObstacleCarveTwenty)->Arg(8)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
