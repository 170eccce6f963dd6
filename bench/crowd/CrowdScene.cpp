/*
 * Builds the crowd's island and steers the fighters on it. BuildIsland lays down the ground and
 * boxes and returns a surface that the caller must still bake; SpawnFighters then needs the radius
 * and registry in CrowdWorld, and the mesh must be set there before the fighters step. On a
 * registry pass each fighter collects its nearest neighbour through UpdateDistance, and
 * EndRegistryPass turns that into a chase target. FixedUpdate reads the target, picks a path to it
 * or to a random point, and FollowPath turns the path into a velocity for the physics step. Both
 * placements draw from the shared random generator, seeded first so that a seed repeats its
 * layout.
 */
#include "bench/crowd/CrowdScene.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/geometry/GeometrySource.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/combat/CharactersController.h"

namespace crowd {
namespace {

constexpr float IslandThickness = 2;
constexpr float ObstacleSize = 1;
constexpr float ObstacleRimMargin = 1.5f;
constexpr float ObstacleSpacing = 2;
constexpr int IslandSegments = 64;

constexpr float Speed = 5;
constexpr float TurnRate = 10;           // 1/s toward the direction of motion
// At speed 5 and 50 steps a second a fighter covers 0.1 m a step, so it cannot jump across this
// radius unnoticed.
constexpr float WaypointReached = 0.3f;  // horizontal metres
constexpr float RepathInterval = 0.5f;
constexpr float ContactRange = 1.2f;  // centre to centre, horizontal: arrived at the chased one
constexpr float DisengageTime = 1;    // after arriving: wander and ignore chases this long
constexpr float ChaseRange = 8;
constexpr float FallHeight = -10;
constexpr float NearestMeshReach = 2;

// The island's triangles for the navigation build, the same cylinder as its collider.
class IslandGround final : public engine::Component, public engine::GeometrySource {
 public:
  explicit IslandGround(engine::MeshData mesh) : _mesh(std::move(mesh)) {}
  void AppendWorldGeometry(engine::MeshData& out) const override {
    // Indices count from the start of the shared list, so they are shifted past the vertices
    // already there. With 10 present, triangle 0, 1, 2 is written as 10, 12, 11.
    const auto first = static_cast<uint32_t>(out.positions.size());
    for (const glm::vec3& p : _mesh.positions) out.positions.push_back(GetTransform().TransformPoint(p));
    // The navigation builder reads faces the other way round from MeshData (see MeshRenderer).
    for (size_t i = 0; i + 2 < _mesh.indices.size(); i += 3) {
      out.indices.insert(out.indices.end(),
                         {first + _mesh.indices[i], first + _mesh.indices[i + 2], first + _mesh.indices[i + 1]});
    }
  }

 private:
  engine::MeshData _mesh;
};

glm::vec3 Horizontal(glm::vec3 v) {
  v.y = 0;
  return v;
}

bool FreeSpot(const glm::vec3& p, const std::vector<glm::vec3>& obstacles, const std::vector<glm::vec3>& spots) {
  for (const glm::vec3& o : obstacles) {
    if (std::abs(p.x - o.x) < 1 && std::abs(p.z - o.z) < 1) return false;
  }
  return std::none_of(spots.begin(), spots.end(), [&](const glm::vec3& q) { return glm::distance(p, q) < 1; });
}

// Turns the short way round across the wrap. From 3 to -3 the plain difference is -6, but shortest
// comes out as about 0.28. The result is not wrapped back into a fixed range.
float LerpAngle(float from, float to, float weight) {
  const float difference = std::fmod(to - from, glm::two_pi<float>());
  const float shortest = std::fmod(2 * difference, glm::two_pi<float>()) - difference;
  return from + shortest * weight;
}

}  // namespace

glm::vec3 DiscPoint(float r) {
  // The square root spreads points evenly over the area; without it they would crowd the centre. A
  // draw of 0.25 lands at half the radius.
  const float d = r * std::sqrt(engine::Random::Value());
  const float a = engine::Random::Value() * glm::two_pi<float>();
  return {d * std::cos(a), 0, d * std::sin(a)};
}

engine::NavMeshSurface* BuildIsland(engine::Scene& scene, const SceneRules& rules, std::vector<glm::vec3>& obstacles) {
  engine::GameObject* arena = scene.CreateObject("Arena");
  engine::GameObject* island = scene.CreateObject("Island", &arena->GetTransform());
  // Lowers the centre by half the thickness, so the top face lies at height 0, where the boxes and
  // fighters are placed.
  island->GetTransform().SetPosition({0, -IslandThickness / 2, 0});
  island->AddComponent<engine::CylinderCollider>(rules.radius, IslandThickness);
  island->AddComponent<IslandGround>(engine::MeshBuilders::Cylinder(rules.radius, IslandThickness, IslandSegments));

  engine::Random::Seed(static_cast<uint64_t>(rules.seed));
  // Gives up after 10000 tries, so a crowded island may get fewer boxes than the rules ask for;
  // the size of obstacles tells how many there are.
  for (int tries = 0; static_cast<int>(obstacles.size()) < rules.obstacles && tries < 10000; ++tries) {
    const glm::vec3 p = DiscPoint(rules.radius - ObstacleRimMargin);
    if (std::any_of(obstacles.begin(), obstacles.end(),
                    [&](const glm::vec3& q) { return glm::distance(p, q) < ObstacleSpacing; })) {
      continue;
    }
    obstacles.push_back(p);
    engine::GameObject* box = scene.CreateObject("Obstacle", &arena->GetTransform());
    box->GetTransform().SetPosition(p + glm::vec3(0, ObstacleSize / 2, 0));
    box->AddComponent<engine::BoxCollider>(glm::vec3(ObstacleSize));
    // Carved out of the mesh as the game's crates are, widened by the agent radius.
    box->AddComponent<engine::NavMeshObstacle>(engine::ObstacleDef{.size = glm::vec3(ObstacleSize)});
  }
  engine::NavBuildSettings settings;
  settings.agentRadius = 0.4f;
  settings.agentHeight = 1.8f;
  settings.maxClimb = 0.4f;  // the boxes are walls, not steps
  settings.maxSlope = 45;
  settings.cellSize = 0.2f;
  settings.cellHeight = 0.2f;
  return arena->AddComponent<engine::NavMeshSurface>(settings);
}

void SpawnFighters(engine::Scene& scene, CrowdWorld& world, int count, int seed, const std::vector<glm::vec3>& obstacles) {
  // An offset seed, so the fighters' spots do not replay the draws that placed the boxes.
  engine::Random::Seed(static_cast<uint64_t>(seed) + 1000);
  std::vector<glm::vec3> spots;
  for (int tries = 0; static_cast<int>(spots.size()) < count && tries < 100000; ++tries) {
    const glm::vec3 p = DiscPoint(world.radius - 1);
    if (FreeSpot(p, obstacles, spots)) spots.push_back(p);
  }
  engine::GameObject* holder = scene.CreateObject("Fighters");
  for (const glm::vec3& spot : spots) {
    engine::GameObject* object = scene.CreateObject("Fighter", &holder->GetTransform());
    object->GetTransform().SetPosition(spot + glm::vec3(0, 0.05f, 0));
    const float yaw = engine::Random::Value() * glm::two_pi<float>();
    object->GetTransform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    // Centred at half its height, so the object's origin is at the feet.
    auto* capsule = object->AddComponent<engine::CapsuleCollider>(0.4f, 1.8f, glm::vec3(0, 0.9f, 0));
    // Fighters slide along what they meet, as a character controller's slide does.
    capsule->SetMaterial({.friction = 0});
    // Only turning about the vertical axis stays free: the capsule cannot topple, and FixedUpdate
    // can still steer its yaw.
    auto* body = object->AddComponent<engine::Rigidbody>(engine::BodyDef{.mass = 70, .freezeRotation = {true, false, true}});
    // The fighter starts from the same yaw as its transform, otherwise its first turn would begin
    // from a different heading.
    auto* fighter = object->AddComponent<CrowdFighter>(world, *body, yaw);
    world.fighters.push_back(fighter);
    world.registry->AddCharacter(fighter);
  }
}

void CrowdFighter::UpdateDistance(float distance, game::IDamageReceiver& other) {
  // The registry reports the others one after another; the pass's nearest is kept until its end.
  if (!_nearest) _nearestDistance = ChaseRange;
  // Starting from ChaseRange makes it a limit: of distances 9, 6 and 7, the 9 is ignored and the 6
  // is kept. The cast below relies on the registry holding only CrowdFighter objects, which is
  // what SpawnFighters adds.
  if (distance < _nearestDistance) {
    _nearestDistance = distance;
    _nearest = static_cast<CrowdFighter*>(&other);
  }
}

void CrowdFighter::EndRegistryPass() {
  // During the pause after a contact the target is dropped, even if someone is near. Clearing
  // _nearest lets the next pass start afresh.
  _chase = _disengageLeft > 0 ? nullptr : _nearest;
  _nearest = nullptr;
}

// Without this the first step would count the distance from the field's initial value as walked.
void CrowdFighter::Start() { _lastPosition = GetTransform().Position(); }

void CrowdFighter::FixedUpdate() {
  const float dt = engine::Time::DeltaTime();
  const glm::vec3 position = GetTransform().Position();
  // The last physics step's motion: walked distance, and the turn toward it.
  const glm::vec3 moved = Horizontal(position - _lastPosition);
  _lastPosition = position;
  _travelled += glm::length(moved);
  // The squared length is compared, so the limit is 1 mm a step. Below it the heading is kept,
  // because the direction of so small a motion is mostly noise.
  if (glm::dot(moved, moved) > 1e-6f) {
    // At 0.02 s a step this closes 0.2 of the remaining angle; the cap at 1 prevents overshooting
    // on long steps.
    _yaw = LerpAngle(_yaw, std::atan2(moved.x, moved.z), std::min(1.0f, TurnRate * dt));
    _body.MoveRotation(glm::angleAxis(_yaw, glm::vec3(0, 1, 0)));
  }
  if (position.y < FallHeight) {  // pushed off the island
    _fell = true;
    ++_world.counters.fell;
    // Leaves the list, the registry and the step loop together. Returning before fighterCalls goes
    // up keeps that count equal to the list's size, which the driver checks.
    std::erase(_world.fighters, this);
    _world.registry->RemoveBehaviour(this, false);
    SetEnabled(false);
    return;
  }
  ++_world.counters.fighterCalls;
  _repathLeft -= dt;
  _disengageLeft -= dt;
  if (_chase) {
    ++_world.counters.chaseFrames;
    const glm::vec3 target = _chase->GetTransform().Position();
    // Two capsules touch at 0.8 m between centres, so 1.2 can be reached without pushing.
    if (glm::length(Horizontal(target - position)) < ContactRange) {
      _chase = nullptr;
      _disengageLeft = DisengageTime;
      Wander();
    } else if (_repathLeft <= 0) {
      // Between searches the fighter keeps to its old path. The timer also runs while wandering,
      // so a chase begun after a long walk gets its path at once.
      PathTo(target);
      _repathLeft = RepathInterval;
    }
  } else if (_pathIndex >= _path.size()) {
    // A failed search leaves an empty path, which counts as finished, so another point is tried on
    // the next step.
    Wander();
  }
  FollowPath();
}

void CrowdFighter::Wander() {
  // Every point of the disc lies within the agent radius and a cell or two of the mesh.
  const glm::vec3 point = DiscPoint(_world.radius);
  // With no mesh in reach the raw point is used, and the path search decides whether it can be
  // reached.
  PathTo(_world.mesh->SamplePosition(point, NearestMeshReach).value_or(point));
}

void CrowdFighter::PathTo(const glm::vec3& target) {
  // No path becomes an empty list, so FollowPath stops the fighter instead of following the old
  // one.
  _path = _world.mesh->FindPath(GetTransform().Position(), target).value_or(std::vector<glm::vec3>{});
  _pathIndex = 0;
  ++_world.counters.pathQueries;
  if (_path.empty()) ++_world.counters.pathFailed;
}

void CrowdFighter::FollowPath() {
  const glm::vec3 position = GetTransform().Position();
  glm::vec3 want(0.0f);
  // Passes over all waypoints already reached in one go, such as a path's start under the
  // fighter's feet. When none is left, want stays zero and the fighter halts.
  for (; _pathIndex < _path.size(); ++_pathIndex) {
    const glm::vec3 toWaypoint = Horizontal(_path[_pathIndex] - position);
    if (glm::length(toWaypoint) > WaypointReached) {
      want = glm::normalize(toWaypoint) * Speed;
      break;
    }
  }
  // The vertical speed is kept, so gravity still pulls down a fighter pushed over the rim.
  _body.SetVelocity({want.x, _body.Velocity().y, want.z});
}

}  // namespace crowd
