#pragma once
// The first half of building one tile, shared by the first build and by carving: the geometry of
// the tile and its border voxelized, filtered for the agent, and eroded by the agent radius.

#include <memory>

#include <Recast.h>

namespace engine::detail {

struct NavConfig;
struct NavGeometry;

struct CompactHeightfieldDelete {
  void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
using CompactHeightfieldPtr = std::unique_ptr<rcCompactHeightfield, CompactHeightfieldDelete>;

// Null when no geometry reaches the tile (or Recast failed, which it logs through `context`).
CompactHeightfieldPtr RasterizeTile(rcContext& context, const NavGeometry& geometry, const NavConfig& config, int tx, int tz);

}  // namespace engine::detail
