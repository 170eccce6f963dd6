#include "engine/nav/detail/NavConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/detail/NavGeometry.h"

namespace engine::detail {
namespace {
// About 200 cells across keeps a build of any island size in a few milliseconds.
constexpr float CellsAcross = 200.0f;
constexpr float MinCellSize = 0.1f;
constexpr float MaxCellSize = 0.2f;
}  // namespace

void NavConfig::TileBounds(int tx, int tz, bool withBorder, float* bmin, float* bmax) const {
  const float border = withBorder ? static_cast<float>(borderSize) * cellSize : 0.0f;
  bmin[0] = min.x + static_cast<float>(tx) * TileWidth() - border;
  bmin[1] = min.y;
  bmin[2] = min.z + static_cast<float>(tz) * TileWidth() - border;
  bmax[0] = min.x + static_cast<float>(tx + 1) * TileWidth() + border;
  bmax[1] = max.y;
  bmax[2] = min.z + static_cast<float>(tz + 1) * TileWidth() + border;
}

NavConfig MakeNavConfig(const NavBuildSettings& settings, const NavGeometry& geometry) {
  NavConfig config;
  config.settings = settings;
  const float across = std::max(geometry.max.x - geometry.min.x, geometry.max.z - geometry.min.z);
  config.cellSize = settings.cellSize > 0 ? settings.cellSize : std::clamp(across / CellsAcross, MinCellSize, MaxCellSize);
  config.cellHeight = std::max(settings.cellHeight, 0.01f);
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.cellHeight));
  config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.cellHeight));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cellSize));
  config.borderSize = config.walkableRadius + 3;
  config.tileSize = std::max(settings.tileSize, 8);
  // Room above the highest floor for the agent, and below the lowest for the carve volumes.
  config.min = geometry.min - glm::vec3(0, settings.maxClimb, 0);
  // Put the lowest floor on a voxel boundary: a flat floor then lies exactly one voxel under the
  // mesh, which is what lets positions come out on the real floor.
  const float floor = geometry.LowestWalkableY();
  config.min.y = floor - std::ceil((floor - config.min.y) / config.cellHeight) * config.cellHeight;
  config.max = geometry.max + glm::vec3(0, settings.agentHeight, 0);
  const float width = static_cast<float>(config.tileSize) * config.cellSize;
  config.tilesX = std::max(1, static_cast<int>(std::ceil((geometry.max.x - geometry.min.x) / width)));
  config.tilesZ = std::max(1, static_cast<int>(std::ceil((geometry.max.z - geometry.min.z) / width)));
  return config;
}

}  // namespace engine::detail
