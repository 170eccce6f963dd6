#pragma once
// The navigation mesh of a scene (one at a time), with its queries and the crowd that moves the
// scene's NavMeshAgents. Get it with scene.System<NavMesh>(); a NavMeshSurface builds it.
// Positions in and out are world positions on the real floor: the mesh itself floats about a cell
// height above the floor, and this face hides that.

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
struct NavBuildSettings;
namespace detail {
struct NavGeometry;
}

class NavMesh final : public SceneSystem {
 public:
  explicit NavMesh(Scene& scene);
  ~NavMesh() override;

  bool HasMesh() const;
  // The nearest point of the mesh within maxDistance (straight-line) of `point`; nothing when the
  // mesh has no point that near.
  std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance) const;
  // The corners of the shortest path between the mesh points nearest to `from` and `to`, both ends
  // included; nothing when either end is off the mesh or no complete path joins them.
  std::optional<std::vector<glm::vec3>> FindPath(const glm::vec3& from, const glm::vec3& to) const;
  static float PathLength(const std::vector<glm::vec3>& corners);
  // Polygons over all tiles: a size check that compares meshes built by other tools.
  int PolygonCount() const;

  // Carves pending obstacle changes, then moves the crowd by the frame's game time and writes
  // agent positions (and turns) to their transforms.
  void Update() override;

  // ---- Owner face for the navigation components ----
  // Replaces the mesh by one built from `geometry` with the standing obstacles carved in, and
  // places the enabled agents on it. False (logged) when Detour fails; the scene then has no mesh.
  bool Build(const detail::NavGeometry& geometry, const NavBuildSettings& settings);
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);
  void ForgetAgent(NavMeshAgent& agent);
  void AddObstacle(NavMeshObstacle& obstacle);
  void RemoveObstacle(NavMeshObstacle& obstacle);

 private:
  friend class NavMeshAgent;
  struct Impl;
  void Unlist(NavMeshAgent& agent);
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
