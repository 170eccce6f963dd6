#include "engine/nav/detail/NavCrowd.h"

#include <algorithm>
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
  ReleaseAll();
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

// The mesh point where an agent at `position` joins (`nearest`, on the mesh surface; `floor`, on
// the real floor); 0 when the mesh has none within reach.
dtPolyRef NavCrowd::PlaceOnMesh(const glm::vec3& position, float* nearest, glm::vec3& floor) const {
  const float center[3] = {position.x, position.y + _floorOffset, position.z};
  const float extents[3] = {PlaceReach, PlaceReach + _floorOffset, PlaceReach};
  const dtPolyRef ref = FindNearestPoly(*_crowd->getNavMeshQuery(), *_bounds, center, extents, *_crowd->getFilter(0), nearest);
  floor = ToGlm(nearest) - glm::vec3(0, _floorOffset, 0);
  return ref && glm::distance(floor, position) <= PlaceReach ? ref : 0;
}

bool NavCrowd::Place(NavMeshAgent& agent, const glm::vec3& position) {
  agent._writtenPosition = position;
  if (!_crowd) return false;
  float nearest[3];
  glm::vec3 floor;
  if (!PlaceOnMesh(position, nearest, floor)) return false;
  agent._crowdIndex = AddToCrowd(nearest, ParamsOf(agent, false));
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

int NavCrowd::AddToCrowd(const float* position, const dtCrowdAgentParams& params) {
  // Detour hands out the first inactive slot: held ones look taken while it picks.
  for (NavMeshAgent* parked : _parked) _crowd->getEditableAgent(parked->_parkedIndex)->active = true;
  int index = _crowd->addAgent(position, &params);
  for (NavMeshAgent* parked : _parked) _crowd->getEditableAgent(parked->_parkedIndex)->active = false;
  if (index < 0 && !_parked.empty()) {
    ReleaseAll();
    index = _crowd->addAgent(position, &params);
  }
  return index;
}

void NavCrowd::Remove(NavMeshAgent& agent) {
  if (_crowd && agent._crowdIndex >= 0) _crowd->removeAgent(agent._crowdIndex);
  agent._crowdIndex = -1;
  agent._desiredVelocity = agent._velocity = glm::vec3(0.0f);
}

// A switched-off agent is out of Detour's step (an inactive slot), so it neither moves nor is
// avoided. Its slot keeps the walls Detour gathered around it: joining afresh would search the
// mesh for them again, and a bot in a crowded round switches its agent off and on many times a
// second.
bool NavCrowd::Park(NavMeshAgent& agent) {
  if (!_crowd || agent._crowdIndex < 0) {
    Remove(agent);
    return false;
  }
  _crowd->getEditableAgent(agent._crowdIndex)->active = false;
  agent._parkedIndex = agent._crowdIndex;
  agent._crowdIndex = -1;
  agent._desiredVelocity = agent._velocity = glm::vec3(0.0f);
  _parked.push_back(&agent);
  return true;
}

bool NavCrowd::Resume(NavMeshAgent& agent) {
  const int index = agent._parkedIndex;
  if (index < 0) return false;
  Release(agent);
  if (!_crowd) return false;
  const glm::vec3 position = agent.GetTransform().Position();
  if (glm::distance(position, agent._writtenPosition) > OutsideMove && !Reseat(agent, index, position)) return false;
  _crowd->getEditableAgent(index)->active = true;
  Restart(agent, index);
  return true;
}

// From standing, with the agent's own parameters and destination. A slot that kept its move
// request keeps its path to a destination still being walked to.
void NavCrowd::Restart(NavMeshAgent& agent, int index) {
  dtCrowdAgent* crowdAgent = _crowd->getEditableAgent(index);
  dtVset(crowdAgent->vel, 0, 0, 0);
  dtVset(crowdAgent->dvel, 0, 0, 0);
  dtVset(crowdAgent->nvel, 0, 0, 0);
  crowdAgent->desiredSpeed = 0;
  agent._crowdIndex = index;
  agent._braking = false;
  ApplyParameters(agent);
  if (!agent._hasTarget)
    ResetMove(agent);
  else if (!IsMovingTo(agent, agent._destination))
    RequestMove(agent, agent._destination);
}

// As Detour's own placement leaves a slot, but with the walls it gathered: Detour gathers them
// afresh once the agent is a quarter of its query range away from where they were gathered, or
// when their polygons change.
bool NavCrowd::Reseat(NavMeshAgent& agent, int index, const glm::vec3& position) {
  float nearest[3];
  glm::vec3 floor;
  const dtPolyRef ref = PlaceOnMesh(position, nearest, floor);
  if (!ref) return false;
  dtCrowdAgent* crowdAgent = _crowd->getEditableAgent(index);
  crowdAgent->corridor.reset(ref, nearest);
  dtVcopy(crowdAgent->npos, nearest);
  crowdAgent->partial = false;
  crowdAgent->topologyOptTime = 0;
  crowdAgent->targetReplanTime = 0;
  crowdAgent->nneis = 0;
  crowdAgent->ncorners = 0;
  crowdAgent->state = DT_CROWDAGENT_STATE_WALKING;
  // The path it followed starts elsewhere now.
  crowdAgent->targetState = DT_CROWDAGENT_TARGET_NONE;
  agent.GetTransform().SetPosition(floor);
  agent._writtenPosition = agent.GetTransform().Position();
  return true;
}

void NavCrowd::Release(NavMeshAgent& agent) {
  if (agent._parkedIndex < 0) return;
  agent._parkedIndex = -1;
  _parked.erase(std::find(_parked.begin(), _parked.end(), &agent));
}

void NavCrowd::ReleaseAll() {
  for (NavMeshAgent* parked : _parked) parked->_parkedIndex = -1;
  _parked.clear();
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
  // Parked slots are inactive, so an empty list is an empty crowd.
  if (!_crowd || agents.empty()) return;
  for (NavMeshAgent* agent : agents) FollowOutsideMoves(*agent);
  for (NavMeshAgent* agent : agents) UpdateBraking(*agent);
  if (deltaTime > 0) _crowd->update(deltaTime, nullptr);
  for (NavMeshAgent* agent : agents) WriteBack(*agent, deltaTime);
}

void NavCrowd::FollowOutsideMoves(NavMeshAgent& agent) {
  const glm::vec3 position = agent.GetTransform().Position();
  if (glm::distance(position, agent._writtenPosition) <= OutsideMove) return;
  if (Reseat(agent, agent._crowdIndex, position))
    Restart(agent, agent._crowdIndex);
  else
    Remove(agent);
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
