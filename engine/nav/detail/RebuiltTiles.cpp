/*
 * Keeps a tiled Detour mesh in step with a set of obstacles by rebuilding whole tiles from stored
 * geometry. Obstacle changes only record the volume and mark the tiles it touches as dirty; Apply
 * then rebuilds those tiles, while Build makes them all. Rebuilding a tile removes the old one,
 * rasterizes the geometry, blanks out the overlapping volumes and runs the remaining Recast steps
 * before handing the packed data to Detour. Build has to succeed before Apply has any effect.
 */
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/nav/detail/CarveVolume.h"
#include "engine/nav/detail/NavConfig.h"
#include "engine/nav/detail/NavGeometry.h"
#include "engine/nav/detail/NavTileRaster.h"
#include "engine/nav/detail/NavTiles.h"
#include "engine/nav/detail/RecastLog.h"
#include "engine/nav/detail/TileMath.h"

namespace engine {
namespace {

struct PolyMeshDelete {
  void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};
struct DetailMeshDelete {
  void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};
struct ContourSetDelete {
  void operator()(rcContourSet* set) const { rcFreeContourSet(set); }
};

// Sets the cells inside the volume to the null area, so region building leaves them out and no
// polygon covers them. It has to run after rasterizing and before the distance field is built.
void MarkVolume(rcContext& context, const CarveVolume& volume, rcCompactHeightfield& field) {
  const glm::vec3 lo = volume.Min();
  const glm::vec3 hi = volume.Max();
  if (volume.shape == NavObstacleShape::Cylinder) {
    const float base[3] = {volume.center.x, lo.y, volume.center.z};
    rcMarkCylinderArea(&context, base, volume.radius, hi.y - lo.y, RC_NULL_AREA, field);
    return;
  }
  const glm::quat turn = glm::angleAxis(volume.yaw, glm::vec3(0, 1, 0));
  const glm::vec3& h = volume.halfExtents;
  // The corners run around the rectangle in order, as a convex outline needs. With half extents of
  // 2 in x and 1 in z and a quarter turn of yaw, (2, 0, 1) becomes (1, 0, -2), so the footprint is
  // then 2 wide in x and 4 in z.
  const glm::vec3 corners[4] = {{h.x, 0, h.z}, {h.x, 0, -h.z}, {-h.x, 0, -h.z}, {-h.x, 0, h.z}};
  float polygon[12];
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p = volume.center + turn * corners[i];
    polygon[i * 3 + 0] = p.x;
    polygon[i * 3 + 1] = lo.y;
    polygon[i * 3 + 2] = p.z;
  }
  rcMarkConvexPolyArea(&context, polygon, 4, lo.y, hi.y, RC_NULL_AREA, field);
}

// Carving by running the whole Recast pipeline again on every tile an obstacle change touches.
class RebuiltTiles final : public NavTiles {
 public:
  ~RebuiltTiles() override { dtFreeNavMesh(_mesh); }

  bool Build(const NavGeometry& geometry, const NavConfig& config) override {
    // Kept because Apply rasterizes tiles again long after this call.
    _geometry = geometry;
    _config = config;
    dtFreeNavMesh(_mesh);
    _mesh = CreateTiledMesh(config, 1);
    if (!_mesh) return false;
    // The loop below carves all recorded obstacles into all tiles, so earlier marks are obsolete.
    _dirty.clear();
    for (int tz = 0; tz < config.tilesZ; ++tz) {
      for (int tx = 0; tx < config.tilesX; ++tx) BuildTile(tx, tz);
    }
    return true;
  }

  dtNavMesh* Mesh() const override { return _mesh; }

  void SetObstacle(int key, const CarveVolume& volume) override {
    auto found = _obstacles.find(key);
    // The old footprint is marked as well as the new one. An obstacle moving from tile (2, 3) to
    // (3, 3) dirties both; otherwise its hole would stay behind in (2, 3).
    if (found != _obstacles.end()) MarkDirty(found->second);
    _obstacles[key] = volume;
    MarkDirty(volume);
  }

  void RemoveObstacle(int key) override {
    auto found = _obstacles.find(key);
    if (found == _obstacles.end()) return;
    MarkDirty(found->second);
    _obstacles.erase(found);
  }

  void Apply() override {
    if (!_mesh) return;
    // The set holds each tile once, however many changes touched it. Polygon references into a
    // rebuilt tile go stale.
    for (const auto& [tx, tz] : _dirty) BuildTile(tx, tz);
    _dirty.clear();
  }

  // Detail heights are the tops of the floor voxels: one voxel above a floor on a voxel boundary.
  float FloorOffset() const override { return _config.cellHeight; }

 private:
  void MarkDirty(const CarveVolume& volume) {
    // Without a mesh there is nothing to rebuild, and Build will carve the recorded obstacles
    // anyway.
    if (!_mesh) return;
    ForEachTileTouching(_config, volume, [&](int tx, int tz) { _dirty.insert({tx, tz}); });
  }

  void BuildTile(int tx, int tz) {
    // The old tile must go first, since addTile refuses an occupied grid location. When nothing
    // was there the reference is 0 and the removal simply fails. If a later step yields nothing,
    // the location stays empty.
    _mesh->removeTile(_mesh->getTileRefAt(tx, tz, 0), nullptr, nullptr);
    CompactHeightfieldPtr field = RasterizeTile(_log, _geometry, _config, tx, tz);
    if (!field) return;
    // The fresh field has no carving in it, so all obstacles are checked again, not just the
    // changed ones.
    for (const auto& [key, volume] : _obstacles) {
      if (VolumeOverlapsTile(_config, volume, tx, tz)) MarkVolume(_log, volume, *field);
    }
    AddTile(*field, tx, tz);
  }

  void AddTile(rcCompactHeightfield& field, int tx, int tz) {
    const int border = _config.borderSize;
    std::unique_ptr<rcContourSet, ContourSetDelete> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshDelete> polys(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailMeshDelete> detail(rcAllocPolyMeshDetail());
    // Recast wants the edge limit in cells: 12 m at a cell size of 0.25 gives 48.
    const int maxEdge = static_cast<int>(12.0f / _config.cellSize);
    // The order is fixed, as each step reads the output of the one before. Regions under 64 cells
    // may be dropped and those under 400 merged into neighbours. No contours or no polygons is a
    // normal outcome, for instance when obstacles cover the whole tile, and returns without
    // logging here.
    if (!rcBuildDistanceField(&_log, field) || !rcBuildRegions(&_log, field, border, 8 * 8, 20 * 20) ||
        !rcBuildContours(&_log, field, 1.3f, maxEdge, *contours) || contours->nconts == 0 ||
        !rcBuildPolyMesh(&_log, *contours, DT_VERTS_PER_POLYGON, *polys) || polys->npolys == 0 ||
        !rcBuildPolyMeshDetail(&_log, *polys, field, _config.cellSize * 6, _config.cellHeight, *detail)) {
      return;
    }
    for (int i = 0; i < polys->npolys; ++i) {
      // The flag is derived from the area, so it must be set before the area is reset. A polygon
      // with flag 0 can never pass a query filter's include test.
      polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
      polys->areas[i] = 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the voxel counts used while rasterizing.
    params.walkableHeight = _config.settings.agentHeight;
    params.walkableRadius = _config.settings.agentRadius;
    params.walkableClimb = _config.settings.maxClimb;
    params.tileX = tx;
    params.tileY = tz;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = _config.cellSize;
    params.ch = _config.cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
      Log::Error("Navigation: could not pack a tile of the navigation mesh");
      return;
    }
    // On success the mesh owns the buffer and frees it with the tile; on failure it is still ours
    // to free.
    if (dtStatusFailed(_mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
  }

  RecastLog _log;
  NavGeometry _geometry;
  NavConfig _config;
  dtNavMesh* _mesh = nullptr;
  std::map<int, CarveVolume> _obstacles;
  std::set<std::pair<int, int>> _dirty;
};

}  // namespace

// The new object has no mesh, yet obstacles may already be set on it; they are carved in by the
// first Build.
std::unique_ptr<NavTiles> MakeRebuiltTiles() { return std::make_unique<RebuiltTiles>(); }

}  // namespace engine
