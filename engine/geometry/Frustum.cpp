#include "engine/geometry/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
  // Gribb-Hartmann planes of the clip matrix, inside where positive.
  const glm::mat4 m = glm::transpose(viewProjection);
  _planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
  // Out when the corner farthest along a plane's normal is behind it.
  for (const glm::vec4& plane : _planes) {
    const glm::vec3 n(plane);
    const glm::vec3 farthest{n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y,
                             n.z >= 0 ? box.max.z : box.min.z};
    if (glm::dot(n, farthest) + plane.w < 0) return false;
  }
  return true;
}

}  // namespace engine
