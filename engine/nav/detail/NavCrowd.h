#pragma once
// The Detour crowd behind a scene's agents: placement on the mesh, move requests, and the
// per-frame step that writes agent positions back to their objects. Positions in and out are on
// the real floor; the crowd works `floorOffset` higher, on the mesh surface.

#include <vector>

#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

class dtCrowd;
struct dtCrowdAgentParams;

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
  // before must be placed again; held slots are given up.
  void Reset(dtNavMesh* mesh, PolyBounds* bounds, float floorOffset);
  bool Ready() const { return _crowd != nullptr; }

  // Joins the crowd at the mesh point nearest `position` (within reach) and puts the object there.
  bool Place(NavMeshAgent& agent, const glm::vec3& position);
  void Remove(NavMeshAgent& agent);
  // Takes the agent off the mesh but holds its slot for Resume; false when it had none.
  bool Park(NavMeshAgent& agent);
  // Back into the held slot at the mesh point nearest where the object stands, as a fresh
  // placement would leave it; false (the slot given up) when the mesh has no point near.
  bool Resume(NavMeshAgent& agent);
  // Gives up a held slot.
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
  // A slot for a new agent; held slots are handed out only when the crowd has no other room.
  dtPolyRef PlaceOnMesh(const glm::vec3& position, float* nearest, glm::vec3& floor) const;
  int AddToCrowd(const float* position, const dtCrowdAgentParams& params);
  // Puts the agent's slot at the mesh point nearest `position`, keeping the walls it gathered;
  // false when the mesh has no point near.
  bool Reseat(NavMeshAgent& agent, int index, const glm::vec3& position);
  void Restart(NavMeshAgent& agent, int index);
  void ReleaseAll();
  void FollowOutsideMoves(NavMeshAgent& agent);
  void UpdateBraking(NavMeshAgent& agent);
  void WriteBack(NavMeshAgent& agent, float deltaTime);
  float PathLeft(const NavMeshAgent& agent, float enough) const;

  dtCrowd* _crowd = nullptr;
  PolyBounds* _bounds = nullptr;
  float _floorOffset = 0.0f;
  // Switched off: their slots are out of Detour's step but held, with the walls gathered around
  // them, until they come back.
  std::vector<NavMeshAgent*> _parked;
};

}  // namespace engine::detail
