#pragma once
// The six planes of a view volume, taken once from a view-projection matrix: a pass that culls
// every renderer against one camera tests boxes against them instead of rebuilding them per box.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/geometry/Bounds.h"

namespace engine {

class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  // Any part of the box inside the volume (conservative near corners: a box just off a corner
  // may pass).
  bool Intersects(const Bounds& box) const;

 private:
  std::array<glm::vec4, 6> _planes;
};

}  // namespace engine
