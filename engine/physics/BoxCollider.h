#pragma once
// A box collider: `size` is the full extent along each local axis, before the world scale.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f))
      : Collider(ColliderShape::Kind::Box, center) {
    SetSize(size);
  }

  const glm::vec3& Size() const { return Shape().size; }
  void SetSize(const glm::vec3& size) { EditShape().size = size; }
};

}  // namespace engine
