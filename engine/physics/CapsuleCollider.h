#pragma once
// A capsule collider: `height` runs end to end along `direction`, the round caps included, so a
// capsule of radius 0.5 and height 2 standing on its origin reaches from y = -1 to y = 1. The
// radius follows the larger scale of the two other axes.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, const glm::vec3& center = glm::vec3(0.0f),
                           Axis direction = Axis::Y)
      : Collider(ColliderShape::Kind::Capsule, center) {
    SetRadius(radius);
    SetHeight(height);
    SetDirection(direction);
  }

  float Radius() const { return Shape().radius; }
  void SetRadius(float radius) { EditShape().radius = radius; }
  float Height() const { return Shape().height; }
  void SetHeight(float height) { EditShape().height = height; }
  Axis Direction() const { return Shape().direction; }
  void SetDirection(Axis direction) { EditShape().direction = direction; }
};

}  // namespace engine
