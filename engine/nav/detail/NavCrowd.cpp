#include "engine/nav/detail/NavCrowd.h"

#include <cmath>
#include <limits>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/detail/NearestPoly.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {
namespace {
constexpr int MaxAgents = 256;
constexpr float MaxAgentRadius = 1.0f;
// How far from the mesh an agent (or a destination) may be and still be taken onto it, metres.
constexpr float PlaceReach = 2.0f;
constexpr float DestinationReach = 2.0f;
// A transform this far from where the crowd put it was moved by someone else.
constexpr float OutsideMove = 1e-3f;
constexpr float TurnSpeedThreshold = 0.1f;
constexpr int MaxStraightPath = 256;

glm::vec3 ToGlm(const float* v) { return {v[0], v[1], v[2]}; }

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent, bool braking) {
  const AgentDef& def = agent.Def();
  dtCrowdAgentParams params{};
  params.radius = def.radius;
  params.height = def.height;
  params.maxAcceleration = def.acceleration;
  params.maxSpeed = braking || agent.IsStopped() ? 0.0f : def.speed;
  params.collisionQueryRange = def.radius * 12.0f;
  params.pathOptimizationRange = def.radius * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                       DT_CROWD_SEPARATION;
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = 0;
  return params;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = glm::degrees(glm::angle(glm::inverse(from) * to));
  const float wrapped = angle > 180.0f ? 360.0f - angle : angle;
  if (wrapped <= maxDegrees || wrapped < 1e-4f) return to;
  return glm::slerp(from, to, maxDegrees / wrapped);
}
}  // namespace

NavCrowd::~NavCrowd() { dtFreeCrowd(_crowd); }

void NavCrowd::Reset(dtNavMesh* mesh, PolyBounds* bounds, float floorOffset) {
  dtFreeCrowd(_crowd);
  _crowd = nullptr;
  _bounds = bounds;
  _floorOffset = floorOffset;
  if (!mesh) return;
  _crowd = dtAllocCrowd();
  if (!_crowd || !_crowd->init(MaxAgents, MaxAgentRadius, mesh)) {
    Log::Error("Navigation: could not set up the crowd");
    dtFreeCrowd(_crowd);
    _crowd = nullptr;
    return;
  }
  // Fewer velocity samples than Detour's default: plenty for a handful of fighters, and cheap.
  dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  _crowd->setObstacleAvoidanceParams(0, &avoidance);
}

bool NavCrowd::Place(NavMeshAgent& agent, const glm::vec3& position) {
  agent._writtenPosition = position;
  if (!_crowd) return false;
  const float center[3] = {position.x, position.y + _floorOffset, position.z};
  const float extents[3] = {PlaceReach, PlaceReach + _floorOffset, PlaceReach};
  float nearest[3];
  const dtPolyRef ref = FindNearestPoly(*_crowd->getNavMeshQuery(), *_bounds, center, extents, *_crowd->getFilter(0), nearest);
  const glm::vec3 floor = ToGlm(nearest) - glm::vec3(0, _floorOffset, 0);
  if (!ref || glm::distance(floor, position) > PlaceReach) return false;
  const dtCrowdAgentParams params = ParamsOf(agent, false);
  agent._crowdIndex = _crowd->addAgent(nearest, &params);
  if (agent._crowdIndex < 0) {
    Log::Warning("Navigation: the crowd is full (" + std::to_string(MaxAgents) + " agents); " + agent.GetGameObject().Name() +
                 " stays off the mesh");
    return false;
  }
  agent._braking = false;
  agent.GetTransform().SetPosition(floor);
  agent._writtenPosition = agent.GetTransform().Position();
  if (agent._hasTarget) RequestMove(agent, agent._destination);
  return true;
}

void NavCrowd::Remove(NavMeshAgent& agent) {
  if (_crowd && agent._crowdIndex >= 0) _crowd->removeAgent(agent._crowdIndex);
  agent._crowdIndex = -1;
  agent._desiredVelocity = agent._velocity = glm::vec3(0.0f);
}

bool NavCrowd::Park(NavMeshAgent& agent) {
  if (!_crowd || agent._crowdIndex < 0) {
    Remove(agent);
    return false;
  }
  agent._parkedIndex = agent._crowdIndex;
  agent._crowdIndex = -1;
  agent._desiredVelocity = agent._velocity = glm::vec3(0.0f);
  return true;
}

bool NavCrowd::Resume(NavMeshAgent& agent) {
  const int index = agent._parkedIndex;
  agent._parkedIndex = -1;
  if (!_crowd || index < 0) return false;
  if (glm::distance(agent.GetTransform().Position(), agent._writtenPosition) > OutsideMove) {
    _crowd->removeAgent(index);
    return false;
  }
  agent._crowdIndex = index;
  dtCrowdAgent* crowdAgent = _crowd->getEditableAgent(index);
  dtVset(crowdAgent->vel, 0, 0, 0);
  dtVset(crowdAgent->dvel, 0, 0, 0);
  dtVset(crowdAgent->nvel, 0, 0, 0);
  agent._braking = false;
  ApplyParameters(agent);
  // The slot kept its move request: a destination still being walked to keeps its path.
  if (!agent._hasTarget)
    ResetMove(agent);
  else if (!IsMovingTo(agent, agent._destination))
    RequestMove(agent, agent._destination);
  return true;
}

void NavCrowd::Release(NavMeshAgent& agent) {
  if (_crowd && agent._parkedIndex >= 0) _crowd->removeAgent(agent._parkedIndex);
  agent._parkedIndex = -1;
}

bool NavCrowd::RequestMove(NavMeshAgent& agent, const glm::vec3& target) {
  if (!_crowd || agent._crowdIndex < 0) return false;
  const float center[3] = {target.x, target.y + _floorOffset, target.z};
  const float extents[3] = {DestinationReach, DestinationReach + _floorOffset, DestinationReach};
  float nearest[3];
  const dtPolyRef ref = FindNearestPoly(*_crowd->getNavMeshQuery(), *_bounds, center, extents, *_crowd->getFilter(0), nearest);
  const bool requested = ref && _crowd->requestMoveTarget(agent._crowdIndex, ref, nearest);
  agent._requestedDestination = requested ? target : glm::vec3(std::numeric_limits<float>::quiet_NaN());
  return requested;
}

bool NavCrowd::IsMovingTo(const NavMeshAgent& agent, const glm::vec3& target) const {
  if (!_crowd || agent._crowdIndex < 0 || agent._requestedDestination != target) return false;
  const unsigned char state = _crowd->getAgent(agent._crowdIndex)->targetState;
  return state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED;
}

void NavCrowd::ResetMove(NavMeshAgent& agent) {
  if (_crowd && agent._crowdIndex >= 0) _crowd->resetMoveTarget(agent._crowdIndex);
}

void NavCrowd::ApplyParameters(NavMeshAgent& agent) {
  if (!_crowd || agent._crowdIndex < 0) return;
  const dtCrowdAgentParams params = ParamsOf(agent, agent._braking);
  _crowd->updateAgentParameters(agent._crowdIndex, &params);
}

float NavCrowd::RemainingDistance(const NavMeshAgent& agent) const {
  return PathLeft(agent, std::numeric_limits<float>::infinity());
}

// The length of the path left, or any value above `enough` once it is known to be longer.
float NavCrowd::PathLeft(const NavMeshAgent& agent, float enough) const {
  if (!_crowd || agent._crowdIndex < 0 || !agent._hasTarget) return 0.0f;
  const dtCrowdAgent* ag = _crowd->getAgent(agent._crowdIndex);
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
    return ag->targetState == DT_CROWDAGENT_TARGET_FAILED ? 0.0f : std::numeric_limits<float>::infinity();
  }
  float length = 0.0f;
  const float* from = ag->npos;
  for (int i = 0; i < ag->ncorners; ++i) {
    length += dtVdist(from, &ag->cornerVerts[i * 3]);
    from = &ag->cornerVerts[i * 3];
  }
  const bool cornersReachEnd = ag->ncorners == 0 || (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
  if (ag->ncorners == 0) length = dtVdist(ag->npos, ag->corridor.getTarget());
  if (cornersReachEnd || length > enough) return length;

  float corners[MaxStraightPath * 3];
  int count = 0;
  _crowd->getNavMeshQuery()->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                              ag->corridor.getPathCount(), corners, nullptr, nullptr, &count, MaxStraightPath);
  length = 0.0f;
  for (int i = 1; i < count; ++i) length += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
  return length;
}

void NavCrowd::Update(float deltaTime, const std::vector<NavMeshAgent*>& agents) {
  // Parked slots are released before this, so an empty list is an empty crowd.
  if (!_crowd || agents.empty()) return;
  for (NavMeshAgent* agent : agents) FollowOutsideMoves(*agent);
  for (NavMeshAgent* agent : agents) UpdateBraking(*agent);
  if (deltaTime > 0) _crowd->update(deltaTime, nullptr);
  for (NavMeshAgent* agent : agents) WriteBack(*agent, deltaTime);
}

void NavCrowd::FollowOutsideMoves(NavMeshAgent& agent) {
  const glm::vec3 position = agent.GetTransform().Position();
  if (glm::distance(position, agent._writtenPosition) <= OutsideMove) return;
  Remove(agent);
  Place(agent, position);
}

// Detour has no stopping distance: an agent that close to its goal is held by a zero top speed,
// so it brakes at its acceleration, as it does when stopped.
void NavCrowd::UpdateBraking(NavMeshAgent& agent) {
  if (agent._crowdIndex < 0) return;
  const float stopping = agent.Def().stoppingDistance;
  const bool braking = agent._hasTarget && stopping > 0 && PathLeft(agent, stopping) <= stopping;
  if (braking == agent._braking) return;
  agent._braking = braking;
  ApplyParameters(agent);
}

void NavCrowd::WriteBack(NavMeshAgent& agent, float deltaTime) {
  if (agent._crowdIndex < 0) return;
  const dtCrowdAgent* ag = _crowd->getAgent(agent._crowdIndex);
  agent._desiredVelocity = ToGlm(ag->dvel);
  agent._velocity = ToGlm(ag->vel);
  Transform& transform = agent.GetTransform();
  transform.SetPosition(ToGlm(ag->npos) - glm::vec3(0, _floorOffset, 0));
  const glm::vec3 flat(agent._velocity.x, 0.0f, agent._velocity.z);
  if (agent.UpdateRotation() && glm::length(flat) > TurnSpeedThreshold) {
    const glm::quat facing = LookRotation(glm::normalize(flat));
    transform.SetRotation(RotateTowards(transform.Rotation(), facing, agent.AngularSpeed() * deltaTime));
  }
  agent._writtenPosition = transform.Position();
}

}  // namespace engine::detail
