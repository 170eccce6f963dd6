#pragma once
// Navigation scenes built in code, shared by the navigation tests and benchmarks: a round island
// (a unit disc scaled to its radius, as the game scales its islands), solid crates that the build
// cuts out, carving walls, and agents.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/geometry/GeometrySource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace test {

// A flat disc of radius 1 with its top at local y = 0 and a rim going down `depth`.
class DiscGround final : public engine::Component, public engine::GeometrySource {
 public:
  explicit DiscGround(int segments = 48, float depth = 1.0f) : _segments(segments), _depth(depth) {}
  void AppendWorldGeometry(engine::MeshData& out) const override;

 private:
  int _segments;
  float _depth;
};

// A solid box of `size` centred on its object, standing in the way (a crate, a rock).
class SolidBox final : public engine::Component, public engine::GeometrySource {
 public:
  explicit SolidBox(const glm::vec3& size) : _size(size) {}
  void AppendWorldGeometry(engine::MeshData& out) const override;
  bool IsWalkableGround() const override { return false; }

 private:
  glm::vec3 _size;
};

struct NavIslandDef {
  float radius = 8.0f;
  glm::vec3 center{0.0f};  // the island's top centre
  int crates = 0;          // 1 m solid crates scattered over the inner part of the island (seeded)
};

// "Arena" (carrying the surface, not built yet) with the scaled "Island" and the crates under it.
engine::NavMeshSurface* CreateNavIsland(engine::Scene& scene, const NavIslandDef& def);
// A carving box obstacle standing on the floor at `base`.
engine::NavMeshObstacle* CreateWall(engine::Scene& scene, const glm::vec3& base, const glm::vec3& size);
engine::NavMeshAgent* CreateAgent(engine::Scene& scene, const glm::vec3& position, const engine::AgentDef& def = {});

}  // namespace test
