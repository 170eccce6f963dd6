#pragma once
// The crowd scene shared with the peer engine's benchmark: a round island with box obstacles,
// its navigation mesh, and fighters that wander to random points or chase the nearest fighter
// the registry reports. Fighters are what the game's fighters are made of: a dynamic body with
// a capsule, steered by setting its velocity, paths from the scene's navigation mesh, and the
// game's fighters registry for perception.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/combat/IDamageReceiver.h"

namespace engine {
class NavMesh;
class NavMeshSurface;
class Rigidbody;
}  // namespace engine

namespace game {
class CharactersController;
}

namespace crowd {

struct SceneRules {
  float radius = 15;  // island radius, top at y = 0
  int obstacles = 20;
  int seed = 1;
};

// What the fighters count while they run; the driver reads it around the measured window.
struct Counters {
  int fighterCalls = 0;  // fighter steps this frame
  long chaseFrames = 0;
  long pathQueries = 0;
  long pathFailed = 0;
  int fell = 0;
};

class CrowdFighter;

// Scene-wide state the fighters share: the mesh, the island size and the counters.
struct CrowdWorld {
  engine::NavMesh* mesh = nullptr;
  game::CharactersController* registry = nullptr;
  float radius = 15;
  Counters counters;
  // Live fighters, in registration order (fallen ones leave).
  std::vector<CrowdFighter*> fighters;
};

class CrowdFighter final : public engine::Component, public game::IDamageReceiver {
 public:
  CrowdFighter(CrowdWorld& world, engine::Rigidbody& body, float yaw) : _world(world), _body(body), _yaw(yaw) {}

  // The nearest other live fighter of the registry's last pass within chase range, or none.
  void EndRegistryPass();
  float Travelled() const { return _travelled; }

  game::TypeObject GetTypeObject() const override { return game::TypeObject::AI; }
  std::optional<game::InfoDamage> GetDamage() override { return std::nullopt; }
  engine::Transform& Node() const override { return GetTransform(); }
  bool IsDead() const override { return _fell; }
  void UpdateDistance(float distance, game::IDamageReceiver& other) override;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Wander();
  void PathTo(const glm::vec3& target);
  void FollowPath();

  CrowdWorld& _world;
  engine::Rigidbody& _body;
  std::vector<glm::vec3> _path;
  size_t _pathIndex = 0;
  CrowdFighter* _chase = nullptr;
  CrowdFighter* _nearest = nullptr;  // of the registry pass under way
  float _nearestDistance = 0;
  float _repathLeft = 0;
  float _disengageLeft = 0;
  float _yaw = 0;
  float _travelled = 0;
  glm::vec3 _lastPosition{0.0f};
  bool _fell = false;
};

// Builds the island, the obstacles and their colliders; returns the surface (not built yet) and
// the obstacle centres on the floor.
engine::NavMeshSurface* BuildIsland(engine::Scene& scene, const SceneRules& rules, std::vector<glm::vec3>& obstacles);

// Spawns `count` fighters at free random points (fewer when the island is full) and registers
// them with the world's registry.
void SpawnFighters(engine::Scene& scene, CrowdWorld& world, int count, int seed, const std::vector<glm::vec3>& obstacles);

// A uniform random point on the disc of radius r at y = 0.
glm::vec3 DiscPoint(float r);

}  // namespace crowd
