/*
 * Runs a crowd of fighters through a warm-up and a window of 1000 physics steps, then reports
 * timings and counters as JSON. RunCrowd builds the scene, bakes the mesh, spawns the fighters and
 * calls engine frames until CrowdDriver has seen enough steps. In each step the driver stamps the
 * start, the fighters and the physics follow, and FrameEndStamp hands control back to the driver
 * to close the span. Totals grow from the first step, so the driver takes a snapshot as the window
 * opens and RunCrowd subtracts it. The shared CrowdWorld carries the fighter list, registry, mesh
 * and counters between them.
 */
#include "bench/crowd/CrowdRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>

#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/combat/CharactersController.h"

namespace crowd {
namespace {

constexpr int PhysicsHz = 50;
// Steps 1 to 120 warm up, 121 to 1120 are measured, and step 1121 only supplies the closing time
// stamp.
constexpr int WarmupFrames = 120;
constexpr int MeasuredFrames = 1000;
constexpr int RegistryEvery = 3;
constexpr int BakeRepeats = 5;

// Real time, unlike the engine's virtual clock. Only differences between two readings mean
// anything.
double NowMs() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Nearest-rank percentile of a sorted list.
double Percentile(const std::vector<double>& sorted, double q) {
  // For 1000 samples and q 0.95 the rank is 950, so index 949 is read. The clamp keeps a q of 0 at
  // index 0; the list must not be empty.
  const auto rank = static_cast<long>(std::ceil(q * static_cast<double>(sorted.size()))) - 1;
  return sorted[static_cast<size_t>(std::clamp<long>(rank, 0, static_cast<long>(sorted.size()) - 1))];
}

// Runs first in every physics step (it is the scene's first component): stamps the frame's start
// and, every third step, has the registry tell every fighter where the others are.
class CrowdDriver final : public engine::Component {
 public:
  explicit CrowdDriver(CrowdWorld& world) : _world(world) {}

  int Frame() const { return _frame; }
  bool Done() const { return _frame > WarmupFrames + MeasuredFrames; }
  bool InWindow() const { return _frame > WarmupFrames && _frame <= WarmupFrames + MeasuredFrames; }

  // After the physics step, so the span holds the fighters' steps and the collisions.
  void OnFrameEnd() {
    // The driver zeroes the count at the start of the step and each fighter still on the island
    // adds one, while a falling fighter leaves both the count and the list. A mismatch therefore
    // means a fighter ran before the driver or not in this step. Warm-up steps are checked too.
    if (_world.counters.fighterCalls != static_cast<int>(_world.fighters.size())) _orderOk = false;
    if (InWindow()) work.push_back(NowMs() - _frameStart);
  }

  std::vector<double> work;
  std::vector<double> iter;
  double registryMs = 0;
  long registryPasses = 0;
  long distances = 0;
  bool OrderOk() const { return _orderOk; }

  struct Snapshot {
    double startMs = 0;
    std::map<const CrowdFighter*, float> travelled;
    Counters counters;
    double registryMs = 0;
    long passes = 0;
    long distances = 0;
  } base;
  double windowEndMs = 0;

 protected:
  void FixedUpdate() override {
    const double now = NowMs();
    ++_frame;
    // Start-to-start time of the previous step, so it must be read before _frameStart is
    // overwritten. The first interval is step 121 to 122 and the last 1120 to 1121, which makes
    // 1000.
    if (_frame > WarmupFrames + 1) iter.push_back(now - _frameStart);
    _frameStart = now;
    if (_frame == WarmupFrames + 1) TakeBase();
    // Returns before the count is zeroed; FrameEndStamp skips this step as well, so the stale
    // count is not mistaken for a wrong order.
    if (Done()) {
      windowEndMs = now;
      return;
    }
    _world.counters.fighterCalls = 0;
    if (_frame % RegistryEvery == 0) {
      const double start = NowMs();
      const auto count = static_cast<long>(_world.fighters.size());
      _world.registry->UpdateDistances();
      // Only after the registry has reported all distances can a fighter turn its nearest
      // neighbour into a target.
      for (CrowdFighter* fighter : _world.fighters) fighter->EndRegistryPass();
      registryMs += NowMs() - start;
      ++registryPasses;
      // Worked out, not counted: 100 fighters make 9900 ordered pairs.
      distances += count * (count - 1);
    }
  }

 private:
  void TakeBase() {
    base.startMs = _frameStart;
    // Fighters that fell during warm-up have left the list and get no entry. One that falls later
    // keeps its entry, so its walk up to the fall still counts.
    for (const CrowdFighter* fighter : _world.fighters) base.travelled[fighter] = fighter->Travelled();
    base.counters = _world.counters;
    base.registryMs = registryMs;
    base.passes = registryPasses;
    base.distances = distances;
  }

  CrowdWorld& _world;
  int _frame = 0;
  double _frameStart = 0;
  bool _orderOk = true;
};

// A scene system made after the physics world, so its step comes right after the physics step.
class FrameEndStamp final : public engine::SceneSystem {
 public:
  explicit FrameEndStamp(engine::Scene& /*scene*/) {}
  void FixedStep(float /*fixedDeltaTime*/) override {
    if (driver && !driver->Done()) driver->OnFrameEnd();
  }
  CrowdDriver* driver = nullptr;
};

// How many obstacles the mesh goes around: its point nearest each box centre lies outside the box.
int ObstaclesCut(const engine::NavMesh& mesh, const std::vector<glm::vec3>& obstacles) {
  int cut = 0;
  for (const glm::vec3& o : obstacles) {
    const auto nearest = mesh.SamplePosition(o, 5);
    // The larger of the two axis offsets is compared with half the 1 m box, which tests for a
    // square, not a circle. A nearest point 0.9 away along x counts as cut, one at the centre does
    // not, and neither does finding no mesh within 5.
    if (nearest && std::max(std::abs(nearest->x - o.x), std::abs(nearest->z - o.z)) >= 0.5f) ++cut;
  }
  return cut;
}

}  // namespace

nlohmann::ordered_json RunCrowd(int fighters, const SceneRules& rules) {
  engine::Engine engine(std::make_unique<engine::VirtualClock>());
  engine.GetTime().targetFrameRate = PhysicsHz;
  engine.GetTime().fixedDeltaTime = 1.0f / PhysicsHz;

  CrowdWorld world;
  world.radius = rules.radius;
  std::vector<glm::vec3> obstacles;
  engine::NavMeshSurface* surface = nullptr;
  CrowdDriver* driver = nullptr;
  engine.Scenes().Register("crowd", [&](engine::Scene& scene) {
    driver = scene.CreateObject("Driver")->AddComponent<CrowdDriver>(world);
    world.registry = scene.CreateObject("Registry")->AddComponent<game::CharactersController>();
    scene.System<engine::PhysicsWorld>().SetGravity({0, -9.8f, 0});
    // Has to come after the line that asks for PhysicsWorld: the stamp must step after the
    // physics, or the span would miss the collisions.
    scene.System<FrameEndStamp>().driver = driver;
    surface = BuildIsland(scene, rules, obstacles);
  });
  engine.Scenes().LoadSceneNow("crowd");
  engine::Scene& scene = engine.Scenes().ActiveScene();
  world.mesh = &scene.System<engine::NavMesh>();

  std::vector<double> bakes;
  // Each bake replaces the one before, and the fighters walk on the last. The list stays in order
  // because the first and the fastest are reported separately.
  for (int i = 0; i < BakeRepeats; ++i) {
    const double start = NowMs();
    surface->BuildNavMesh();
    bakes.push_back(NowMs() - start);
  }
  SpawnFighters(scene, world, fighters, rules.seed, obstacles);
  // Taken before the run because fallen fighters leave the list. It can be below the number asked
  // for when the island has no room.
  const int spawned = static_cast<int>(world.fighters.size());

  int badIterations = 0;
  while (!driver->Done()) {
    const int before = driver->Frame();
    engine.Frame();
    // An engine frame that made no physics step, or two, would distort the intervals, so it is
    // counted here and clears one_step_per_iter below.
    if (driver->InWindow() && driver->Frame() != before + 1) ++badIterations;
  }

  const CrowdDriver::Snapshot& base = driver->base;
  double walked = 0;
  for (const auto& [fighter, start] : base.travelled) walked += fighter->Travelled() - start;
  // Percentile needs sorted input, and the minimum is read from the front.
  std::sort(driver->work.begin(), driver->work.end());
  std::sort(driver->iter.begin(), driver->iter.end());
  // Steps 123, 126 up to 1119 give 333 passes; the floor of 1 guards the divisions.
  const long passes = std::max(1L, driver->registryPasses - base.passes);
  const Counters& now = world.counters;
  nlohmann::ordered_json out;
  out["engine"] = "bladeisle";
  out["n"] = spawned;
  out["radius"] = rules.radius;
  out["obstacles"] = obstacles.size();
  out["bake_ms"] = bakes.front();
  out["frames"] = MeasuredFrames;
  out["frame_ms_min"] = driver->work.front();
  out["frame_ms_median"] = Percentile(driver->work, 0.5);
  out["frame_ms_p95"] = Percentile(driver->work, 0.95);
  out["total_s"] = (driver->windowEndMs - base.startMs) / 1000;
  out["iter_ms_median"] = Percentile(driver->iter, 0.5);
  out["iter_ms_p95"] = Percentile(driver->iter, 0.95);
  out["registry_ms_mean"] = (driver->registryMs - base.registryMs) / static_cast<double>(passes);
  // Whole-number division, so the mean is cut off when falls make the passes differ in size.
  out["distances_per_pass"] = (driver->distances - base.distances) / passes;
  out["mean_dist"] = walked / std::max<size_t>(1, base.travelled.size());
  out["path_queries"] = now.pathQueries - base.counters.pathQueries;
  out["path_failed"] = now.pathFailed - base.counters.pathFailed;
  out["chase_frac"] = static_cast<double>(now.chaseFrames - base.counters.chaseFrames) / std::max(1, MeasuredFrames * spawned);
  // Counts the whole run, warm-up included, unlike the figures above that subtract the base.
  out["fell"] = now.fell;
  out["bake_ms_min"] = *std::min_element(bakes.begin(), bakes.end());
  out["bake_in_game"] = true;
  out["nav_polygons"] = world.mesh->PolygonCount();
  out["obstacles_cut"] = ObstaclesCut(*world.mesh, obstacles);
  out["one_step_per_iter"] = badIterations == 0 && driver->iter.size() == MeasuredFrames;
  out["order_ok"] = driver->OrderOk();
  return out;
}

}  // namespace crowd
