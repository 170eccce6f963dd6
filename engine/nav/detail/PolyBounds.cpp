/*
 * Answers box queries over a tiled mesh from cached polygon bounds. A query turns its box into a
 * range of grid cells, walks the tiles in them, and hands each polygon that passes the filter and
 * overlaps the box to a callback. A tile's boxes are computed the first time a query touches it
 * and reused until the cache is cleared.
 */
#include "engine/nav/detail/PolyBounds.h"

#include <algorithm>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine::detail {
namespace {
// As many layered tiles as Detour's own search takes at one grid cell.
constexpr int MaxTilesAtCell = 32;

PolyBox BoxOf(const dtMeshTile& tile, const dtPoly& poly) {
  PolyBox box;
  const float* first = &tile.verts[poly.verts[0] * 3];
  dtVcopy(box.low, first);
  dtVcopy(box.high, first);
  for (int i = 1; i < poly.vertCount; ++i) {
    const float* v = &tile.verts[poly.verts[i] * 3];
    dtVmin(box.low, v);
    dtVmax(box.high, v);
  }
  box.floorLow = box.low[1];
  box.floorHigh = box.high[1];
  if (poly.getType() == DT_POLYTYPE_GROUND) {
    // Detail meshes are found by polygon index, so `poly` must be a reference into tile.polys and
    // not a copy. detailVerts holds only the vertices added beyond the corners, which is why the
    // floor range starts from the corner heights.
    const dtPolyDetail& detail = tile.detailMeshes[&poly - tile.polys];
    for (unsigned int i = 0; i < detail.vertCount; ++i) {
      const float y = tile.detailVerts[(detail.vertBase + i) * 3 + 1];
      box.floorLow = std::min(box.floorLow, y);
      box.floorHigh = std::max(box.floorHigh, y);
    }
  }
  return box;
}

// dtQueryFilter::passFilter, which the library inlines into itself and does not export.
bool Passes(const dtQueryFilter& filter, const dtPoly& poly) {
  return (poly.flags & filter.getIncludeFlags()) != 0 && (poly.flags & filter.getExcludeFlags()) == 0;
}

}  // namespace

const std::vector<PolyBox>& PolyBounds::TileBoxes(const dtNavMesh& mesh, const dtMeshTile& tile) {
  const auto index = static_cast<size_t>(&tile - mesh.getTile(0));
  // Sized for the whole mesh at once, so later tiles never move the entries.
  if (_tiles.size() <= index) _tiles.resize(static_cast<size_t>(mesh.getMaxTiles()));
  TileEntry& entry = _tiles[index];
  if (!entry.filled) {
    entry.boxes.clear();
    for (int i = 0; i < tile.header->polyCount; ++i) entry.boxes.push_back(BoxOf(tile, tile.polys[i]));
    entry.filled = true;
  }
  return entry.boxes;
}

bool PolyBounds::Query(const dtNavMesh& mesh, const float* center, const float* extents, const dtQueryFilter& filter, Visit visit,
                       void* context) {
  if (!dtVisfinite(center) || !dtVisfinite(extents)) return false;
  float low[3];
  float high[3];
  dtVsub(low, center, extents);
  dtVadd(high, center, extents);
  int minX = 0;
  int minZ = 0;
  int maxX = 0;
  int maxZ = 0;
  // With 16 m tiles starting at zero, a centre at x = 15 with extent 4 spans 11 to 19 and so
  // visits columns 0 and 1.
  mesh.calcTileLoc(low, &minX, &minZ);
  mesh.calcTileLoc(high, &maxX, &maxZ);
  const dtMeshTile* tiles[MaxTilesAtCell];
  for (int z = minZ; z <= maxZ; ++z) {
    for (int x = minX; x <= maxX; ++x) {
      const int count = mesh.getTilesAt(x, z, tiles, MaxTilesAtCell);
      for (int t = 0; t < count; ++t) {
        const dtMeshTile& tile = *tiles[t];
        const std::vector<PolyBox>& boxes = TileBoxes(mesh, tile);
        const dtPolyRef base = mesh.getPolyRefBase(&tile);
        for (int i = 0; i < tile.header->polyCount; ++i) {
          const dtPoly& poly = tile.polys[i];
          if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
          const dtPolyRef ref = base | static_cast<dtPolyRef>(i);
          if (!Passes(filter, poly)) continue;
          const PolyBox& box = boxes[static_cast<size_t>(i)];
          // Overlap uses the corner bounds, not the floor range. The callback must not clear this
          // cache, because `boxes` still refers into it.
          if (dtOverlapBounds(low, high, box.low, box.high)) visit(context, tile, poly, ref, box);
        }
      }
    }
  }
  return true;
}

}  // namespace engine::detail
