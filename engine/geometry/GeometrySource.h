#pragma once
// Something that contributes solid triangles to the world, in world space: the navigation mesh
// builder collects these from the objects under a navigation surface.

#include "engine/geometry/MeshData.h"

namespace engine {

class GeometrySource {
 public:
  virtual ~GeometrySource() = default;
  // Appends this source's triangles, transformed to world space, to `out` (positions and indices).
  virtual void AppendWorldGeometry(MeshData& out) const = 0;
  // Walkable ground (an island) or an obstacle standing on it (a crate, a rock).
  virtual bool IsWalkableGround() const { return true; }
};

}  // namespace engine
