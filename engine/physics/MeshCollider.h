#pragma once
// A triangle-mesh collider for static ground (the island). It does not take part in a rigid
// body's mass: under a Rigidbody it only follows the body, like a collider moved by code. The mesh
// is shared and must not change while the collider uses it; scaling the object scales the mesh
// without rebuilding its search tree.

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const MeshData> mesh = nullptr) : Collider(ColliderShape::Kind::Mesh, glm::vec3(0.0f)) {
    SetMesh(std::move(mesh));
  }

  const std::shared_ptr<const MeshData>& Mesh() const { return Shape().mesh; }
  void SetMesh(std::shared_ptr<const MeshData> mesh) { EditShape().mesh = std::move(mesh); }
};

}  // namespace engine
