#pragma once
// Walks its object over the scene's navigation mesh as a member of the scene's crowd (see
// NavMesh). While enabled and on the mesh the crowd owns the object's position: it writes the
// position (and, with UpdateRotation, the turn) every frame. Disabled, the agent leaves the crowd
// and never touches the transform, so a rigid body or game code moves the object; enabled again,
// it rejoins at the nearest mesh point. Moving the transform of an enabled agent warps it.

#include <limits>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

namespace detail {
class NavCrowd;
}
class NavMesh;

// Speeds in metres per second, acceleration in metres per second squared, angular speed in
// degrees per second, lengths in metres.
struct AgentDef {
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;
  float angularSpeed = 120.0f;
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;  // the agent brakes once the path left is this short
  bool updateRotation = true;     // turn the object toward its motion at angularSpeed
};

class NavMeshAgent final : public Component {
 public:
  NavMeshAgent() = default;
  explicit NavMeshAgent(const AgentDef& def);

  // In the crowd: enabled, active, and placed on a mesh.
  bool IsOnNavMesh() const { return _crowdIndex >= 0; }

  // Asks for a path to the mesh point nearest `target`. False when the agent is not on the mesh
  // or the target has no mesh point near it; the destination is kept either way.
  bool SetDestination(const glm::vec3& target);
  const glm::vec3& Destination() const { return _destination; }
  bool HasPath() const { return _hasTarget; }
  // Drops the path; the agent brakes where it is.
  void ResetPath();
  // Moves the agent to the mesh point nearest `position` (keeping its destination). False when
  // the mesh has no point near it; the agent is then off the mesh.
  bool Warp(const glm::vec3& position);

  // A stopped agent brakes and stands, keeping its path, until let go.
  bool IsStopped() const { return _stopped; }
  void SetIsStopped(bool stopped);

  // Length of the path left to the destination; 0 without a path, infinity while the path is
  // being planned.
  float RemainingDistance() const;
  // The velocity the path asks for this frame (zero when stopped or arrived) and the one the
  // agent really moves with after avoidance and acceleration.
  const glm::vec3& DesiredVelocity() const { return _desiredVelocity; }
  const glm::vec3& Velocity() const { return _velocity; }

  float Speed() const { return _def.speed; }
  void SetSpeed(float speed);
  float AngularSpeed() const { return _def.angularSpeed; }
  void SetAngularSpeed(float degreesPerSecond);
  float Acceleration() const { return _def.acceleration; }
  void SetAcceleration(float acceleration);
  float StoppingDistance() const { return _def.stoppingDistance; }
  void SetStoppingDistance(float distance);
  float Radius() const { return _def.radius; }
  void SetRadius(float radius);
  float Height() const { return _def.height; }
  void SetHeight(float height);
  bool UpdateRotation() const { return _def.updateRotation; }
  void SetUpdateRotation(bool update) { _def.updateRotation = update; }
  const AgentDef& Def() const { return _def; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class NavMesh;
  friend class detail::NavCrowd;

  void ParametersChanged();
  detail::NavCrowd* Crowd() const;

  AgentDef _def;
  glm::vec3 _destination{0.0f};
  glm::vec3 _desiredVelocity{0.0f};
  glm::vec3 _velocity{0.0f};
  bool _hasTarget = false;
  bool _stopped = false;
  bool _braking = false;                                                // held at zero speed inside the stopping distance
  int _crowdIndex = -1;                                                 // slot in the crowd, -1 when off the mesh
  int _parkedIndex = -1;                                                // switched off, its slot held until it comes back
  bool _listed = false;                                                 // among its scene's mesh's agents
  glm::vec3 _writtenPosition{std::numeric_limits<float>::quiet_NaN()};  // where the crowd last put it
  // Where the crowd slot was last sent (NaN: nowhere), which a disabled agent's destination can
  // have left behind.
  glm::vec3 _requestedDestination{std::numeric_limits<float>::quiet_NaN()};
};

}  // namespace engine
