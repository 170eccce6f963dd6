#pragma once
// The bounds of every polygon of a tiled mesh, worked out once per tile build. The tile cache
// builds its tiles without Detour's bounding-volume tree, so a polygon search works out the
// bounds of every polygon of every tile it touches from its corners, each time; bots search the
// mesh many times a frame.

#include <vector>

class dtNavMesh;
struct dtMeshTile;
struct dtPoly;
class dtQueryFilter;

namespace engine::detail {

struct PolyBox {
  float low[3];
  float high[3];
  // Height range of the polygon's detail mesh too, which can rise above or dip below its corners.
  float floorLow;
  float floorHigh;
};

class PolyBounds {
 public:
  using Visit = void (*)(void* context, const dtMeshTile& tile, const dtPoly& poly, unsigned int ref, const PolyBox& box);

  // Forgets every tile: call whenever a tile of the mesh was built, replaced or removed.
  void Clear() { _tiles.clear(); }

  // Every polygon whose corner bounds overlap the box `center` ± `extents` and that passes the
  // filter, in the order dtNavMeshQuery::queryPolygons visits them on tiles without a tree.
  // False when the box is not a number.
  bool Query(const dtNavMesh& mesh, const float* center, const float* extents, const dtQueryFilter& filter, Visit visit,
             void* context);

 private:
  const std::vector<PolyBox>& TileBoxes(const dtNavMesh& mesh, const dtMeshTile& tile);

  struct TileEntry {
    bool filled = false;
    std::vector<PolyBox> boxes;  // by polygon index
  };
  std::vector<TileEntry> _tiles;  // by tile index
};

}  // namespace engine::detail
