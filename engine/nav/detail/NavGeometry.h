#pragma once
// World triangles gathered for a navigation build, each tagged walkable or blocking.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/geometry/MeshData.h"

namespace engine::detail {

struct NavGeometry {
  std::vector<float> vertices;       // x, y, z per vertex
  std::vector<int> triangles;        // three vertex indices per triangle
  std::vector<unsigned char> areas;  // Recast area per triangle: walkable, or null for blockers
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  // Adds world-space triangles; walkable ground steeper than maxSlope (degrees) counts as blocking.
  void Append(const MeshData& world, bool walkableGround, float maxSlope);
  int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
  int TriangleCount() const { return static_cast<int>(areas.size()); }
  bool HasWalkable() const;
  // The height of the lowest walkable vertex (0 when none).
  float LowestWalkableY() const;
};

}  // namespace engine::detail
