/*
 * Computes the axis-aligned box around a carve volume.
 */
#include "engine/nav/detail/CarveVolume.h"

#include <cmath>

namespace engine::detail {
namespace {
glm::vec3 HorizontalReach(const CarveVolume& volume) {
  if (volume.shape == NavObstacleShape::Cylinder) return {volume.radius, volume.height * 0.5f, volume.radius};
  // Absolute values keep the reach positive at any yaw: half extents of 2 by 1 turned 90 degrees
  // reach 1 by 2.
  const float c = std::abs(std::cos(volume.yaw));
  const float s = std::abs(std::sin(volume.yaw));
  const glm::vec3& h = volume.halfExtents;
  return {c * h.x + s * h.z, h.y, s * h.x + c * h.z};
}
}  // namespace

glm::vec3 CarveVolume::Min() const { return center - HorizontalReach(*this); }
glm::vec3 CarveVolume::Max() const { return center + HorizontalReach(*this); }

}  // namespace engine::detail
