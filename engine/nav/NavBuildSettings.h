#pragma once
// How a navigation mesh is built: the agent it is built for and the voxel grid it is built on.
// Lengths in metres, angles in degrees.

namespace engine {

struct NavBuildSettings {
  float agentRadius = 0.5f;  // walkable area keeps this far from edges and carved obstacles
  float agentHeight = 2.0f;  // clearance needed under overhangs
  float maxClimb = 0.4f;     // highest step an agent walks up
  float maxSlope = 45.0f;    // steepest walkable ground
  // Horizontal voxel size; 0 fits it to the geometry (0.1 for small islands up to 0.2 for big ones).
  float cellSize = 0.0f;
  float cellHeight = 0.1f;  // vertical voxel size; agents stand within about half of it of the floor
  int tileSize = 64;        // cells per tile side; a carved obstacle rebuilds only the tiles it touches
};

}  // namespace engine
