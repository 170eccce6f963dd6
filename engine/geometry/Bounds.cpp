/*
 * Tests points against an axis-aligned box, grows the box and refits it after a matrix.
 */
#include "engine/geometry/Bounds.h"

#include <glm/common.hpp>

namespace engine {

bool Bounds::Contains(const glm::vec3& point) const {
  return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

// Grows from the current corners, so a default box, being zero, keeps the origin inside.
void Bounds::Encapsulate(const glm::vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min);
  Encapsulate(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  const glm::vec3 first = glm::vec3(matrix * glm::vec4(min, 1.0f));
  Bounds result{first, first};
  // Bits of corner choose max over min for x, y and z: 5 gives (max.x, min.y, max.z). Corner 0
  // already started the result.
  for (int corner = 1; corner < 8; ++corner) {
    const glm::vec3 local{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z};
    result.Encapsulate(glm::vec3(matrix * glm::vec4(local, 1.0f)));
  }
  return result;
}

}  // namespace engine
