/*
 * Answers position and path queries on a Detour navigation mesh and keeps its tiles, query object,
 * carved obstacles and crowd in step. Build takes the crowd and query off the old mesh before
 * replacing it, then sets both up on the new one; Update carves moved obstacles before moving
 * agents. Query points are raised by floorOffset and results lowered by it, so callers deal in
 * floor heights. Agents and obstacles are kept as raw pointers and must be taken out before they
 * are destroyed.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/detail/NavGeometry.h"
#include "engine/nav/detail/NavMeshImpl.h"
#include "engine/nav/detail/NearestPoly.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

using detail::CarveVolume;
using detail::NavGeometry;

namespace {
// Search nodes one query may use. When they run out Detour returns a partial path, which FindPath
// turns into no path.
constexpr int MaxQueryNodes = 2048;
constexpr int MaxPathPolys = 256;
// How far from the mesh a path end may be and still be taken onto it, metres.
constexpr float PathEndReach = 2.0f;

}  // namespace

NavMesh::Impl::~Impl() { dtFreeNavMeshQuery(query); }

// Grows the obstacle by the agent's radius, so an agent's centre stays clear of its sides. With a
// radius of 0.5 and a climb of 0.4, a box of size 2 at scale 1 gets half extents (1.5, 1.4, 1.5).
CarveVolume NavMesh::Impl::VolumeOf(const NavMeshObstacle& obstacle) const {
  const ObstacleDef& def = obstacle.Def();
  const Transform& transform = obstacle.GetTransform();
  const glm::vec3 scale = glm::abs(transform.LossyScale());
  const float widen = config.settings.agentRadius;
  // Reach below the floor too: the mesh floats above it, and floors are not quite level.
  const float reachDown = config.settings.maxClimb;
  CarveVolume volume;
  volume.shape = def.shape;
  volume.center = transform.TransformPoint(def.center);
  const glm::vec3 forward = transform.Forward();
  // Only the turn about y is kept: facing +z gives 0, facing +x gives a quarter turn. A tilted
  // obstacle is carved upright.
  volume.yaw = std::atan2(forward.x, forward.z);
  if (def.shape == NavObstacleShape::Cylinder) {
    // The larger horizontal scale keeps the volume round while covering an unevenly scaled
    // obstacle: radius 0.5 at x scale 2 and z scale 3 gives 1.5 before widening.
    volume.radius = def.radius * std::max(scale.x, scale.z) + widen;
    // Twice, since this is a full height while the box below stores half of one.
    volume.height = def.height * scale.y + 2 * reachDown;
  } else {
    volume.halfExtents = def.size * scale * 0.5f + glm::vec3(widen, reachDown, widen);
  }
  return volume;
}

void NavMesh::Impl::Measure(ObstacleEntry& entry) const {
  entry.volume = VolumeOf(*entry.obstacle);
  entry.version = entry.obstacle->GetTransform().Version();
}

void NavMesh::Impl::CarveObstacleChanges() {
  for (ObstacleEntry& entry : obstacles) {
    // The volume follows the transform alone (a new def signs the obstacle in again).
    if (entry.obstacle->GetTransform().Version() == entry.version) continue;
    const CarveVolume before = entry.volume;
    Measure(entry);
    // A transform can change version and still give an equal volume, for instance when moved away
    // and back, and then nothing is carved again.
    if (entry.volume != before) tiles.SetObstacle(entry.key, entry.volume);
  }
  // Runs even when no transform moved, because AddObstacle and RemoveObstacle also leave their
  // changes with the tiles.
  tiles.Apply();
}

NavMesh::NavMesh(Scene& /*scene*/) : _impl(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() = default;

bool NavMesh::HasMesh() const { return _impl->tiles.Mesh() != nullptr && _impl->query != nullptr; }

bool NavMesh::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
  Impl& impl = *_impl;
  for (NavMeshAgent* agent : impl.agents) impl.crowd.Remove(*agent);
  impl.crowd.Reset(nullptr, nullptr, 0);
  dtFreeNavMeshQuery(impl.query);
  // Cleared at once so that a failed build leaves HasMesh false and the destructor does not free
  // the query twice.
  impl.query = nullptr;

  impl.config = MakeNavConfig(settings, geometry);
  for (Impl::ObstacleEntry& entry : impl.obstacles) {
    // Measured again because the volume depends on the agent radius and climb just stored in the
    // config. This comes before the tiles are built so the new mesh starts out carved.
    impl.Measure(entry);
    impl.tiles.SetObstacle(entry.key, entry.volume);
  }
  if (!impl.tiles.Build(geometry, impl.config)) return false;
  impl.query = dtAllocNavMeshQuery();
  if (!impl.query || dtStatusFailed(impl.query->init(impl.tiles.Mesh(), MaxQueryNodes))) {
    Log::Error("Navigation: could not set up the navigation mesh query");
    dtFreeNavMeshQuery(impl.query);
    impl.query = nullptr;
    return false;
  }
  impl.floorOffset = impl.tiles.FloorOffset();
  impl.crowd.Reset(impl.tiles.Mesh(), &impl.tiles.Bounds(), impl.floorOffset);
  // Agents stay listed even if an earlier build failed, so the next successful one places them
  // here.
  for (NavMeshAgent* agent : impl.agents) impl.crowd.Place(*agent, agent->GetTransform().Position());
  return true;
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
  // Written as a negated comparison so that a NaN distance is rejected too.
  if (!HasMesh() || !(maxDistance >= 0)) return std::nullopt;
  const float offset = _impl->floorOffset;
  const float center[3] = {point.x, point.y + offset, point.z};
  const float extents[3] = {maxDistance, maxDistance + offset, maxDistance};
  const dtQueryFilter& filter = _impl->filter;
  float nearest[3];
  if (!FindNearestPoly(*_impl->query, _impl->tiles.Bounds(), center, extents, filter, nearest)) return std::nullopt;
  const glm::vec3 found(nearest[0], nearest[1] - offset, nearest[2]);
  // The search covers a box, whose corners lie beyond maxDistance. With a limit of 1, a point 0.9
  // away in both x and z is inside the box but about 1.27 away, so it is dropped.
  if (glm::distance(found, point) > maxDistance) return std::nullopt;
  return found;
}

std::optional<std::vector<glm::vec3>> NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
  if (!HasMesh()) return std::nullopt;
  const dtNavMeshQuery& query = *_impl->query;
  const float offset = _impl->floorOffset;
  const dtQueryFilter& filter = _impl->filter;
  const float extents[3] = {PathEndReach, PathEndReach + offset, PathEndReach};
  const float start[3] = {from.x, from.y + offset, from.z};
  const float end[3] = {to.x, to.y + offset, to.z};
  float startPos[3];
  float endPos[3];
  const dtPolyRef startRef = FindNearestPoly(query, _impl->tiles.Bounds(), start, extents, filter, startPos);
  const dtPolyRef endRef = FindNearestPoly(query, _impl->tiles.Bounds(), end, extents, filter, endPos);
  if (!startRef || !endRef) return std::nullopt;
  dtPolyRef polys[MaxPathPolys];
  int polyCount = 0;
  const dtStatus status = query.findPath(startRef, endRef, startPos, endPos, &filter, polys, &polyCount, MaxPathPolys);
  // Detour counts a partial path as a success, so that flag is tested separately. The last polygon
  // is compared as well because a path cut off at MaxPathPolys stops short of the end.
  if (dtStatusFailed(status) || dtStatusDetail(status, DT_PARTIAL_RESULT) || polyCount == 0 || polys[polyCount - 1] != endRef) {
    return std::nullopt;
  }
  float corners[MaxPathPolys * 3];
  int cornerCount = 0;
  // Pulls the polygon corridor tight into its turning points, with the start and end positions
  // included.
  query.findStraightPath(startPos, endPos, polys, polyCount, corners, nullptr, nullptr, &cornerCount, MaxPathPolys);
  std::vector<glm::vec3> path;
  for (int i = 0; i < cornerCount; ++i) path.emplace_back(corners[i * 3], corners[i * 3 + 1] - offset, corners[i * 3 + 2]);
  return path;
}

// Adds up the straight segments: corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7. An empty list
// or a single corner gives 0.
float NavMesh::PathLength(const std::vector<glm::vec3>& corners) {
  float length = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

int NavMesh::PolygonCount() const {
  const dtNavMesh* mesh = _impl->tiles.Mesh();
  if (!mesh) return 0;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    // Tile slots not in use have no header and are passed over.
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

void NavMesh::Update() {
  if (!HasMesh()) return;
  // Carving goes first so that agents move on a mesh that already reflects this frame's obstacles.
  _impl->CarveObstacleChanges();
  _impl->crowd.Update(Time::DeltaTime(), _impl->agents);
}

void NavMesh::AddAgent(NavMeshAgent& agent) {
  if (agent._listed) return;
  agent._listed = true;
  // Listed even without a mesh, so that a later Build can place the agent.
  _impl->agents.push_back(&agent);
  if (_impl->crowd.Resume(agent)) return;
  _impl->crowd.Place(agent, agent.GetTransform().Position());
}

// Switching an agent off and on again is how a bot goes from one walking state to the next, many
// times a second in a crowded round. Joining the crowd means searching the mesh for the agent's
// place and the walls around it, so the slot is held until the agent comes back: it carries on
// from where it stands.
void NavMesh::RemoveAgent(NavMeshAgent& agent) {
  Unlist(agent);
  _impl->crowd.Park(agent);
}

// Works whether or not RemoveAgent ran before, since Unlist ignores an agent no longer listed.
// Unlike RemoveAgent, it holds no slot for a return.
void NavMesh::ForgetAgent(NavMeshAgent& agent) {
  Unlist(agent);
  _impl->crowd.Release(agent);
  _impl->crowd.Remove(agent);
}

// The list keeps the order agents joined in: the crowd hands out its slots in that order.
void NavMesh::Unlist(NavMeshAgent& agent) {
  if (!agent._listed) return;
  agent._listed = false;
  std::vector<NavMeshAgent*>& agents = _impl->agents;
  // The flag mirrors membership, so the search finds the agent. Erasing shifts the later ones down
  // rather than swapping in the last, which would change their order.
  agents.erase(std::find(agents.begin(), agents.end(), &agent));
}

void NavMesh::AddObstacle(NavMeshObstacle& obstacle) {
  // Keys count up and are not reused after a removal. The version of 0 is a placeholder that
  // Measure overwrites.
  Impl::ObstacleEntry entry{&obstacle, _impl->nextObstacleKey++, {}, 0};
  _impl->Measure(entry);
  _impl->tiles.SetObstacle(entry.key, entry.volume);
  _impl->obstacles.push_back(entry);
}

void NavMesh::RemoveObstacle(NavMeshObstacle& obstacle) {
  auto found = std::find_if(_impl->obstacles.begin(), _impl->obstacles.end(),
                            [&](const Impl::ObstacleEntry& entry) { return entry.obstacle == &obstacle; });
  if (found == _impl->obstacles.end()) return;
  // The key is read before the erase, which invalidates the iterator.
  _impl->tiles.RemoveObstacle(found->key);
  _impl->obstacles.erase(found);
}

}  // namespace engine
