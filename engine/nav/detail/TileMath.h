#pragma once
// The empty tiled Detour mesh, and which tiles a carve volume reaches.

#include <algorithm>
#include <cmath>

#include "engine/nav/detail/CarveVolume.h"
#include "engine/nav/detail/NavConfig.h"

class dtNavMesh;

namespace engine {

// Every polygon the default query filter should accept carries this flag (zero flags are skipped).
constexpr unsigned short WalkableFlag = 1;

// An empty mesh with room for every tile of `config` and `layersPerTile` layers each; null (logged)
// when Detour refuses.
dtNavMesh* CreateTiledMesh(const NavConfig& config, int layersPerTile);

// Calls visit(tx, tz) for each tile whose bordered box the volume reaches.
template <class F>
void ForEachTileTouching(const NavConfig& config, const CarveVolume& volume, F&& visit) {
  const float border = static_cast<float>(config.borderSize) * config.cellSize;
  const glm::vec3 lo = volume.Min();
  const glm::vec3 hi = volume.Max();
  auto tile = [&](float world, float origin) { return static_cast<int>(std::floor((world - origin) / config.TileWidth())); };
  const int x0 = std::max(0, tile(lo.x - border, config.min.x));
  const int x1 = std::min(config.tilesX - 1, tile(hi.x + border, config.min.x));
  const int z0 = std::max(0, tile(lo.z - border, config.min.z));
  const int z1 = std::min(config.tilesZ - 1, tile(hi.z + border, config.min.z));
  for (int tz = z0; tz <= z1; ++tz) {
    for (int tx = x0; tx <= x1; ++tx) visit(tx, tz);
  }
}

}  // namespace engine
