#pragma once
// The rest pose of one rigid part of an outfit, in its parent's space.

#include <glm/vec3.hpp>

namespace game {

struct PositionPart {
  glm::vec3 Position{0.0f};
  glm::vec3 Angel{0.0f};  // Euler angles, degrees
};

}  // namespace game
