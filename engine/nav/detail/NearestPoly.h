#pragma once
// Detour's nearest-polygon search, measuring only the polygons that can still win. Detour works
// out the nearest point on every polygon that overlaps the search box, and the boxes callers ask
// for (metres across, so that points off the mesh still find it) hold dozens of polygons on a
// carved island. A polygon's bounds give a floor under its distance for a few comparisons; one
// whose floor is no nearer than the best so far cannot win, and is passed over.

#include <DetourNavMeshQuery.h>

#include "engine/nav/detail/PolyBounds.h"

namespace engine::detail {

// The same polygon and point as dtNavMeshQuery::findNearestPoly(center, extents, ...) would give,
// ties included; 0 when there is none. `bounds` belongs to the query's mesh.
dtPolyRef FindNearestPoly(const dtNavMeshQuery& query, PolyBounds& bounds, const float* center, const float* extents,
                          const dtQueryFilter& filter, float* nearest);

}  // namespace engine::detail
