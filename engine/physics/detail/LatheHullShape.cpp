#include "engine/physics/detail/LatheHullShape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine::detail {

LatheHullShape::LatheHullShape(const std::vector<glm::vec2>& rings, int sides, const glm::vec3& scale)
    : _rings(rings), _scale(scale) {
  m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
  // As a hull of points, it is not padded: what stands on it stands on its surface.
  setMargin(0.0f);
  const float step = glm::two_pi<float>() / static_cast<float>(sides);
  for (int corner = 0; corner < sides; ++corner) {
    const float angle = step * static_cast<float>(corner);
    _corners.emplace_back(std::cos(angle), std::sin(angle));
    _edgeNormals.emplace_back(std::cos(angle + step * 0.5f), std::sin(angle + step * 0.5f));
  }
  // The top is the widest of the highest rings; a point as the highest ring has no flat top.
  float topRadius = 0;
  _topHeight = rings.front().y;
  for (const glm::vec2& ring : rings) {
    if (ring.y > _topHeight) {
      _topHeight = ring.y;
      topRadius = 0;
    }
    if (ring.y == _topHeight) topRadius = std::max(topRadius, ring.x);
  }
  _topApothem = topRadius * std::cos(step * 0.5f);
}

bool LatheHullShape::OverTopFace(btScalar x, btScalar z, btScalar& height) const {
  if (_topApothem <= 0) return false;
  const glm::vec2 point(x / _scale.x, z / _scale.z);
  // Only the side of the point's own sector can be crossed; its neighbours cover rounding there.
  const long count = static_cast<long>(_edgeNormals.size());
  const float step = glm::two_pi<float>() / static_cast<float>(count);
  const long sector = static_cast<long>(std::floor(std::atan2(point.y, point.x) / step));
  for (long side = sector - 1; side <= sector + 1; ++side) {
    const glm::vec2& normal = _edgeNormals[static_cast<size_t>(((side % count) + count) % count)];
    if (glm::dot(point, normal) > _topApothem) return false;
  }
  height = _topHeight * _scale.y;
  return true;
}

bool FindCapsuleLatheHullContact(const btCapsuleShape& capsule, const btTransform& capsulePose, const btCollisionShape& other,
                                 const btTransform& lathePose, CapsuleContact& contact) {
  const auto* lathe = dynamic_cast<const LatheHullShape*>(&other);
  btVector3 low, high;
  btScalar top = 0;
  if (!lathe || !UprightCapsuleEnds(capsule, capsulePose, lathePose, 1, low, high) ||
      !lathe->OverTopFace(low.x(), low.z(), top) || low.y() - top < CapsuleCoreContact) {
    return false;
  }
  // Everything of the hull lies at or below its top, so straight down onto the top is nearest.
  contact.normalOnOther = lathePose.getBasis().getColumn(1);
  contact.pointOnOther = lathePose(btVector3(low.x(), top + lathe->getMargin(), low.z()));
  contact.distance = low.y() - top - capsule.getMargin() - lathe->getMargin();
  return true;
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

void LatheHullShape::batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                                       int count) const {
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

}  // namespace engine::detail
