#pragma once
// The Detour crowd behind a scene's agents: placement on the mesh, move requests, and the
// per-frame step that writes agent positions back to their objects. Positions in and out are on
// the real floor; the crowd works `floorOffset` higher, on the mesh surface.

#include <vector>

#include <glm/vec3.hpp>

class dtCrowd;
class dtNavMesh;

namespace engine {
class NavMeshAgent;
}

namespace engine::detail {

class PolyBounds;

class NavCrowd {
 public:
  NavCrowd() = default;
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // A fresh, empty crowd on `mesh` (null: none) with the bounds of its polygons. Agents placed
  // before must be placed again.
  void Reset(dtNavMesh* mesh, PolyBounds* bounds, float floorOffset);
  bool Ready() const { return _crowd != nullptr; }

  // Joins the crowd at the mesh point nearest `position` (within reach) and puts the object there.
  bool Place(NavMeshAgent& agent, const glm::vec3& position);
  void Remove(NavMeshAgent& agent);
  // Takes the agent off the mesh but keeps its slot for Resume; false when it had none.
  bool Park(NavMeshAgent& agent);
  // Back into the kept slot where the agent stands, as a fresh placement would leave it; false
  // (the slot given up) when the object was moved meanwhile and must be placed again.
  bool Resume(NavMeshAgent& agent);
  // Gives up a kept slot.
  void Release(NavMeshAgent& agent);
  bool RequestMove(NavMeshAgent& agent, const glm::vec3& target);
  // The agent's last move request went to `target` and is being planned or followed (it did not
  // find itself without a path).
  bool IsMovingTo(const NavMeshAgent& agent, const glm::vec3& target) const;
  void ResetMove(NavMeshAgent& agent);
  void ApplyParameters(NavMeshAgent& agent);
  float RemainingDistance(const NavMeshAgent& agent) const;

  // One step of `deltaTime` game seconds for the agents given (those placed move).
  void Update(float deltaTime, const std::vector<NavMeshAgent*>& agents);

 private:
  void FollowOutsideMoves(NavMeshAgent& agent);
  void UpdateBraking(NavMeshAgent& agent);
  void WriteBack(NavMeshAgent& agent, float deltaTime);
  float PathLeft(const NavMeshAgent& agent, float enough) const;

  dtCrowd* _crowd = nullptr;
  PolyBounds* _bounds = nullptr;
  float _floorOffset = 0.0f;
};

}  // namespace engine::detail
