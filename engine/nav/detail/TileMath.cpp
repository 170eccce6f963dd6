/*
 * Sets up an empty Detour mesh whose tile and polygon limits follow from the grid size; the caller
 * owns the result.
 */
#include "engine/nav/detail/TileMath.h"

#include <DetourNavMesh.h>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {
// Finds the smallest exponent whose power of two holds count: 200 gives 8, since 128 < 200 <= 256,
// while 0 and 1 give 0.
unsigned int BitsFor(unsigned int count) {
  unsigned int bits = 0;
  while ((1u << bits) < count) ++bits;
  return bits;
}
}  // namespace

dtNavMesh* CreateTiledMesh(const NavConfig& config, int layersPerTile) {
  const unsigned int tiles = static_cast<unsigned int>(config.tilesX * config.tilesZ * layersPerTile);
  // A 32-bit polygon reference splits 22 bits between tile and polygon indices.
  const unsigned int tileBits = std::min(BitsFor(tiles), 14u);
  dtNavMeshParams params{};
  params.orig[0] = config.min.x;
  params.orig[1] = config.min.y;
  params.orig[2] = config.min.z;
  params.tileWidth = config.TileWidth();
  params.tileHeight = config.TileWidth();
  params.maxTiles = static_cast<int>(1u << tileBits);
  // Bits the tiles leave over go to polygons: 200 tiles take 8 of 22, so each tile may hold 2^14 =
  // 16384 polygons.
  params.maxPolys = static_cast<int>(1u << (22 - tileBits));
  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    Log::Error("Navigation: could not set up a navigation mesh of " + std::to_string(tiles) + " tiles");
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  return mesh;
}

}  // namespace engine::detail
