// One physics step of fighter capsules on a flat island of radius 15, the shape of a normal level.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/support/PhysicsScenarios.h"
#include "tests/support/TestApp.h"

namespace {

constexpr float StepSeconds = 0.02f;
constexpr float IslandRadius = 15.0f;

void PhysicsStepCapsulesOnIsland(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  test::TestApp app;
  std::vector<engine::Rigidbody*> bodies;
  app.LoadScene("bench", [&](engine::Scene& scene) {
    test::AddIsland(scene, IslandRadius);
    bodies = test::AddFighterCapsules(scene, count, IslandRadius);
  });
  auto& world = app.ActiveScene().System<engine::PhysicsWorld>();
  for (int i = 0; i < 50; ++i) world.FixedStep(StepSeconds);  // land on the island

  int step = 0;
  for (auto _ : state) {
    // Every fighter runs in a small circle, steered each step the way fighters are, so none
    // sleeps and neighbours now and then bump.
    ++step;
    for (size_t i = 0; i < bodies.size(); ++i) {
      const float angle = 0.05f * static_cast<float>(step) + static_cast<float>(i);
      const glm::vec3 velocity = bodies[i]->Velocity();
      bodies[i]->SetVelocity({3.0f * std::cos(angle), velocity.y, 3.0f * std::sin(angle)});
    }
    world.FixedStep(StepSeconds);
  }
  state.SetLabel(std::to_string(count) + " capsules");
}

BENCHMARK(PhysicsStepCapsulesOnIsland)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
