#pragma once
// A flat-ended cylinder collider; `height` runs along `direction` (the vertical axis by default).

#include "engine/physics/Collider.h"

namespace engine {

class CylinderCollider final : public Collider {
 public:
  explicit CylinderCollider(float radius = 0.5f, float height = 2.0f, const glm::vec3& center = glm::vec3(0.0f),
                            Axis direction = Axis::Y)
      : Collider(ColliderShape::Kind::Cylinder, center) {
    SetRadius(radius);
    SetHeight(height);
    EditShape().direction = direction;
  }

  float Radius() const { return Shape().radius; }
  void SetRadius(float radius) { EditShape().radius = radius; }
  float Height() const { return Shape().height; }
  void SetHeight(float height) { EditShape().height = height; }
  Axis Direction() const { return Shape().direction; }
};

}  // namespace engine
