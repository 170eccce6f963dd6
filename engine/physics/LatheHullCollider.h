#pragma once
// A convex collider for a solid turned about the vertical axis whose sections are regular polygons:
// the hull of rings (radius, height) with `sides` corners each, the first corner on +x, as
// MeshBuilders::Lathe turns a profile with that many segments. It holds the same volume as a
// ConvexMeshCollider of that lathe's points, but a test against it costs the same however many
// corners it has, where a hull of points is searched point by point.

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class LatheHullCollider final : public Collider {
 public:
  explicit LatheHullCollider(std::vector<glm::vec2> rings = {}, int sides = 3)
      : Collider(ColliderShape::Kind::LatheHull, glm::vec3(0.0f)) {
    SetRings(std::move(rings), sides);
  }

  const std::vector<glm::vec2>& Rings() const { return Shape().rings; }
  int Sides() const { return Shape().sides; }
  void SetRings(std::vector<glm::vec2> rings, int sides) {
    ColliderShape& shape = EditShape();
    shape.rings = std::move(rings);
    shape.sides = sides;
  }
};

}  // namespace engine
