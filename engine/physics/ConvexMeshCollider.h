#pragma once
// A convex collider: the hull around all points of a mesh. One convex shape costs the physics a
// single test per touching body where a triangle mesh costs one per triangle nearby, so ground
// whose walkable part is convex is better served by this. Scaling the object scales the hull.

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class ConvexMeshCollider final : public Collider {
 public:
  explicit ConvexMeshCollider(std::shared_ptr<const MeshData> mesh = nullptr)
      : Collider(ColliderShape::Kind::ConvexMesh, glm::vec3(0.0f)) {
    SetMesh(std::move(mesh));
  }

  const std::shared_ptr<const MeshData>& Mesh() const { return Shape().mesh; }
  void SetMesh(std::shared_ptr<const MeshData> mesh) { EditShape().mesh = std::move(mesh); }
};

}  // namespace engine
