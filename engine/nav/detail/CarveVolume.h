#pragma once
// The world-space volume an obstacle cuts out of the navigation mesh, already widened by the
// agent radius.

#include <glm/vec3.hpp>

#include "engine/nav/NavMeshObstacle.h"

namespace engine::detail {

struct CarveVolume {
  NavObstacleShape shape = NavObstacleShape::Box;
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.5f};  // box, before its turn
  float yaw = 0.0f;             // box turn about the vertical axis, radians (as Transform turns)
  float radius = 0.5f;          // cylinder
  float height = 1.0f;          // cylinder

  glm::vec3 Min() const;
  glm::vec3 Max() const;
  bool operator==(const CarveVolume&) const = default;
};

}  // namespace engine::detail
