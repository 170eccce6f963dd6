/*
 * Turns source triangles into the compact heightfield from which one tile is made. Triangles and
 * their area ids are collected, rasterized into a solid heightfield, filtered for the agent, then
 * compacted and eroded. The solid field is scratch memory freed on return, while the caller owns
 * the result.
 */
#include "engine/nav/detail/NavTileRaster.h"

#include <algorithm>
#include <vector>

#include "engine/nav/detail/NavConfig.h"
#include "engine/nav/detail/NavGeometry.h"

namespace engine::detail {
namespace {
struct HeightfieldDelete {
  void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};

bool TriangleOverlaps(const NavGeometry& geometry, int triangle, const float* bmin, const float* bmax) {
  float lo[2] = {bmax[0], bmax[2]};
  float hi[2] = {bmin[0], bmin[2]};
  for (int corner = 0; corner < 3; ++corner) {
    const float* v = &geometry.vertices[static_cast<size_t>(geometry.triangles[triangle * 3 + corner]) * 3];
    lo[0] = std::min(lo[0], v[0]);
    hi[0] = std::max(hi[0], v[0]);
    lo[1] = std::min(lo[1], v[2]);
    hi[1] = std::max(hi[1], v[2]);
  }
  return lo[0] <= bmax[0] && hi[0] >= bmin[0] && lo[1] <= bmax[2] && hi[1] >= bmin[2];
}
}  // namespace

CompactHeightfieldPtr RasterizeTile(rcContext& context, const NavGeometry& geometry, const NavConfig& config, int tx, int tz) {
  float bmin[3];
  float bmax[3];
  config.TileBounds(tx, tz, true, bmin, bmax);
  std::vector<int> triangles;
  std::vector<unsigned char> areas;
  for (int t = 0; t < geometry.TriangleCount(); ++t) {
    if (!TriangleOverlaps(geometry, t, bmin, bmax)) continue;
    // Three indices and one area id go in together, so areas.size() is also the triangle count
    // handed to Recast below.
    triangles.insert(triangles.end(), &geometry.triangles[static_cast<size_t>(t) * 3],
                     &geometry.triangles[static_cast<size_t>(t) * 3 + 3]);
    areas.push_back(geometry.areas[static_cast<size_t>(t)]);
  }
  if (areas.empty()) return nullptr;

  // The border is added on both sides: a tileSize of 48 with a borderSize of 6 gives a field 60
  // cells wide.
  const int size = config.tileSize + 2 * config.borderSize;
  std::unique_ptr<rcHeightfield, HeightfieldDelete> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, size, size, bmin, bmax, config.cellSize, config.cellHeight)) {
    return nullptr;
  }
  if (!rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.VertexCount(), triangles.data(), areas.data(),
                            static_cast<int>(areas.size()), *solid, config.walkableClimb)) {
    return nullptr;
  }
  // This filter can make spans walkable again, so it must run before the ledge filter, which would
  // otherwise have its verdict overridden.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  CompactHeightfieldPtr compact(rcAllocCompactHeightfield());
  // Erosion happens before the caller marks any volume, so volumes marked afterwards get no
  // agent-radius margin from it.
  if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
      !rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
    return nullptr;
  }
  return compact;
}

}  // namespace engine::detail
