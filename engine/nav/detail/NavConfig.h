#pragma once
// The voxel grid and tiling of one navigation build, derived from the build settings and the
// bounds of the geometry. Cell counts are in voxels; everything else in metres.

#include <glm/vec3.hpp>

#include "engine/nav/NavBuildSettings.h"

namespace engine::detail {

struct NavGeometry;

struct NavConfig {
  NavBuildSettings settings;
  float cellSize = 0.1f;
  float cellHeight = 0.1f;
  int walkableHeight = 0;
  int walkableClimb = 0;
  int walkableRadius = 0;
  int borderSize = 0;  // cells around a tile rasterized with it, so tiles join without seams
  int tileSize = 0;
  int tilesX = 0;
  int tilesZ = 0;
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  float TileWidth() const { return static_cast<float>(tileSize) * cellSize; }
  // The tile's box in world space, with its border when asked.
  void TileBounds(int tx, int tz, bool withBorder, float* bmin, float* bmax) const;
};

NavConfig MakeNavConfig(const NavBuildSettings& settings, const NavGeometry& geometry);

}  // namespace engine::detail
