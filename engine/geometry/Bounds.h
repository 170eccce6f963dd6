#pragma once
// An axis-aligned box in world or local units, for culling, frustum tests and shadow fitting.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
  glm::vec3 Extents() const { return (max - min) * 0.5f; }
  bool Contains(const glm::vec3& point) const;
  void Encapsulate(const glm::vec3& point);
  void Encapsulate(const Bounds& other);
  // The box around this box's eight corners after `matrix`.
  Bounds Transformed(const glm::mat4& matrix) const;

  static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
};

}  // namespace engine
