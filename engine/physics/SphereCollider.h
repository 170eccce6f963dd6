#pragma once
// A sphere collider. Under a non-uniform scale the radius follows the largest axis.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f))
      : Collider(ColliderShape::Kind::Sphere, center) {
    SetRadius(radius);
  }

  float Radius() const { return Shape().radius; }
  void SetRadius(float radius) { EditShape().radius = radius; }
};

}  // namespace engine
