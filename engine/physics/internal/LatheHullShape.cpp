#include "engine/physics/internal/LatheHullShape.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

LatheHullShape::LatheHullShape(const std::vector<glm::vec2>& rings, int sides, const glm::vec3& scale)
    : _rings(rings), _scale(scale) {
  m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
  // As a hull of points, it is not padded: what stands on it stands on its surface.
  setMargin(0.0f);
  for (int corner = 0; corner < sides; ++corner) {
    const float angle = glm::two_pi<float>() * static_cast<float>(corner) / static_cast<float>(sides);
    _corners.emplace_back(std::cos(angle), std::sin(angle));
  }
}

btVector3 LatheHullShape::localGetSupportingVertexWithoutMargin(const btVector3& direction) const {
  // The support of the scaled shape along d is the scale times the support of the unscaled one
  // along the scale times d.
  const glm::vec3 d = glm::vec3(direction.x(), direction.y(), direction.z()) * _scale;
  glm::vec2 outward(0.0f);  // straight up or down: the centre of the top or the bottom
  if (d.x != 0 || d.z != 0) {
    const float step = glm::two_pi<float>() / static_cast<float>(_corners.size());
    const long nearest = std::lround(std::atan2(d.z, d.x) / step);
    const long count = static_cast<long>(_corners.size());
    outward = _corners[static_cast<size_t>(((nearest % count) + count) % count)];
  }
  const float along = outward.x * d.x + outward.y * d.z;
  const glm::vec2* best = &_rings.front();
  float reach = best->x * along + best->y * d.y;
  for (const glm::vec2& ring : _rings) {
    const float r = ring.x * along + ring.y * d.y;
    if (r > reach) {
      reach = r;
      best = &ring;
    }
  }
  return btVector3(best->x * outward.x * _scale.x, best->y * _scale.y, best->x * outward.y * _scale.z);
}

void LatheHullShape::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                                       btVector3* supports, int count) const {
  for (int i = 0; i < count; ++i) supports[i] = localGetSupportingVertexWithoutMargin(directions[i]);
}

void LatheHullShape::calculateLocalInertia(btScalar mass, btVector3& inertia) const {
  // That of its bounding box: ground does not move, and anything else only needs a plausible value.
  btVector3 min, max;
  getAabb(btTransform::getIdentity(), min, max);
  const btVector3 size = max - min;
  inertia = btVector3(size.y() * size.y() + size.z() * size.z(), size.x() * size.x() + size.z() * size.z(),
                      size.x() * size.x() + size.y() * size.y()) *
            (mass / 12.0f);
}

}  // namespace engine
