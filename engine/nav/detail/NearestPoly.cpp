#include "engine/nav/detail/NearestPoly.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine::detail {
namespace {

// Half-size of the first, small box, metres (a few cells, and more than an agent climbs), and how
// much each next box grows.
constexpr float FirstReach = 0.8f;
constexpr float ReachGrowth = 3.0f;
// Below this a floor is taken as no nearer than the best: rounding must never pass over a
// polygon that Detour would take.
constexpr float RelativeSlack = 1e-4f;
constexpr float AbsoluteSlack = 1e-6f;

float Gap(float value, float low, float high) { return std::max({low - value, value - high, 0.0f}); }

// Detour's measure of how near a polygon is: over it, only the height beyond the agent's climb
// counts; beside it, the squared straight-line distance. This is the least that measure can be
// for any point of the polygon's bounds.
float FloorOfMeasure(const dtMeshTile& tile, const PolyBox& box, const float* center) {
  const float dx = Gap(center[0], box.low[0], box.high[0]);
  const float dy = Gap(center[1], box.floorLow, box.floorHigh);
  const float dz = Gap(center[2], box.low[2], box.high[2]);
  if (dx > 0 || dz > 0) return dx * dx + dy * dy + dz * dz;  // beside it: never over it
  const float above = dy - tile.header->walkableClimb;
  return above > 0 ? above * above : 0.0f;
}

// Detour's nearest-polygon pass (dtFindNearestPolyQuery) with its measure and its choice among
// equals (the first one visited), but measuring the candidates from the nearest floor up and
// stopping once no floor is left under the best measure.
class NearestPolyQuery {
 public:
  NearestPolyQuery(const dtNavMeshQuery& query, const float* center) : _query(query), _center(center) { _candidates.clear(); }

  static void Add(void* self, const dtMeshTile& tile, const dtPoly& /*poly*/, dtPolyRef ref, const PolyBox& box) {
    const float* center = static_cast<NearestPolyQuery*>(self)->_center;
    const float floor = FloorOfMeasure(tile, box, center);
    _candidates.push_back(
        {floor * (1 - RelativeSlack) - AbsoluteSlack, static_cast<int>(_candidates.size()), ref, tile.header->walkableClimb});
  }

  // The winner, its measure and its tile's climb.
  dtPolyRef Find(float* nearest, float& measureOut, float& climbOut) {
    std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) { return a.floor < b.floor; });
    float best = std::numeric_limits<float>::max();
    int bestOrder = 0;
    dtPolyRef bestRef = 0;
    for (const Candidate& candidate : _candidates) {
      if (candidate.floor > best) break;  // an equal floor may still tie and have been visited first
      float closest[3];
      bool over = false;
      _query.closestPointOnPoly(candidate.ref, _center, closest, &over);
      float diff[3];
      dtVsub(diff, _center, closest);
      float measure = 0;
      if (over) {
        const float above = dtAbs(diff[1]) - candidate.climb;
        measure = above > 0 ? above * above : 0;
      } else {
        measure = dtVlenSqr(diff);
      }
      if (measure < best || (measure == best && bestRef && candidate.order < bestOrder)) {
        dtVcopy(nearest, closest);
        best = measure;
        bestOrder = candidate.order;
        bestRef = candidate.ref;
        climbOut = candidate.climb;
      }
    }
    measureOut = best;
    return bestRef;
  }

 private:
  struct Candidate {
    float floor;
    int order;  // in Detour's visiting order
    dtPolyRef ref;
    float climb;
  };

  const dtNavMeshQuery& _query;
  const float* _center;
  // Reused from search to search: the navigation runs on the main thread only.
  static inline std::vector<Candidate> _candidates;
};

dtPolyRef Search(const dtNavMeshQuery& query, PolyBounds& bounds, const float* center, const float* extents,
                 const dtQueryFilter& filter, float* nearest, float& measure, float& climb) {
  NearestPolyQuery nearestQuery(query, center);
  if (!bounds.Query(*query.getAttachedNavMesh(), center, extents, filter, &NearestPolyQuery::Add, &nearestQuery)) return 0;
  return nearestQuery.Find(nearest, measure, climb);
}

}  // namespace

dtPolyRef FindNearestPoly(const dtNavMeshQuery& query, PolyBounds& bounds, const float* center, const float* extents,
                          const dtQueryFilter& filter, float* nearest) {
  float measure = 0;
  float climb = 0;
  // Most points asked about lie on the mesh or just above it, and a small box finds them for a
  // fraction of the polygons; boxes grow until one holds an answer that no polygon outside it
  // could beat. A polygon outside a box lies beyond it along some axis: beside the point it is at
  // least that far, under or over it at least that far less the climb (every tile of a build has
  // the same). Detour visits a smaller box's polygons in the same order, so a tie goes the same
  // way too.
  for (float reach = FirstReach;; reach *= ReachGrowth) {
    const float box[3] = {std::min(extents[0], reach), std::min(extents[1], reach), std::min(extents[2], reach)};
    if (box[0] == extents[0] && box[1] == extents[1] && box[2] == extents[2]) break;
    const dtPolyRef ref = Search(query, bounds, center, box, filter, nearest, measure, climb);
    if (!ref) continue;
    float bound = std::numeric_limits<float>::infinity();
    for (int axis : {0, 2}) {
      if (box[axis] < extents[axis]) bound = std::min(bound, box[axis] * box[axis]);
    }
    if (box[1] < extents[1]) {
      const float beyond = std::max(box[1] - climb, 0.0f);
      bound = std::min(bound, beyond * beyond);
    }
    if (measure < bound * (1 - RelativeSlack) - AbsoluteSlack) return ref;
  }
  return Search(query, bounds, center, extents, filter, nearest, measure, climb);
}

}  // namespace engine::detail
