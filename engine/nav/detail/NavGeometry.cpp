/*
 * Joins meshes into shared vertex, index and area arrays for Recast, growing the bounds with each
 * vertex, and answers queries about the walkable triangles.
 */
#include "engine/nav/detail/NavGeometry.h"

#include <algorithm>

#include <Recast.h>

#include <glm/common.hpp>

namespace engine::detail {

void NavGeometry::Append(const MeshData& world, bool walkableGround, float maxSlope) {
  const int firstVertex = VertexCount();
  const size_t firstTriangle = areas.size();
  for (const glm::vec3& p : world.positions) {
    // The first vertex seeds the bounds; otherwise they would also take in the origin.
    if (vertices.empty()) min = max = p;
    min = glm::min(min, p);
    max = glm::max(max, p);
    vertices.insert(vertices.end(), {p.x, p.y, p.z});
  }
  // Indices count from the mesh's own first vertex: with 8 vertices stored before it, index 2
  // becomes 10.
  for (uint32_t index : world.indices) triangles.push_back(firstVertex + static_cast<int>(index));
  areas.resize(areas.size() + world.TriangleCount(), RC_NULL_AREA);
  if (!walkableGround) return;
  rcContext quiet(false);
  // Indices already refer to the whole vertex array, so only triangles and areas are offset;
  // earlier blockers keep their null area.
  rcMarkWalkableTriangles(&quiet, maxSlope, vertices.data(), VertexCount(), triangles.data() + firstTriangle * 3,
                          static_cast<int>(world.TriangleCount()), areas.data() + firstTriangle);
}

bool NavGeometry::HasWalkable() const {
  return std::any_of(areas.begin(), areas.end(), [](unsigned char area) { return area != RC_NULL_AREA; });
}

float NavGeometry::LowestWalkableY() const {
  float lowest = 0.0f;
  bool found = false;
  for (int t = 0; t < TriangleCount(); ++t) {
    if (areas[static_cast<size_t>(t)] == RC_NULL_AREA) continue;
    for (int corner = 0; corner < 3; ++corner) {
      const float y = vertices[static_cast<size_t>(triangles[static_cast<size_t>(t * 3 + corner)]) * 3 + 1];
      // The first height replaces the initial 0, so floors at 5 and 3 give 3.
      lowest = found ? std::min(lowest, y) : y;
      found = true;
    }
  }
  return lowest;
}

}  // namespace engine::detail
